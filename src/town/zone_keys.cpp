#include "town/zone_keys.h"

#include "runtime/audio.h"
#include "state/settings.h"

// The zones open with the exploration step; until then a zone key is not yet a command.
void runZoneKey(int /*key*/) {
  effectChannel.playEffect("GIncorrect", soundEffectsOff);
}
