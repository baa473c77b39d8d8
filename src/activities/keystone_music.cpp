/*
 * Picks one of eight keystone tracks at random and keeps its path, so the portals screen can
 * replay it looped.
 */
#include "activities/keystone_music.h"

#include "runtime/audio.h"
#include "runtime/notices.h"
#include "runtime/random.h"
#include "state/settings.h"

std::string currentKeystonePath;

void pickKeystoneMusic() {
  static const char* const kTracks[] = {
      "Audio/212_Keystone.ogg",       "Audio/212_KeystoneB.ogg",      "Audio/212_KeystoneC.ogg",
      "Audio/344_WindWorld.ogg",      "Audio/343_EarthWorld.ogg",     "Audio/342_WaterWorld.ogg",
      "Audio/213_CombatKeystone.ogg", "Audio/213_CombatKeystoneB.ogg"};
  // The 1-to-8 roll is also kept in lastRoll and indexes the table less one.
  lastRoll = uniformInt(diceEngine, 1, 8);
  currentKeystonePath = kTracks[static_cast<int>(lastRoll) - 1];
}

void replayKeystoneMusic() {
  // An empty path means no track has been picked yet.
  if (currentKeystonePath.empty()) {
    showNotice("ERROR: currentKeystonePath is null");
    return;
  }
  musicChannel.playMusic(currentKeystonePath, true, musicOff);
}
