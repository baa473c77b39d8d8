/*
 * Starts the town's looping music: the dark track while townDark is set, otherwise the track for
 * townMusicTheme 1 to 5. Any other theme leaves the current music playing.
 */
#include "town/town_music.h"

#include "runtime/audio.h"
#include "state/settings.h"
#include "state/town.h"

double townDark = 0;

void playTownMusic() {
  const char* track = nullptr;
  if (townDark != 0) {
    track = "Audio/202_MainTownDark.ogg";
  } else if (townMusicTheme == 1) {
    track = "Audio/201_MainTown.ogg";
  } else if (townMusicTheme == 2) {
    track = "Audio/222_MainTownB.ogg";
  } else if (townMusicTheme == 3) {
    track = "Audio/223_MainTownC.ogg";
  } else if (townMusicTheme == 4) {
    track = "Audio/224_MainTownD.ogg";
  } else if (townMusicTheme == 5) {
    track = "Audio/225_MainTownE.ogg";
  }
  if (track != nullptr) musicChannel.playMusic(track, true, musicOff);
}
