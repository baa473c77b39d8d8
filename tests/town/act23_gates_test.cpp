/*
 * Checks how the hub's zone keys behave in acts 2 and 3 for a hero who has finished act 1. A key
 * whose zone lacks its victory count does nothing. An open key plays its boss's story text, heavy
 * footsteps and music, and sets the fight id. A beaten boss's key falls through to the zone's
 * fights, or does nothing for the act's last key. The tests choose act 3 by setting act2Complete.
 * press clears battle state, the story path and the audio log before each key, so every check sees
 * only that press.
 */
#include <gtest/gtest.h>

#include <string>

#include "cinematics/story_player.h"
#include "enemies/current_enemy.h"
#include "enemies/encounter_text.h"
#include "runtime/audio.h"
#include "runtime/headless_device.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/resets.h"
#include "state/rules.h"
#include "state/settings.h"
#include "state/story.h"
#include "support/location_test.h"
#include "town/zone_keys.h"

namespace {

// The keys of acts 2 and 3 as the hub dispatches them, for a hero past act 1.
class Act23GateTest : public LocationTest {
 protected:
  void SetUp() override {
    LocationTest::SetUp();
    // Every earlier boss and act-1 flag is set, so the gates under test see a hero already past
    // act 1.
    blueSlimeDefeated = terminalDefeated = doctorDefeated = reaperDefeated = 1;
    fallenDefeated = mysticGuardianFought = fallenFought = ultUnlocked = 1;
    act1Complete = 1;
    zone1Victories = 5;
    playerLevel = 80;
    vitality = 300;
    healthPerVitality = 22;
    // Max HP is recomputed only after vitality and healthPerVitality are set, then copied into
    // playerHp, so the hero starts at full health.
    recomputeMaxHp();
    playerHp = playerMaxHp;
    rollEncounterLines();
    resetBattleState();
  }
  // Act 3's gates are reached by marking act 2 complete; keys 1 to 6 then lead to the Act3 story
  // files and fight ids 3001 to 3006 in the tests below.
  void enterAct3() { act2Complete = 1; }
  // Plays key k until the keys run out or it ends at the hub.
  bool press(int k, const std::string& script) {
    // The key is passed through the static member because the lambda below captures nothing; the
    // lambda reads key when playLocation runs it.
    key = k;
    resetBattleState();
    storyTextPath.clear();
    audioLog().clear();
    return playLocation([] { runZoneKey(key); }, script);
  }
  // rfind with position 0 only matches at the start of a line, so "effect GIFootstepsHeavy"
  // matches any log line that begins with it, whatever follows.
  bool heard(const std::string& prefix) const {
    for (const auto& line : audioLog()) {
      if (line.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }
  // Counts kept screens from index from onward that contain text; a screen counts once, however
  // often the text appears on it.
  int screensShowing(const std::string& text, std::size_t from = 0) const {
    const auto& screens = device->keptScreens();
    int count = 0;
    for (std::size_t i = from; i < screens.size(); ++i) {
      count += screens[i].find(text) != std::string::npos;
    }
    return count;
  }
  static int key;
};
int Act23GateTest::key = 0;

// One closed gate: the act, the key, that zone's victory counter and a value below what the
// open-gate test writes there (5, or 10 for key 6).
struct Closed {
  bool act3;
  int key;
  double* wins;
  double count;
};

// As in act 1, a key that is not open yet does nothing: no screen, no sound, no fight.
TEST_F(Act23GateTest, AClosedKeyStaysSilent) {
  // Key 6 gets 9, one short of its 10; the other keys get counts under 5.
  const Closed cases[] = {
      {false, 2, &zone7Victories, 4},  {false, 5, &zone10Victories, 0},
      {false, 6, &zone11Victories, 9}, {true, 2, &zone13Victories, 4},
      {true, 4, &zone15Victories, 3},  {true, 6, &zone17Victories, 9},
  };
  for (const Closed& c : cases) {
    SCOPED_TRACE((c.act3 ? "act 3 key " : "act 2 key ") + std::to_string(c.key));
    // act2Complete decides whether the key is read as act 2's or act 3's gate.
    act2Complete = c.act3 ? 1 : 0;
    *c.wins = c.count;
    // Screens are counted before the press so a closed key can be shown to add none.
    const std::size_t before = device->keptScreens().size();
    EXPECT_FALSE(press(c.key, "k"));  // back to the hub's loop without waiting for a key
    EXPECT_EQ(device->keptScreens().size(), before);
    EXPECT_TRUE(audioLog().empty());
    EXPECT_EQ(fightId, 0);
    EXPECT_TRUE(storyTextPath.empty());
  }
}

// One open gate: the count written to its zone's counter, the story file expected in
// storyTextPath, the music log line, the banner expected on row 1 and the fight id.
struct Gate {
  bool act3;
  int key;
  double* wins;  // null for key 1
  double needed;
  const char* storyFile;
  const char* track;
  const char* banner;
  double fightId;
};

TEST_F(Act23GateTest, AnOpenKeyPlaysItsTextAndTrackAndStartsItsBoss) {
  // Keys 2 to 5 need 5 wins and key 6 needs 10. Act 2's key 6 loops the act-boss track, while act
  // 3's plays the final-boss intro once.
  const Gate gates[] = {
      {false, 1, nullptr, 0, "Terminal/Text/Act2/adampre.dat", "music Audio/901_MiniBoss.ogg loop",
       ">> A.D.A.M. <<", 2001},
      {false, 2, &zone7Victories, 5, "Terminal/Text/Act2/seekerpre.dat",
       "music Audio/901_MiniBoss.ogg loop", ">> The Seeker <<", 2002},
      {false, 3, &zone8Victories, 5, "Terminal/Text/Act2/crusherpre.dat",
       "music Audio/901_MiniBoss.ogg loop", ">> The Crusher <<", 2003},
      {false, 4, &zone9Victories, 5, "Terminal/Text/Act2/machinistpre.dat",
       "music Audio/901_MiniBoss.ogg loop", ">> The Machinist <<", 2004},
      {false, 5, &zone10Victories, 5, "Terminal/Text/Act2/cynpre.dat",
       "music Audio/901_MiniBoss.ogg loop", ">> C.Y.N. <<", 2005},
      {false, 6, &zone11Victories, 10, "Terminal/Text/Act2/keeperpre.dat",
       "music Audio/902_ActBoss.ogg loop", ">> The Keeper <<", 2006},
      {true, 1, nullptr, 0, "Terminal/Text/Act3/adam2pre.dat", "music Audio/901_MiniBoss.ogg loop",
       ">> A.D.A.M. 2.0 <<", 3001},
      {true, 2, &zone13Victories, 5, "Terminal/Text/Act3/penitentpre.dat",
       "music Audio/901_MiniBoss.ogg loop", ">> The Penitent <<", 3002},
      {true, 3, &zone14Victories, 5, "Terminal/Text/Act3/tribunalpre.dat",
       "music Audio/901_MiniBoss.ogg loop", ">> The Tribunal <<", 3003},
      {true, 4, &zone15Victories, 5, "Terminal/Text/Act3/megalithpre.dat",
       "music Audio/901_MiniBoss.ogg loop", ">> The Megalith <<", 3004},
      {true, 5, &zone16Victories, 5, "Terminal/Text/Act3/revenantpre.dat",
       "music Audio/901_MiniBoss.ogg loop", ">> The Revenant <<", 3005},
      {true, 6, &zone17Victories, 10, "Terminal/Text/Act3/matronpre.dat",
       "music Audio/903_FinalBossIntro.ogg once", ">> The Matron <<", 3006},
  };
  for (const Gate& g : gates) {
    SCOPED_TRACE(g.banner);
    act2Complete = g.act3 ? 1 : 0;
    // Key 1 needs no count, so it has no counter to set.
    if (g.wins != nullptr) *g.wins = g.needed;
    EXPECT_FALSE(press(g.key, ""));  // the keys run out at the boss's intro screen
    EXPECT_EQ(storyTextPath, g.storyFile);
    EXPECT_TRUE(heard("effect GIFootstepsHeavy"));
    EXPECT_TRUE(heard(g.track));
    // The banner must appear on console row 1; on failure the row is printed.
    EXPECT_NE(row(1).find(g.banner), std::string::npos) << row(1);
    EXPECT_EQ(fightId, g.fightId);
  }
}

// With A.D.A.M. beaten, key 1 neither plays his story nor starts his fight, and shows no "not
// ready" screen.
TEST_F(Act23GateTest, ABeatenBossLeavesItsKeyToTheZonesFights) {
  adamDefeated = 1;
  EXPECT_FALSE(press(1, ""));
  EXPECT_TRUE(storyTextPath.empty());
  EXPECT_NE(fightId, 2001);
  EXPECT_NE(enemyName, "A.D.A.M.");
  EXPECT_EQ(screensShowing("not ready"), 0);

  // The act's last key does nothing once its boss is beaten.
  enterAct3();
  // Twelve wins is above the 10 the Matron's gate needs, so only matronDefeated can keep it shut.
  zone17Victories = 12;
  matronDefeated = 1;
  const std::size_t before = device->keptScreens().size();
  EXPECT_FALSE(press(6, ""));  // back to the hub's next pass, nothing shown
  EXPECT_EQ(device->keptScreens().size(), before);
  EXPECT_EQ(fightId, 0);
}

// With musicOff set, no "music Audio/" line is logged, yet the Matron's fight still starts.
TEST_F(Act23GateTest, WithMusicOffTheMatronsGateStartsNoTrack) {
  enterAct3();
  zone17Victories = 10;
  musicOff = 1;
  EXPECT_FALSE(press(6, "k"));
  EXPECT_FALSE(heard("music Audio/"));
  EXPECT_EQ(fightId, 3006);
  EXPECT_EQ(enemyName, "The Matron");
  // musicOff is reset before leaving, so later tests start with music on.
  musicOff = 0;
}

}  // namespace
