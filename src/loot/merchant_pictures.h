#pragma once

// The blacksmith's trading panels: a weapon on display (in the colour in force) and a ring
// (red, then colour 15). Each prints 20 lines.
void drawMerchantWeaponArt();
void drawMerchantRingArt();
