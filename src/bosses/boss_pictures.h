#pragma once

// The Blue Slime: its intro picture (cyan) and its portrait (grey), 18 rows each.
void drawBlueSlimeIntroPortrait();
void drawBlueSlimePortrait();
