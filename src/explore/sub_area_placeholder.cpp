// Stand-in until the sub-area walks land: no offer is made.
#include "explore/sub_area.h"

void offerSubAreaExploration() {}
