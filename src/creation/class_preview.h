#pragma once

// The first creation screen: the tent picture with the class blurb until "X" is typed, then
// the starting perks with the offer of the detailed perk pages. Returns once the offer is
// answered; "a" or "A" on the first screen go back to the slot screen.
void showClassPreview();
