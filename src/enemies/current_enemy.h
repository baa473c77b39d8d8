#pragma once

#include <string>

// The current enemy's values that the state headers do not already hold. None is saved;
// the battle-state reset leaves all of them as they are, so each keeps the last fight's
// value until the next set-up (or hub pass) writes it.

// Presentation.
extern std::string enemyName;              // "Enemy Soldier" until the first set-up
extern std::string rolledAffix;            // the tag just drawn, before a slot takes it
extern std::string affixDescription;       // the sentence after "  HINT: "
extern std::string encounterSightedLine;   // header sentence of a spotted enemy
extern std::string encounterAmbushLine;    // header sentence of an ambushing enemy
extern std::string encounterReadyLine;     // opening line when the player moves first
extern std::string encounterThreatLine;    // enemy's line after the ready opening
extern std::string encounterAmbushedLine;  // opening line when the enemy moves first
extern std::string killWord;               // verb of the defeat lines

// Numbers before scaling; scaleEnemyStats writes the scaled values back into the first two.
extern double enemyBaseHp;
extern double enemyBaseAttack;
extern double enemyStartAttack;  // the attack as rolled; kept for reference only

// Item-drop bonus of the current enemy, and the world difficulty's term of it.
extern double enemyLevel;
extern double enemyLevelBonus;
