#pragma once

// The endings of a battle action. Each runs the per-turn upkeep, or, once the enemy is down,
// announces it and goes on to the victory without coming back.

// The upkeep while the enemy stands above 1 HP (or its fall was already announced); else the
// kill line and the victory.
void checkEnemyDefeated();
void failNotEnoughMp();
void failAbility();
void missAttack();
// Counts the wrong key (not while the Guardian fights); the seventh asks to resume.
void failIncorrectKey();

// The kill line of a downed enemy and the hand-over to the victory: HP 0, one more upkeep,
// "> <name> has been <killWord>!", the music stopped, the death sound, the status panel
// and the victory path of the move panel.
[[noreturn]] void announceEnemyDefeat();
