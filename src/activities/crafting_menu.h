#pragma once

// The crafting menu, the crafting anchor: the screens reached from it come back by
// jumpToCraftingMenu, which runs its entry again. Returns to its caller (the campground)
// when the player goes back, with the menu's location flag cleared.
void showCraftingMenu();

// The hammer upgrade's price at the current level.
double hammerUpgradePrice();
// The material stock: all four crafting materials over 10, at least 1.
double computeCraftingStock();
