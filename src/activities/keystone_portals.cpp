#include "activities/keystone_portals.h"

#include "runtime/jumps.h"
#include "state/battle_state.h"
#include "state/resets.h"

// Only the entry steps the return to a location relies on, until the portals are built.
void showKeystonePortals() {
  resetBattleState();
  inKeystonePortals = 1;
  jumpToHub();
}
