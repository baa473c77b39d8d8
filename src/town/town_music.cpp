#include "town/town_music.h"

#include "runtime/audio.h"
#include "state/settings.h"
#include "state/town.h"

double townDark = 0;

void playTownMusic() {
  static const char* const kThemes[] = {"Audio/201_MainTown.ogg", "Audio/222_MainTownB.ogg",
                                        "Audio/223_MainTownC.ogg", "Audio/224_MainTownD.ogg",
                                        "Audio/225_MainTownE.ogg"};
  if (townDark != 0) {
    musicChannel.playMusic("Audio/202_MainTownDark.ogg", true, musicOff);
    return;
  }
  for (int theme = 1; theme <= 5; ++theme) {
    if (townMusicTheme == theme) musicChannel.playMusic(kThemes[theme - 1], true, musicOff);
  }
}
