/*
 * Checks which track playBattleMusic starts. Each case sets the place and act flags, forces a d6
 * to 4, and expects either a named track or whatever the combat or battle list would pick; in
 * every case the track must loop. A last test shows that with music off nothing plays.
 */
#include "enemies/battle_music.h"

#include <gtest/gtest.h>

#include <string>

#include "enemies/enemy_test_support.h"
#include "runtime/audio.h"
#include "state/battle_state.h"
#include "state/settings.h"
#include "state/story.h"
#include "text_lists/random_text.h"

namespace {

// Combat and Battle stand for a pick from the matching list; Fixed stands for the case's own
// track.
enum class Music { Combat, Battle, Fixed };

struct MusicCase {
  const char* name;
  double colosseum;
  double keystone;
  std::int32_t guardian;
  double acts[4];
  Music kind;
  const char* track;  // for Fixed
};

void PrintTo(const MusicCase& c, std::ostream* os) {
  *os << c.name;
}

class BattleMusic : public EnemyTest, public ::testing::WithParamInterface<MusicCase> {};

// The track a list pick would give now, leaving the text engine where it was.
std::string predictedPick(Music kind) {
  // Because the state is put back, playBattleMusic then draws the same track that was just
  // predicted.
  const std::uint32_t saved = randomTextEngine.state;
  const std::string track =
      kind == Music::Combat ? randomText.pickCombatTrack() : randomText.pickBattleTrack();
  randomTextEngine.state = saved;
  return track;
}

TEST_P(BattleMusic, FirstMatchingRuleChoosesTheTrack) {
  const MusicCase& c = GetParam();
  inColosseum = c.colosseum;
  inKeystonePortals = c.keystone;
  keystoneGuardianFight = c.guardian;
  act1Complete = c.acts[0];
  act2Complete = c.acts[1];
  act3Complete = c.acts[2];
  act4Complete = c.acts[3];
  forceDice({{6, 4}});
  const std::string expected = c.kind == Music::Fixed ? c.track : predictedPick(c.kind);

  playBattleMusic();

  EXPECT_EQ(musicChannel.currentTrack, expected);
  EXPECT_TRUE(musicChannel.musicLooping);
}

// Cases follow the rule order. The colosseum comes before the keystone, and a guardian fight has a
// fixed track. While act one is unfinished the battle list is used whatever the later acts say.
// With only act one finished, the forced d6 of 4 gives the mecha track. With all four acts
// finished the dark town track plays, and with act three or four unfinished the combat list is
// used.
INSTANTIATE_TEST_SUITE_P(
    Rules, BattleMusic,
    ::testing::Values(
        MusicCase{"ColosseumComesFirst", 1, 1, 1, {1, 1, 1, 1}, Music::Combat, nullptr},
        MusicCase{
            "KeystoneGuardian", 0, 1, 1, {1, 1, 1, 1}, Music::Fixed, "Audio/000_OptionalBoss.ogg"},
        MusicCase{"KeystoneWithoutGuardian", 0, 1, 0, {0, 0, 0, 0}, Music::Combat, nullptr},
        MusicCase{"ActOne", 0, 0, 0, {0, 0, 0, 0}, Music::Battle, nullptr},
        MusicCase{"ActOneUnfinishedWhateverElse", 0, 0, 0, {0, 1, 1, 1}, Music::Battle, nullptr},
        MusicCase{"ActTwoMechaByD6", 0, 0, 0, {1, 0, 0, 0}, Music::Fixed, "Audio/324_MechaD.ogg"},
        MusicCase{"AllActsDone", 0, 0, 0, {1, 1, 1, 1}, Music::Fixed, "Audio/202_MainTownDark.ogg"},
        MusicCase{"ActThree", 0, 0, 0, {1, 1, 0, 0}, Music::Combat, nullptr},
        MusicCase{"ActFour", 0, 0, 0, {1, 1, 1, 0}, Music::Combat, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// With musicOff set, the track already playing stays and nothing is written to the audio log.
TEST_F(EnemyTest, BattleMusicOffStartsNothing) {
  musicOff = 1;
  musicChannel.currentTrack = "Audio/201_MainTown.ogg";
  act1Complete = 1;
  playBattleMusic();
  EXPECT_EQ(musicChannel.currentTrack, "Audio/201_MainTown.ogg");
  EXPECT_TRUE(audioLog().empty());
}

}  // namespace
