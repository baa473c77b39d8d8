/*
 * Tests the search of the Mystic Guardian's remains, both directly and through runBossAftermath.
 * seedForOrb fixes the dice so that the 1-to-5 draw gives or withholds an orb. The tests then
 * check the drawn page, the orb count, the experience paid and the introduction pages shown for a
 * Guardian not yet owned. A separate test checks the orb picture's rows.
 */
#include "story/guardian_orb_search.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "combat/battle_play_support.h"
#include "story/boss_aftermath.h"

namespace fs = std::filesystem;

namespace {

// The 79-column frame row: a plus, 77 dashes and a plus.
const std::string kFrame = "+" + std::string(77, '-') + "+";

// The search after a won Mystic Guardian fight, with the shipped story texts beside it.
class OrbSearchTest : public BattlePlayTest {
 protected:
  void SetUp() override {
    BattlePlayTest::SetUp();
    fs::create_directory_symlink(fs::path(KORVANE_SOURCE_DIR) / "assets" / "Terminal", "Terminal");
    dialogueDisabled = 0;
    guardianOwned = 1;
    // All three experience counters start at 500, so a paid orb shows as 1500 in each.
    playerExp = levelExpProgress = lifetimeExp = 500;
  }
  // Seeds the engines so that the search's 1-to-5 draw finds an orb or not.
  static void seedForOrb(bool found) {
    // Tries seeds 1, 2, 3 and so on, and peeks at the next draw on a copy of diceEngine so the
    // real engine keeps that draw for the search. A draw of 1 means no orb, and a draw of 2 to 5
    // means an orb.
    for (unsigned long long seed = 1;; ++seed) {
      seedAllEngines(seed);
      MinStdEngine copy = diceEngine;
      if ((uniformInt(copy, 1, 5) != 1) == found) return;
    }
  }
  // Plays `scene` with the key pattern repeated; true when it returned.
  bool play(void (*scene)(), const std::string& pattern) {
    // Repeats the pattern to at least 300 keys. The function returns false if the keys ran out
    // before the scene returned. Leftover keys are discarded.
    std::string script;
    while (script.size() < 300) script += pattern;
    keys(script);
    bool returned = false;
    try {
      scene();
      returned = true;
    } catch (const KeysExhausted&) {
    }
    HeadlessDevice unused;
    device->moveKeysTo(unused);
    return returned;
  }
  int screenWith(const std::string& text, int from = 0) const {
    const auto& screens = device->keptScreens();
    for (int i = from; i < static_cast<int>(screens.size()); ++i) {
      if (screens[static_cast<std::size_t>(i)].find(text) != std::string::npos) return i;
    }
    return -1;
  }
};

TEST_F(OrbSearchTest, NothingFoundChangesNothing) {
  chaosOrbs = 2;
  seedForOrb(false);
  // With no keys, the search stops at its first key wait, so the page can be read exactly as
  // drawn.
  keys("");
  try {
    searchRemainsForChaosOrb();
  } catch (const KeysExhausted&) {
  }
  EXPECT_EQ(row(0), kFrame);
  EXPECT_EQ(row(21), kFrame);
  EXPECT_EQ(row(22), "  (You search through the remains, but do not find a Chaos Orb.)");
  EXPECT_TRUE(colorAt(3, 22, 7));
  EXPECT_EQ(row(23), kFrame);
  EXPECT_EQ(row(24), " Press any key to continue...");
  EXPECT_EQ(chaosOrbs, 2);
  // 3 × 500 = 1500: nothing was paid.
  EXPECT_EQ(playerExp + levelExpProgress + lifetimeExp, 1500);
}

TEST_F(OrbSearchTest, TheFourthOrbPaysItsExperienceAndPlaysTheGuardiansText) {
  chaosOrbs = 3;
  seedForOrb(true);
  keys("");
  try {
    searchRemainsForChaosOrb();
  } catch (const KeysExhausted&) {
  }
  // The orb page: six blank rows, the green orb, six blank rows, the line in green.
  for (int y = 1; y <= 6; ++y) EXPECT_EQ(row(y), "");
  // The orb picture starts at row 7, after the six blank rows.
  for (int i = 0; i < kChaosOrbRows; ++i) EXPECT_EQ(row(7 + i), chaosOrbRow(i)) << i;
  EXPECT_TRUE(colorAt(26, 10, 10));  // a stud of the orb
  EXPECT_EQ(row(21), kFrame);
  EXPECT_EQ(row(22), "  The Guardian has dropped a Chaos Orb! You have gained 1000 EXP!");
  EXPECT_TRUE(colorAt(4, 22, 10));

  // The first run used up draws, so the count is reset and the seed chosen again before the full
  // play.
  chaosOrbs = 3;
  seedForOrb(true);
  const int first = static_cast<int>(device->keptScreens().size());
  EXPECT_TRUE(play(searchRemainsForChaosOrb, "k"));
  EXPECT_EQ(chaosOrbs, 4);
  // Each counter is 500 plus the 1000 from the orb.
  EXPECT_EQ(playerExp, 1500);
  EXPECT_EQ(levelExpProgress, 1500);
  EXPECT_EQ(lifetimeExp, 1500);
  EXPECT_GE(screenWith("The fourth orb settles into your hand", first), 0);
  EXPECT_EQ(screenWith("tiny mechanized figure", first), -1);  // the Guardian is already ours
}

TEST_F(OrbSearchTest, TheFirstOrbOfALockedGuardianBringsItsIntroductionAndItsMode) {
  chaosOrbs = 0;
  guardianOwned = 0;
  guardianChoice = 0;
  seedForOrb(true);
  EXPECT_TRUE(play(runBossAftermath, "2\n"));  // no fight id: nothing
  EXPECT_EQ(chaosOrbs, 0);

  fightId = 1005;
  enemyName = "Mystic Guardian";
  // Answering "2" to the mode question stores mode 2 as guardianChoice.
  EXPECT_TRUE(play(runBossAftermath, "2\n"));
  EXPECT_EQ(chaosOrbs, 1);
  EXPECT_EQ(guardianOwned, 1);
  EXPECT_EQ(guardianChoice, 2);
  const char* const pages[] = {
      ">> Mystic Guardian <<",
      "The Guardian has dropped a Chaos Orb!",
      "  (A tiny mechanized figure emerges from the rubble.)",
      "> Hey you! I don't mean to scare you.",
      "> Say... you could surely use a robotic GUARDIAN such as myself!",
      "> I'm a robot, so I can only help you out when I have enough ENERGY.",
      "> My ENERGY recharges over time, but I can also absorb energy from your ULT!",
      "> But that's not all! I'll heal you for 100% of your HP over SIX turns!",
      "> You will be CURED of ALL STATUS EFFECTS for the entire duration.",
      "> Pretty handy right? Just press [G] to give me a ring when my meter is full.",
      "> It looks like this: [:::::], just like every other meter, but YELLOW!",
      "> Go ahead and select what mode you'd like me to operate in, I don't bite.",
      "> You can always pick a different mode later on from the [C] Character menu.",
      "You have unlocked a new ability: Summon Guardian!",
  };
  // Each search starts at the index where the previous page was found, so the pages must appear in
  // this order. Two lines may share one screen.
  int at = 0;
  for (const char* page : pages) {
    SCOPED_TRACE(page);
    const int found = screenWith(page, at);
    ASSERT_GE(found, at);
    at = found;
  }
  // A Guardian page: the panel's blank rows, then the picture; the line between frames.
  const std::string& ring =
      device->keptScreens()[static_cast<std::size_t>(screenWith("> Pretty handy right?"))];
  // The screen starts with a frame row followed by eight empty rows (nine line ends in all).
  EXPECT_EQ(ring.rfind(kFrame + "\n\n\n\n\n\n\n\n\n", 0), 0u);
}

TEST_F(OrbSearchTest, WithFourOrbsTheGuardiansRemainsHoldNothing) {
  chaosOrbs = 4;
  fightId = 1005;
  enemyName = "Mystic Guardian";
  // With four orbs the aftermath draws nothing at all, not even a notice.
  EXPECT_TRUE(play(runBossAftermath, "k"));
  EXPECT_TRUE(device->keptScreens().empty());
  EXPECT_EQ(chaosOrbs, 4);
}

TEST(ChaosOrbPicture, EightAsciiRowsWithinFiftyThreeColumnsAStudEachSide) {
  for (int i = 0; i < kChaosOrbRows; ++i) {
    const std::string row = chaosOrbRow(i);
    EXPECT_LE(row.size(), 53u) << i;
    for (char c : row) EXPECT_TRUE(c >= 32 && c < 127);
  }
  const std::string studs = chaosOrbRow(3);
  // A first and last match at different places means row 3 has at least two studs.
  EXPECT_NE(studs.find("(+)"), studs.rfind("(+)"));
  // An index past the last row gives an empty string.
  EXPECT_STREQ(chaosOrbRow(kChaosOrbRows), "");
}

}  // namespace
