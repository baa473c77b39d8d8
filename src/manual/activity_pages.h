#pragma once

// Reference pages on crafting and the town's activities. The crafting info, colosseum,
// factions and potatoes pages expect a cleared screen; the others clear first themselves.
// Every page returns with the screen cleared and colour 15.
void showCraftingBasicsPage();
// Crafting 101 first, then the additional crafting info.
void showCraftingInfoPage();
void showColosseumPage();
void showKeystonesPage();
void showWardrobePage();
void showAugmentsPage();
void showMercenariesPage();
void showMonsterPowerPage();
void showFactionsPage();
void showPotatoesPage();
