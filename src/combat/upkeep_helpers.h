#pragma once

#include <string_view>

// Small rules shared by the per-turn effects of the upkeep pass.

// True when any of the three affix slots holds exactly this tag (trailing blank included).
bool affixSlotsHold(std::string_view tag);

// value + amount, held at most at cap.
void addCapped(double& value, double amount, double cap);
// value - amount, held at least at 0.
void takeFloored(double& value, double amount);

// The player's HP + amount, then the HP clamp.
void healPlayer(double amount);
// The player's MP + amount, then the MP clamp.
void restorePlayerMp(double amount);
// The enemy's HP - amount, then the enemy HP clamp.
void hurtEnemy(double amount);
// An enemy left at 1 HP or less is down.
void downEnemyAtOne();

// BLEED, WOUND, CURSED, POISON, SLOW and EXPOSE on the player become 0.
void cleansePlayerAilments();
// The enemy's prepared charge and wind-up are called off.
void cancelEnemyTelegraphs();
// enemyAttack + amount, never beyond the 32-bit range however long a fight compounds it.
void growEnemyAttack(double amount);
// One more FREEZE effect on the enemy.
void freezeEnemy();
