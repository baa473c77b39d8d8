#pragma once

#include <string>

// The hammering minigame of a handcraft. The crafting menu has taken the materials, set
// newCraftPending and one of craftingArmour, craftingCharm, craftingMats. Never returns:
// every way out ends in the jump to the crafting menu, directly or through the item offer
// or the soul-shard harvest.
[[noreturn]] void runHammering();

// A level or skill as the craft's durability counts it: whole up to 99, a tenth above.
double effectiveCraftLevel(double value);
// A fresh craft: durability, quality from skill, stock and buffer (the buffer is spent).
void setUpCraft();
// The turn's start: overheat halves durability; then the end tests.
void startHammerTurn();
// One action by its typed word; locked actions and other words wait.
void applyHammerAction(const std::string& word);
// The Wait action: heat halved, some durability and progress lost.
void applyHammerWait();
// The end of every turn: the floors, heat cooling by one and progress slipping by a d3.
void endHammerTurn();
// A successful craft: the skill may rise; experience by skill and quality.
void awardCraftSuccess();

// The gauges' texts.
std::string hammerProgressBar(double progress);
std::string hammerHeatText(double heat);

// The crafting skill a locked action needs for the key's row, 0 for the basic four.
double hammerActionSkill(const std::string& word);

// The six-row lettering of the two outcomes, in the current colour.
void drawCraftSuccessBanner();
void drawCraftFailedBanner();
// Their rows, for the content checks.
const std::string* craftSuccessRows();
const std::string* craftFailedRows();
inline constexpr int kCraftBannerRows = 6;
