#pragma once

#include <string>
#include <vector>

// Crafting kits pages one and two: instant crafts that spend materials. Each sets
// craftingKitPage (1 or 2) and clears inCraftingMenu on entry, so the item screens come
// back to the page. Neither returns: "A" jumps to the crafting menu.
void showCraftingKitsPageOne();
void showCraftingKitsPageTwo();

// The rising bars shown while a kit works.
void playCraftProgressBar();
// The animation's column of lines; each frame shows 25 of them.
std::vector<std::string> craftProgressColumn();
