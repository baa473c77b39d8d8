#include "activities/keystone_music.h"

#include "runtime/random.h"

std::string currentKeystonePath;

void pickKeystoneMusic() {
  static const char* const kTracks[] = {
      "Audio/212_Keystone.ogg",       "Audio/212_KeystoneB.ogg",      "Audio/212_KeystoneC.ogg",
      "Audio/344_WindWorld.ogg",      "Audio/343_EarthWorld.ogg",     "Audio/342_WaterWorld.ogg",
      "Audio/213_CombatKeystone.ogg", "Audio/213_CombatKeystoneB.ogg"};
  lastRoll = uniformInt(diceEngine, 1, 8);
  currentKeystonePath = kTracks[static_cast<int>(lastRoll) - 1];
}
