#pragma once

// One Raw Hide, or two on a d6 of 3, with its item screen.
void giveRawHide();
// One random basic material with its notice, then perhaps another.
void giveRandomMaterial();
