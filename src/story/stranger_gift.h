#pragma once

// The opening scene of a new character: the Stranger gives the first weapon.
void showStrangerGift();
