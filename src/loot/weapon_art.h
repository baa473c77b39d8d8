#pragma once

// The green-framed box of the equipped weapon's picture, after one empty line; twelve rows
// in all. Leaves colour 15.
void drawWeaponArt();
