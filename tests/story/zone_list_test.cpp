/*
 * Tests updateZoneList, which sets the six zone menu rows, the objective text and the town-dark
 * flag from the story progress globals. For each case, freshStory resets progress, the case's
 * lambda sets it up, and jumpedAway runs the list once under a hub anchor. The rows, objective and
 * townDark are then compared with the expected values. Rows start as kKept and the objective as
 * "null", so an expected kKept shows a row the list left as it was. act1Done, act2Done and
 * act3Done each build on the one before. A seeded random sweep checks that every row stays 32
 * characters wide.
 */
#include "story/zone_list.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "runtime/headless_device.h"
#include "runtime/jumps.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/inventory.h"
#include "state/resets.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "support/headless.h"

namespace {

// An empty menu row: 32 spaces, the menu width.
const std::string kBlank(32, ' ');
// The text has 30 characters and the two spaces bring it to the full 32, so a kept row passes the
// width check too.
const std::string kKept = std::string(" [k] kept from an earlier pass") + "  ";

// Addresses of the six row globals in menu order, so loops can both set and read them.
std::array<std::string*, 6> zoneRows() {
  return {&zoneMenuRow1, &zoneMenuRow2, &zoneMenuRow3, &zoneMenuRow4, &zoneMenuRow5, &zoneMenuRow6};
}

// Runs the zone list under a hub anchor; true when it left the pass with a jump. An act end
// shows two pages, so two keys wait for it; the ones left unused are dropped.
bool jumpedAway() {
  // The fixture opened the terminal on a HeadlessDevice, so the cast holds.
  auto& device = static_cast<HeadlessDevice&>(terminal.device());
  // Two spaces answer the two pages an act end shows.
  device.addScript("  ");
  int passes = 0;
  // After a jump to the hub anchor the lambda runs again. Only the first pass calls the list, so a
  // second pass means the list jumped and the second pass then returns normally.
  runAnchored<HubJump>(hubAnchorDepth, [&] {
    if (++passes == 1) updateZoneList();
  });
  // Keys left over are moved into a throwaway device, so the next run starts with an empty script.
  HeadlessDevice unused;
  device.moveKeysTo(unused);
  return passes == 2;
}

// One scenario: a name for the trace, a lambda that sets the story, the expected rows 1 to 6, the
// expected objective and whether the town should be dark.
struct Case {
  const char* name;
  std::function<void()> set;
  std::vector<std::string> rows;  // rows 1 to 6
  std::string objective;
  bool dark;
};

class ZoneListTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::filesystem::create_directory("Data");
    freshStory();
  }

  static void freshStory() {
    resetStoryProgress();
    chaosOrbs = 0;
    tutorialOn = 1;
    ultUnlocked = 0;
    arenaRank = 1;
    difficultyTier = 0;
    // Each row is seeded with the 32-wide kept text, so an untouched row stays detectable and
    // still has the right width.
    for (std::string* row : zoneRows()) *row = kKept;
    objectiveText = "null";
    townDark = 0;
  }
  // Act 1 played to its end; the hub has emptied the Chaos Orbs.
  static void act1Done() {
    blueSlimeDefeated = terminalDefeated = doctorDefeated = reaperDefeated = 1;
    mysticGuardianFought = fallenFought = fallenDefeated = 1;
    ultUnlocked = 1;
    arenaRank = 2;
    zone1Victories = zone2Victories = zone3Victories = zone4Victories = 10;
    act1Complete = 1;
  }
  static void act2Done() {
    act1Done();
    adamDefeated = seekerDefeated = crusherDefeated = machinistDefeated = cynDefeated = 1;
    keeperDefeated = 1;
    zone7Victories = zone8Victories = zone9Victories = zone10Victories = zone11Victories = 10;
    act2Complete = 1;
  }
  static void act3Done() {
    act2Done();
    adam2Defeated = penitentDefeated = tribunalDefeated = megalithDefeated = 1;
    revenantDefeated = matronDefeated = 1;
    zone13Victories = zone14Victories = zone15Victories = zone16Victories = zone17Victories = 10;
    act3Complete = 1;
  }
  // Each case starts from a fresh story.
  void expectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      freshStory();
      c.set();
      // ASSERT rather than EXPECT, because the comparisons below mean nothing after a jump ends
      // the pass early.
      ASSERT_FALSE(jumpedAway());
      EXPECT_EQ(shownRows(), c.rows);
      EXPECT_EQ(objectiveText, c.objective);
      EXPECT_EQ(townDark, c.dark ? 1 : 0);
    }
  }
  static std::vector<std::string> shownRows() {
    std::vector<std::string> rows;
    for (std::string* row : zoneRows()) rows.push_back(*row);
    return rows;
  }
};

TEST_F(ZoneListTest, Act1RowsFollowTheStory) {
  const std::string gate16 = " [1] -Gate 16-           (--?--)";
  const std::string fields = " [1] -> Divadezoz Fields (01-05)";
  const std::string woods = " [2] -> Lost Woods       (06-10)";
  const std::string underground = " [3] -> Underground Path (11-15)";
  const std::string tunnel = " [4] -> Dark Tunnel      (16-25)";
  // past(n) marks the first n zones as won ten times, along with the bosses and unlocks that go
  // with them. For example, past(2) beats the slime, Terminal and Doctor, sets zones 1 and 2 to
  // ten wins and sets arena rank 2.
  auto past = [](int zones) {
    blueSlimeDefeated = 1;
    ultUnlocked = 1;
    if (zones >= 1) {
      zone1Victories = 10;
      terminalDefeated = 1;
    }
    if (zones >= 2) {
      zone2Victories = 10;
      doctorDefeated = 1;
      arenaRank = 2;
    }
    if (zones >= 3) {
      zone3Victories = 10;
      reaperDefeated = 1;
    }
    if (zones >= 4) zone4Victories = 10;
  };
  const std::vector<Case> cases = {
      {"new, tutorial on",
       [] {},
       {gate16, kBlank, kBlank, kBlank, kBlank, kBlank},
       "Reach Gate 16. (Press \"1\" on your keyboard. Press \"Enter\".)",
       false},
      {"new, tutorial off",
       [] { tutorialOn = 0; },
       {gate16, kBlank, kBlank, kBlank, kBlank, kBlank},
       "Reach Gate 16. ",
       false},
      {"tutorial neither on nor off",
       [] { tutorialOn = 2; },
       {" [1] -> Grassy Fields    (01-05)", kBlank, kBlank, kBlank, kBlank, kBlank},
       "Search the Grassy Fields for another Gate.",
       false},
      {"slime beaten, one win",
       [] {
         blueSlimeDefeated = 1;
         zone1Victories = 1;
       },
       {" [1] -> Investigate             ", kBlank, kBlank, kBlank, kBlank, kBlank},
       "Walk towards the burly figure up ahead.",
       false},
      {"five wins, Terminal waiting",
       [&] {
         past(0);
         zone1Victories = 5;
       },
       {fields, " [2] -Gate 17-           (--?--)", kBlank, kBlank, kBlank, kBlank},
       "Open Gate 17 and defeat The Terminal.",
       true},
      {"Rogue Camp, two wins",
       [&] {
         past(1);
         zone2Victories = 2;
       },
       {fields, " [2] + Rogue Camp +      (06-10)", kBlank, kBlank, kBlank, kBlank},
       "Save the village! Two elites remain in the Rogue Camp.",
       false},
      {"Rogue Camp, no win",
       [&] {
         past(1);
         zone2Victories = 0;
       },
       {fields, " [2] + Rogue Camp +      (06-10)", kBlank, kBlank, kBlank, kBlank},
       "Save the village! Destroy the raiders in the Rogue Camp.",
       false},
      {"Rogue Camp, odd count keeps the objective",
       [&] {
         past(1);
         // 2.5 equals neither zero nor two, so neither Rogue Camp objective is chosen. The row
         // still reads Rogue Camp while the objective falls to the fields text.
         zone2Victories = 2.5;
       },
       {fields, " [2] + Rogue Camp +      (06-10)", kBlank, kBlank, kBlank, kBlank},
       "Search the fields of Divadezoz for another Gate.",
       false},
      {"Doctor waiting",
       [&] {
         past(1);
         zone2Victories = 5;
       },
       {fields, woods, " [3] -Rusted Gate-       (--?--)", kBlank, kBlank, kBlank},
       "Break down the Rusted Gate.",
       true},
      {"Doctor beaten, rank 1",
       [&] {
         past(1);
         zone2Victories = 5;
         doctorDefeated = 1;
       },
       {fields, woods, " [3] -Rusted Gate-       (11-15)", kBlank, kBlank, kBlank},
       "Improve your skills in the Colosseum. (Rank 2 Required)",
       false},
      {"Doctor beaten, rank 2",
       [&] {
         past(1);
         zone2Victories = 5;
         doctorDefeated = 1;
         // Rank 2 turns row 3 from the Rusted Gate into the Monastery, and the objective changes
         // with it.
         arenaRank = 2;
       },
       {fields, woods, " [3] + Monastery +       (11-15)", kBlank, kBlank, kBlank},
       "Clear the Monastery of enemies.",
       false},
      {"four wins in the Monastery",
       [&] {
         past(2);
         zone3Victories = 4;
       },
       {fields, woods, underground, kBlank, kBlank, kBlank},
       "Descend further into darkness.",
       false},
      {"Reaper waiting",
       [&] {
         past(2);
         zone3Victories = 5;
       },
       {fields, woods, underground, " [4] -Cellar Door-       (--?--)", kBlank, kBlank},
       "Open the Cellar Door.",
       true},
      {"Butcher's Lair",
       [&] {
         past(3);
         zone4Victories = 3;
       },
       {fields, woods, underground, " [4] + Butcher's Lair +  (16-25)", kBlank, kBlank},
       "Explore the Butcher's Lair.",
       false},
      {"Spectral Gate",
       [&] { past(4); },
       {fields, woods, underground, tunnel, " [5] -Spectral Gate-     (--?--)", kBlank},
       "Step through the shimmering gate.",
       true},
      {"Guardians to fight",
       [&] {
         past(4);
         mysticGuardianFought = 1;
         // With three orbs the portal is locked; the next case shows that four orbs open it.
         chaosOrbs = 3;
       },
       {fields, woods, underground, tunnel, " [5] + Guardians' Rift + (26-30)",
        " [6] -Locked Portal-     (--?--)"},
       "Defeat the Guardians and power the portal.",
       false},
      {"portal powered",
       [&] {
         past(4);
         mysticGuardianFought = 1;
         chaosOrbs = 4;
       },
       {fields, woods, underground, tunnel, " [5] -> Guardians' Rift  (26-30)",
        " [6] + Glowing Portal +  (--?--)"},
       "The Portal is now open.",
       true},
      {"the Fallen fought",
       [&] {
         past(4);
         mysticGuardianFought = 1;
         chaosOrbs = 5;
         fallenFought = 1;
       },
       {fields, woods, underground, tunnel, " [5] -> Guardians' Rift  (26-30)",
        " [6] + The Rift +        (--?--)"},
       "Defeat the fallen one.",
       true},
      {"row 6 silent: row 5's objective stays",
       [&] {
         past(4);
         mysticGuardianFought = 1;
         chaosOrbs = 4;
         // An act1Complete value of 2 is neither 0 nor 1. Row 6 keeps its seeded text, the
         // objective becomes "Nothing is displayed." and the town stays lit.
         act1Complete = 2;
       },
       {fields, woods, underground, tunnel, " [5] -> Guardians' Rift  (26-30)", kKept},
       "Nothing is displayed.",
       false},
  };
  expectCases(cases);
}

TEST_F(ZoneListTest, MiddleActsOpenGateLairAndZoneInTurn) {
  const std::string city = " [1] -> City of Caldora  (31-35)";
  const std::string path = " [2] -> Secluded Path    (36-40)";
  const std::string runic = " [3] -> Runic Passage    (41-45)";
  const std::string ancient = " [4] -> Ancient Tunnel   (51-55)";
  const std::string spiral = " [5] -> Spiral Staircase (56-60)";
  // Zones 7 to 10 are won and their bosses beaten; only zone 11 is left for each case to set.
  auto act2Open = [] {
    act1Done();
    adamDefeated = seekerDefeated = crusherDefeated = machinistDefeated = cynDefeated = 1;
    zone7Victories = zone8Victories = zone9Victories = zone10Victories = 10;
  };
  const std::vector<Case> cases = {
      {"act 2 begins",
       [] { act1Done(); },
       {" [1] -Caldora Gate-      (--?--)", kBlank, kBlank, kBlank, kBlank, kBlank},
       "A familiar figure awaits you outside the city walls.",
       true},
      {"Seeker waiting",
       [] {
         act1Done();
         adamDefeated = 1;
         zone7Victories = 5;
       },
       {city, " [2] -Outer Caldora-     (--?--)", kBlank, kBlank, kBlank, kBlank},
       "Proceed through to the other side of Caldora.",
       true},
      {"Caldora Plaza",
       [] {
         act1Done();
         adamDefeated = seekerDefeated = 1;
         zone7Victories = 5;
         zone8Victories = 3;
       },
       {city, " [2] + Caldora Plaza +   (36-40)", kBlank, kBlank, kBlank, kBlank},
       "Clear out the Plaza.",
       false},
      {"Old Workshop",
       [&] {
         act2Open();
         zone10Victories = 0;
       },
       {city, path, runic, " [4] + Old Workshop +    (46-50)", " [5] + The Stronghold +  (56-60)",
        kBlank},
       "Battle the vault guards.",
       false},
      {"staircase, four wins",
       [&] {
         act2Open();
         // The count left is ten minus the wins, so four wins leave six and nine wins leave one.
         zone11Victories = 4;
       },
       {city, path, runic, ancient, spiral, kBlank},
       "Six enemies remain in the Spiral Staircase.",
       false},
      {"staircase, nine wins",
       [&] {
         act2Open();
         zone11Victories = 9;
       },
       {city, path, runic, ancient, spiral, kBlank},
       "One enemy remains in the Spiral Staircase.",
       false},
      {"the Vault",
       [&] {
         act2Open();
         zone11Victories = 10;
       },
       {city, path, runic, ancient, spiral, " [6] + The Vault +       (--?--)"},
       "Proceed into the Iron Vault and destroy The Keeper.",
       true},
      {"act 3 begins",
       [] { act2Done(); },
       {" [1] -Purgatory Gate-    (--?--)", kBlank, kBlank, kBlank, kBlank, kBlank},
       "An ashen figure stands before the gate.",
       true},
      {"act 3, Defiled Crypt again",
       [] {
         act2Done();
         adam2Defeated = penitentDefeated = tribunalDefeated = 1;
         zone13Victories = zone14Victories = zone15Victories = 10;
       },
       {" [1] -> Bloody Causeway  (61-65)", " [2] -> Drowned Tunnel   (66-70)",
        " [3] -> Fiery Passage    (71-75)", " [4] -Defiled Crypt-     (--?--)", kBlank, kBlank},
       "Enter the Defiled Crypt.",
       true},
      {"act 3, the Heart",
       [] {
         act3Done();
         // Act 3 is un-completed and the Matron left alive, so the Heart is the one step still
         // open.
         act3Complete = 0;
         matronDefeated = 0;
       },
       {" [1] -> Bloody Causeway  (61-65)", " [2] -> Drowned Tunnel   (66-70)",
        " [3] -> Fiery Passage    (71-75)", " [4] -> Scalding River   (76-80)",
        " [5] -> Dark Tunnel      (81-85)", " [6] + The Heart +       (--?--)"},
       "Destroy the heart of corruption.",
       true},
  };
  expectCases(cases);
}

TEST_F(ZoneListTest, Act4PathsShowTheirStageAndKeepRowsNoVariantFits) {
  // Each Act 4 path gets its own win count. This one run shows the stage labels for 0, 3, 7, 10
  // and 12 wins together.
  act3Done();
  zone19Victories = 0;
  zone20Victories = 3;
  zone21Victories = 7;
  zone22Victories = 10;
  zone23Victories = 12;
  firePathCleared = 1;
  zone24Victories = 5;
  lightPathCleared = 1;  // cleared before its tenth win: no variant fits
  // Row 6 is seeded here on its own, because no freshStory runs in this test.
  zoneMenuRow6 = kKept;
  ASSERT_FALSE(jumpedAway());
  const std::vector<std::string> expected = {
      " [1] -> Dark Gate        (--?--)", " [2] -> Earth Path       (--?--)",
      " [3] -> Slippery Path    (--?--)", " [4] + Basalt Platform + (--?--)",
      " [5] -> Empty Abyss      (--?--)", kKept};
  EXPECT_EQ(shownRows(), expected);
  EXPECT_EQ(objectiveText, "Travel to each platform and destroy the Legion Warriors.");
  EXPECT_EQ(townDark, 0);
}

TEST_F(ZoneListTest, LastPathClearedStartsTheActEndAndAbandonsThePass) {
  act3Done();
  for (double* flag : {&darkPathCleared, &earthPathCleared, &waterPathCleared, &windPathCleared,
                       &firePathCleared, &lightPathCleared})
    *flag = 1;
  // With all six paths cleared the list starts the act end and jumps away; clearing the light path
  // again means no jump.
  EXPECT_TRUE(jumpedAway());
  lightPathCleared = 0;
  EXPECT_FALSE(jumpedAway());
}

TEST_F(ZoneListTest, Act5OffersTheFinalGateThenInferno) {
  struct Final {
    double defeated;
    double tier;
    std::string row1;
    std::string objective;
  };
  // The four pairs of boss-defeated flag and difficulty tier. Tier 2 names the Eternal Gate rather
  // than the Infernal one, and beating it at tier 2 leaves row 1 blank.
  for (const Final& f :
       {Final{0, 0, " [1] + Infernal Gate +   (--?--)", "The Infernal Guardian awaits you."},
        Final{0, 2, " [1] + Eternal Gate +    (--?--)", "The Eternal Guardian awaits you."},
        Final{1, 0, " [1] Inferno Difficulty  (--?--)",
              "With the Infernal Guardian vanquished, Inferno awaits."},
        Final{1, 2, kBlank, "With the Eternal Guardian vanquished, you are now free."}}) {
    SCOPED_TRACE(f.objective);
    freshStory();
    act3Done();
    for (double* flag : {&darkPathCleared, &earthPathCleared, &waterPathCleared, &windPathCleared,
                         &firePathCleared, &lightPathCleared})
      *flag = 1;
    act4Complete = 1;
    finalBossDefeated = f.defeated;
    difficultyTier = f.tier;
    ASSERT_FALSE(jumpedAway());
    const std::vector<std::string> expected = {f.row1, kBlank, kBlank, kBlank, kBlank, kBlank};
    EXPECT_EQ(shownRows(), expected);
    EXPECT_EQ(objectiveText, f.objective);
  }
}

// Whatever the story values hold, saved rows of any length included, every row comes out at
// the menu's width.
TEST_F(ZoneListTest, RowsAreAlways32CharactersWide) {
  double* const flags[] = {
      &blueSlimeDefeated,    &terminalDefeated, &doctorDefeated,    &reaperDefeated,
      &mysticGuardianFought, &fallenFought,     &ultUnlocked,       &tutorialOn,
      &act1Complete,         &act2Complete,     &act3Complete,      &act4Complete,
      &adamDefeated,         &seekerDefeated,   &crusherDefeated,   &machinistDefeated,
      &cynDefeated,          &keeperDefeated,   &adam2Defeated,     &penitentDefeated,
      &tribunalDefeated,     &megalithDefeated, &revenantDefeated,  &matronDefeated,
      &darkPathCleared,      &earthPathCleared, &waterPathCleared,  &windPathCleared,
      &firePathCleared,      &lightPathCleared, &finalBossDefeated, &difficultyTier};
  double* const counts[] = {&zone1Victories,  &zone2Victories,  &zone3Victories,  &zone4Victories,
                            &zone7Victories,  &zone8Victories,  &zone9Victories,  &zone10Victories,
                            &zone11Victories, &zone13Victories, &zone14Victories, &zone15Victories,
                            &zone16Victories, &zone17Victories, &zone19Victories, &zone20Victories,
                            &zone21Victories, &zone22Victories, &zone23Victories, &zone24Victories,
                            &chaosOrbs,       &arenaRank};
  // Besides 0 and 1, the values include 2 for flags and 2.5 for counts, which no story branch
  // matches exactly.
  const double flagValues[] = {0, 1, 1, 0, 2};
  const double countValues[] = {0, 1, 3, 4, 5, 9, 10, 12, 2.5};
  // Saved rows that are empty, one character long and 40 characters long, all of which must come
  // out at 32.
  const std::string oddRows[] = {"", "x", std::string(40, '#')};
  MinStdEngine pick;
  // A fixed seed makes the 3000 trials, and any failing trial number, the same on every run.
  pick.seed(2024);
  for (int trial = 0; trial < 3000; ++trial) {
    for (double* flag : flags) *flag = flagValues[uniformInt(pick, 0, 4)];
    for (double* count : counts) *count = countValues[uniformInt(pick, 0, 8)];
    for (std::string* row : zoneRows()) *row = oddRows[uniformInt(pick, 0, 2)];
    // A trial that jumps away ended the pass early, so its rows are not checked.
    if (jumpedAway()) continue;
    for (std::string* row : zoneRows()) ASSERT_EQ(row->size(), 32u) << "trial " << trial;
  }
}

}  // namespace
