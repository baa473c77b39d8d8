#pragma once

// The game manual's topic menu, opened by the character screen's "1"; returns when the
// player goes back, and the character screen shows itself again.
void showGameManual();
// The manual page on weapon masteries (also the level-2 tutorial lesson of the mastery page).
void showMasteriesPage();
// The manual page "Wardrobe Overview", opened by the wardrobe's "W".
void showWardrobePage();
