#pragma once

// The crafting menu; arms the crafting anchor and sets inCraftingMenu on entry.
void showCraftingMenu();
