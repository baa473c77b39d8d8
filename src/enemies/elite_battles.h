#pragma once

// The fights chained from a victory; each caller has reset the battle state and started
// the battle music. Neither returns once it is in.
void startEliteBattle();
void startAlphaMinionBattle();
// The fight of a sub-area walk's enemy spot.
void startSubAreaBattle();
