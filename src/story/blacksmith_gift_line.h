#pragma once

// The Blacksmith hands over a weapon for the player's Scrap Metal: his page with one of ten
// lines, then a key. Changes no state.
void printBlacksmithGiftLine();
