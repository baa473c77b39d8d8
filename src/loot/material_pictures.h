#pragma once

// The pictures of the loot panels, 20 rows each in their own colour; each leaves colour 15.
void drawSilverKeyArt();
void drawXOrbArt();
void drawWoodSplintArt();
void drawRawHideArt();
void drawScrapMetalArt();
void drawDiamondArt();
void drawMithrilOreArt();
void drawPalladiumOreArt();
