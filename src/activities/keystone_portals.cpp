#include "activities/keystone_portals.h"

// The portals' screen opens with the keystones; until then a won portal fight goes to town.
void showKeystonePortals() {}
