/*
 * Checks the six act-4 path keys, and key 1's final gate, for a hero past act 3. A first visit to
 * a path warns of its zone's affix and fights there with that affix. At ten counts, on an
 * uncleared path, the key brings the Legion Warrior with the hub's fight id. A cleared path goes
 * back to its own fights, or leads nowhere below ten counts. After act 4, key 1 starts the
 * Infernal Guardian, or, once he is beaten, unlocks Inferno, resets progress and writes both save
 * files. pressUntil retries under seeds 1 to 40, since a step may bring an event or an elite
 * instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "enemies/current_enemy.h"
#include "enemies/encounter_text.h"
#include "runtime/audio.h"
#include "runtime/headless_device.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/main_save.h"
#include "state/resets.h"
#include "state/rules.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "support/location_test.h"
#include "town/zone_keys.h"

namespace {

// One act-4 path as its key shows it.
struct Path {
  int key;
  int zone;
  // count is the zone's victory counter and cleared the path's flag; tests write both through
  // these pointers.
  double* count;
  double* cleared;
  const char* warning;
  // The id the hub's Legion Warrior fight on this path must carry, and which no ordinary visit may
  // set.
  double fightId;
};

// Each warning's bracketed token, followed by a space, is what enemyAffix1 must hold after a first
// visit to that path.
const Path kPaths[] = {
    {1, 19, &zone19Victories, &darkPathCleared,
     "Careful! Enemies in this zone have the <CURSING> affix!", 4001},
    {2, 20, &zone20Victories, &earthPathCleared,
     "Careful! Enemies in this zone have the <IRONCLAD> affix!", 4002},
    {3, 21, &zone21Victories, &waterPathCleared,
     "Careful! Enemies in this zone have the <OBSTINATE> affix!", 4003},
    {4, 22, &zone22Victories, &windPathCleared,
     "Careful! Enemies in this zone have the <NIMBLE> affix!", 4004},
    {5, 23, &zone23Victories, &firePathCleared,
     "Careful! Enemies in this zone have the <MOLTEN> affix!", 4005},
    {6, 24, &zone24Victories, &lightPathCleared,
     "Careful! Enemies in this zone have the <BLINDING> affix!", 4006},
};

// The keys of the last act as the hub dispatches them, for a hero past the Matron.
class Act4KeyTest : public LocationTest {
 protected:
  void SetUp() override {
    LocationTest::SetUp();
    act1Complete = act2Complete = act3Complete = 1;
    act4Complete = 0;
    blueSlimeDefeated = 1;
    ultUnlocked = 1;
    playerLevel = 80;
    vitality = 300;
    healthPerVitality = 22;
    recomputeMaxHp();
    playerHp = playerMaxHp;
    rollEncounterLines();
  }
  // Presses key k from the state `prepare` sets, under one seed after another, until the key
  // reaches what `reached` tests (an event on the way or an elite roll may take a turn
  // instead); `always` must hold after every press. Returns the seed, or 0.
  int pressUntil(
      int k, const std::function<void()>& prepare, const std::function<bool()>& reached,
      const std::function<void()>& always = [] {}) {
    // Tries at most 40 seeds; if none reaches the state, the result is 0, which the tests assert
    // against.
    for (int seed = 1; seed <= 40; ++seed) {
      prepare();
      // fightId, zoneId and darkZoneEncounters are zeroed on every try, so reached() sees only
      // this press's values.
      fightId = 0;
      zoneId = 0;
      darkZoneEncounters = 0;
      resetBattleState();
      // first marks where this try's screens begin, for shownSincePress.
      first = static_cast<int>(device->keptScreens().size());
      audioLog().clear();
      seedAllEngines(static_cast<unsigned long long>(seed));
      key = k;
      // Twelve k presses answer the pauses on the way; whether the run ended at the hub is not
      // used.
      playLocation([] { runZoneKey(key); }, std::string(12, 'k'));
      // Any keys the press left unused are handed to a local device that is then discarded, so the
      // next try starts with only its own script.
      HeadlessDevice unused;
      device->moveKeysTo(unused);
      // always runs after every try, reached or not, so its expectations cover the failed seeds
      // too.
      always();
      if (reached()) return seed;
    }
    return 0;
  }
  // Kept screens since the last press that show text.
  int shownSincePress(const std::string& text) const {
    int count = 0;
    const auto& screens = device->keptScreens();
    for (std::size_t i = static_cast<std::size_t>(first); i < screens.size(); ++i) {
      count += screens[i].find(text) != std::string::npos;
    }
    return count;
  }
  bool heard(const std::string& part) const {
    for (const auto& line : audioLog()) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  static int key;
  int first = 0;
};
int Act4KeyTest::key = 0;

// Every counter and cleared flag is zeroed before each try, so each press is a first visit. On
// every seed, the visited path's count must become 1 and its Legion Warrior fight id must not
// appear.
TEST_F(Act4KeyTest, AFirstVisitWarnsOfThePathsAffixThenFightsOnIt) {
  for (const Path& p : kPaths) {
    SCOPED_TRACE(p.zone);
    const int seed = pressUntil(
        p.key,
        [&] {
          for (const Path& q : kPaths) *q.count = *q.cleared = 0;
        },
        [&] { return darkZoneEncounters == 1 && zoneId == p.zone; },
        [&] {
          EXPECT_EQ(*p.count, 1);  // marked as visited whatever the step brought
          EXPECT_NE(fightId, p.fightId);
        });
    ASSERT_NE(seed, 0);
    EXPECT_EQ(zoneTier, p.zone);
    EXPECT_EQ(shownSincePress(p.warning), 1);
    const std::string warning = p.warning;
    const std::size_t open = warning.find('<');
    // For "...have the <CURSING> affix!", open is the index of '<' and the length runs to '>'
    // inclusive, giving "<CURSING>", then "<CURSING> " with the space.
    EXPECT_EQ(enemyAffix1, warning.substr(open, warning.find('>') - open + 1) + " ");
    // Only the pressed path's counter may move; every other path stays at 0.
    for (const Path& q : kPaths) {
      if (q.key != p.key) {
        EXPECT_EQ(*q.count, 0);
      }
    }
  }
}

// At nine counts no seed may bring the Legion Warrior, and a step that fights shows no warning.
TEST_F(Act4KeyTest, BelowTenCountsNoWarningAfterAWinAndNoLegionWarrior) {
  const int seed = pressUntil(
      1, [] { zone19Victories = 9; }, [] { return darkZoneEncounters == 1 && zoneId == 19; },
      [] { EXPECT_NE(enemyName, "Legion Warrior"); });
  ASSERT_NE(seed, 0);
  EXPECT_EQ(shownSincePress("Careful!"), 0);
  // A first visit took the count from 0 to 1; here the step leaves 9 as it was.
  EXPECT_EQ(zone19Victories, 9);
}

// At ten counts on an uncleared path, no seed may count a dark-zone encounter; the loop waits for
// the seed whose press starts the hub's fight.
TEST_F(Act4KeyTest, TenCountsBringTheLegionWarriorWithTheHubsFightId) {
  for (const Path& p : kPaths) {
    SCOPED_TRACE(p.zone);
    const int seed = pressUntil(
        p.key,
        [&] {
          *p.count = 10;
          *p.cleared = 0;
        },
        [&] { return fightId == p.fightId; }, [] { EXPECT_EQ(darkZoneEncounters, 0); });
    ASSERT_NE(seed, 0);
    EXPECT_EQ(enemyName, "Legion Warrior");
    // The Legion Warrior fight is tagged with zoneId 1234, not the path's own zone number.
    EXPECT_EQ(zoneId, 1234);
    EXPECT_EQ(doomcasterEnemy, 1);
    EXPECT_TRUE(heard("902_ActBoss.ogg loop"));
  }
}

// A cleared path at 14 counts fights in its zone with its affix but shows no warning and no Legion
// Warrior.
TEST_F(Act4KeyTest, AClearedPathGoesBackToItsOwnFights) {
  const int seed = pressUntil(
      6,
      [] {
        zone24Victories = 14;
        lightPathCleared = 1;
      },
      [] { return darkZoneEncounters == 1 && zoneId == 24; },
      [] { EXPECT_NE(enemyName, "Legion Warrior"); });
  ASSERT_NE(seed, 0);
  EXPECT_EQ(enemyAffix1, "<BLINDING> ");
  EXPECT_EQ(shownSincePress("Careful!"), 0);

  // Cleared early (below ten counts): the key leads nowhere.
  pressUntil(
      6,
      [] {
        zone24Victories = 5;
        lightPathCleared = 1;
      },
      [] { return false; },
      [] {
        EXPECT_EQ(darkZoneEncounters, 0);
        EXPECT_EQ(fightId, 0);
      });
}

TEST_F(Act4KeyTest, AfterTheLastActKeyOneOpensTheFinalGateAndTheOthersNothing) {
  act4Complete = 1;
  finalBossDefeated = 0;
  // Keys 2 to 6 are pressed with empty scripts; none may keep a screen or start a fight.
  for (int k = 2; k <= 6; ++k) {
    key = k;
    playLocation([] { runZoneKey(key); }, "");
  }
  EXPECT_TRUE(device->keptScreens().empty());
  EXPECT_EQ(fightId, 0);

  // With dialogueDisabled set and no keys given, key 1 must still reach the Guardian's fight; the
  // flag is reset at the end.
  dialogueDisabled = 1;
  key = 1;
  playLocation([] { runZoneKey(key); }, "");
  EXPECT_EQ(fightId, 5001);
  EXPECT_EQ(enemyName, "Infernal Guardian");
  EXPECT_EQ(zone19Victories, 0);  // no path step on the way
  dialogueDisabled = 0;
}

TEST_F(Act4KeyTest, WithTheGuardianBeatenKeyOneUnlocksInfernoAndSaves) {
  act4Complete = 1;
  finalBossDefeated = 1;
  darkPathCleared = 1;
  zone20Victories = 12;
  difficultyTier = 0;
  key = 1;
  playLocation([] { runZoneKey(key); }, "");  // up to the screen's key wait
  // The row is found by its 14-space indent and text, then must also carry the drop-rate note.
  const int y = rowStarting(std::string(14, ' ') + "Inferno Difficulty Unlocked!");
  ASSERT_GE(y, 0);
  EXPECT_EQ(row(y), std::string(14, ' ') + "Inferno Difficulty Unlocked! (+10% Item Drop Rate!)");
  // Column 14 is the first letter after the indent; its foreground must equal colour 10's.
  const auto fg = terminal.cell(14, y).fg;
  const auto green = colorOf(10);
  EXPECT_TRUE(fg.r == green.r && fg.g == green.g && fg.b == green.b);
  EXPECT_EQ(difficultyTier, 0);  // nothing changes before the key

  // One more key confirms the unlock, and the run ends away from the hub.
  EXPECT_FALSE(playLocation([] { runZoneKey(key); }, "k"));

  // Difficulty becomes 2; act flags, the final boss, the path flag and zone 20's count drop to 0,
  // while blueSlimeDefeated stays 1.
  EXPECT_EQ(difficultyTier, 2);
  EXPECT_EQ(blueSlimeDefeated, 1);
  EXPECT_EQ(act1Complete + act2Complete + act3Complete + act4Complete, 0);
  EXPECT_EQ(finalBossDefeated + darkPathCleared + zone20Victories, 0);

  // Both files hold the restart.
  EXPECT_TRUE(std::filesystem::exists(kMainSavePath));
  // The globals are disturbed before loading, so the load must restore tier 2 and act 1 undone
  // from the character file itself.
  const std::string path = *currentCharacterFilePath();
  difficultyTier = 0;
  act1Complete = 1;
  std::ifstream file(path);
  ASSERT_TRUE(loadCharacterFile(file));
  EXPECT_EQ(difficultyTier, 2);
  EXPECT_EQ(act1Complete, 0);
  // The tier is put back to 0, so later tests do not start at tier 2.
  difficultyTier = 0;
}

}  // namespace
