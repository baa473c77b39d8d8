#include "runtime/layout.h"

#include "runtime/terminal.h"
#include "state/battle_state.h"

void setEncounterArtColor() {
  setTextColor(alphaMinionFight == 1 ? 12 : 7);
}
