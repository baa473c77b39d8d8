/*
 * Picks and loops the music of an ordinary fight from the story flags. The checks run in a fixed
 * order, so the colosseum and the keystone portals come before act progress. Before act 1 is done,
 * the track comes from the random text list; in act 2, from a six-sided roll over the mecha
 * tracks; with all four acts done, the dark town theme; any other mix uses random combat music.
 */
#include "enemies/battle_music.h"

#include <iterator>

#include "runtime/audio.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "state/battle_state.h"
#include "state/settings.h"
#include "state/story.h"
#include "text_lists/random_text.h"

namespace {

// Act 2 fights, by a d6.
constexpr const char* kMechaTracks[] = {
    "Audio/323_MechaC.ogg", "Audio/322_MechaB.ogg", "Audio/321_MechaA.ogg",
    "Audio/324_MechaD.ogg", "Audio/325_MechaE.ogg", "Audio/326_MechaF.ogg",
};
static_assert(std::size(kMechaTracks) == 6);

// Always loops and passes musicOff along with every track.
void playLooped(const char* track) {
  musicChannel.playMusic(track, true, musicOff);
}

}  // namespace

void playBattleMusic() {
  if (inColosseum == 1) {
    playRandomCombatMusic();
  } else if (inKeystonePortals == 1) {
    if (keystoneGuardianFight == 1) {
      playLooped("Audio/000_OptionalBoss.ogg");
    } else {
      playRandomCombatMusic();
    }
  } else if (act1Complete == 0) {
    musicChannel.playMusic(randomText.pickBattleTrack(), true, musicOff);
  } else if (act1Complete == 1 && act2Complete == 0 && act3Complete == 0 && act4Complete == 0) {
    // A roll from 1 to 6 indexes 0 to 5.
    playLooped(kMechaTracks[rollDie(6) - 1]);
  } else if (act1Complete == 1 && act2Complete == 1 && act3Complete == 1 && act4Complete == 1) {
    playLooped("Audio/202_MainTownDark.ogg");
  } else {
    playRandomCombatMusic();
  }
}
