#pragma once

// 1 from entering the character screen until the next battle-state reset, so the point
// screens come back to it (the save state's characterPagesFlag).
extern double& cameFromCharacterScreen;
// Set on every visit of the character screen; nothing else reads it.
extern double characterScreenVisited;

// The player's own page in town: progress line, menu, inventory. Never returns: it leaves
// by a jump to the hub.
[[noreturn]] void showCharacterScreen();
// The way back from the pages the character screen opens: when the screen is open below,
// return to it (it shows itself again), else open it anew. Keeps the stack flat however
// often the pages are visited.
void returnToCharacterScreen();
// The two-page inventory listing; returns when the player goes back.
void showInventory();
