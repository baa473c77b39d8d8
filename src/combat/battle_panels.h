#pragma once

// The small fixed pieces of the battle screen.

// The enemy's ailment tags, then a line end; an empty line while no battle is on screen.
void printEnemyStatusLine();
// "+---...---+" (79 characters) and a line end, in the current colour.
void printBattleFrameLine();
// Full-width banners shown in place of the move panel; each ends at the ">" prompt.
void showDrunkBanner();
void showTemporarilyBlindedBanner();
void showBlindedBanner();
void showBlindingPoisonBanner();
// Asks again and again until the answer's first word is "1".
void askResumeAfterWrongKeys();
// The red grave cross between frame lines.
void drawTombstone();
