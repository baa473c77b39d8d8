// Stand-in until the treasure finds land: nothing is found.
#include "explore/treasure_finds.h"

void rollTreasureFind() {}
