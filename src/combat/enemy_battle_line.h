#pragma once

// The last visible step of every upkeep pass: the enemy's HP bar, then its battle line
// (HP, attack, ailments, distance, bar, reference hint, meters, affix and title tags).
void chooseEnemyHpBar();
void printEnemyBattleLine();
