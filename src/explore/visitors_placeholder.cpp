// Stand-in until the passing visitors land: nobody comes.
#include "explore/visitors.h"

void rollMercenaryArrival() {}
void runTownsfolkEncounter() {}
