#pragma once

// A mercenary may take a free roster place; an arrival jumps to the hub.
void rollMercenaryArrival();
// A townsperson's portrait and line; ends with the jump to the hub.
void runTownsfolkEncounter();
// A random townsperson's face.
void drawTownsfolkPortrait();
