#pragma once

#include <string>

// The word typed at the stat, passive and mastery point screens.
extern std::string characterPageInput;
// 1 once the player left a point screen with "A"; the hub's upkeep reads the same flag to
// open the stat page by itself.
extern double& assignLaterChosen;

// The stat-point screen. Returns to its caller, or to the character screen when it was the
// way in; at level 1 it returns at once without showing or saving anything.
void assignStatPoints();
// The passive-point screen; ends by handing on to the mastery-point screen, or to the
// character screen when it was the way in.
void assignPassivePoints();
// The four passive lines (MAX HP, ATTACK, MAX MP, ARMOR) at the cursor.
void printPassiveTree();
// The notice of a Ranked Matchmaking league reward; the caller has added the point.
void grantRankedSkillPoint();

// What one passive point adds on a line, by the points already spent there (1 MAX HP,
// 2 ATTACK, 3 MAX MP, 4 ARMOR).
double passivePointAmount(int line, double pointsSpent);
