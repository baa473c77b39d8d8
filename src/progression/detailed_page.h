#pragma once

// The read-only sheet behind the character screen's "[C] Character Info": the overview, the
// build choices, what the character carries and the class's perk pages; then it returns.
void showDetailedCharacterPage();
// The first of its screens: faction bar, portrait and class blurb.
void showCharacterOverview();
