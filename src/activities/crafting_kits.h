#pragma once

// Crafting kits pages one and two; each sets craftingKitPage (1 or 2) and clears
// inCraftingMenu on entry.
void showCraftingKitsPageOne();
void showCraftingKitsPageTwo();
