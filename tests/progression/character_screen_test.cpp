/*
 * Tests showCharacterScreen, the menu drawn under the character header. In every case it ends with
 * the "a" key throwing HubJump. The fixture's play feeds a key script plus that final "a" and
 * reads back every screen written to screens.txt, so tests can count redraws and inspect pages
 * opened from the menu. The cases cover the progress line (experience, fatigue bonus, mitigation,
 * play time), menu colours, point counts, returning from each page to the same screen, the
 * detailed-stats toggle written to the main save, and the two inventory pages.
 */
#include "progression/character_screen.h"

#include <gtest/gtest.h>

#include <fstream>

#include "progression_test_support.h"
#include "state/abilities.h"
#include "state/equipment.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/settings.h"
#include "state/story.h"

namespace {
namespace fs = std::filesystem;

// Reads a file line by line. A missing file gives an empty vector, so a later at() on it throws.
std::vector<std::string> linesOf(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class CharacterScreen : public ProgressionTest {
 protected:
  // playerExp 75.9 and 5.7 minutes both print truncated, as 75 and 5m, which is what the
  // progress-line checks expect.
  void SetUp() override {
    ProgressionTest::SetUp();
    device->writeScreensTo("screens.txt");
    playerExp = 75.9;
    expForNextLevel = 120;
    rangerSlot1Hours = 2;
    rangerSlot1Minutes = 5.7;
    guardianOwned = 0;
    gold = 1000;
  }
  // Plays the screen with the keys, ending with "a" back to the hub; returns its screens.
  std::vector<std::vector<std::string>> play(const std::string& script) {
    keys(script + "a\n");
    // The screen only leaves by this jump. Without it the test would stop at the exhausted key
    // script instead.
    EXPECT_THROW(showCharacterScreen(), HubJump);
    std::vector<std::vector<std::string>> screens;
    for (const std::string& line : linesOf("screens.txt")) {
      // Each "=== screen " marker opens a new screen. Lines before the first marker are dropped.
      if (line.rfind("=== screen ", 0) == 0) {
        screens.emplace_back();
      } else if (!screens.empty()) {
        screens.back().push_back(line);
      }
    }
    return screens;
  }
  std::size_t effectCount(const std::string& id) const {
    return static_cast<std::size_t>(std::count_if(
        audioLog().begin(), audioLog().end(),
        [&](const std::string& line) { return line.rfind("effect " + id + " ", 0) == 0; }));
  }
};

TEST_F(CharacterScreen, ShowsProgressMenuAndBuild) {
  const auto screens = play("");
  ASSERT_EQ(screens.size(), 1u);
  const auto& s = screens[0];
  const std::string frame = "+" + std::string(77, '-') + "+";
  EXPECT_EQ(s[1], "   NAME: Mira >> Lvl [1] Human Ranger <Softcore> [NEU]");
  EXPECT_NE(s[12].find("GOLD: 1000"), std::string::npos);
  EXPECT_EQ(s[14], frame);
  // The bracket after the experience is the damage mitigation, and the last one is the current
  // class slot's play time.
  EXPECT_EQ(s[15], "  CHARACTER: [75/120 XP] [0% DMG MIT] [2h 5m]");
  EXPECT_EQ(s[16], frame);
  EXPECT_EQ(s[17], " [1] " + std::string("View Game Manual") + std::string(37, ' ') +
                       "[C] Character Info");
  EXPECT_EQ(s[18], " [2] Inventory");
  EXPECT_EQ(s[19], " [3] Assign Stats");
  EXPECT_EQ(s[20], " [4] Assign Skills");
  EXPECT_EQ(s[21], " [5] Assign Mastery");
  EXPECT_EQ(s[22], " [A] Back" + std::string(58, ' ') + "Build 2.3.1");
  EXPECT_EQ(s[23], frame);
  EXPECT_EQ(s[24], ">");
  // Drawing the screen sets both flags and writes the main save, whose file the last check
  // expects.
  EXPECT_EQ(cameFromCharacterScreen, 1);
  EXPECT_EQ(characterScreenVisited, 1);
  EXPECT_TRUE(audioHas("music Audio/201_MainTown.ogg loop"));
  EXPECT_TRUE(fs::exists(kMainSavePath));
}

TEST_F(CharacterScreen, MenuColoursFollowWhatWasSeen) {
  keys("a\n");
  EXPECT_THROW(showCharacterScreen(), HubJump);
  EXPECT_TRUE(textColored(17, "View Game Manual", 10));
  EXPECT_TRUE(textColored(17, "[C] Character Info", 10));
  EXPECT_TRUE(colorIs(2, 17, 11));
  EXPECT_TRUE(textColored(19, " [3] Assign Stats", 8));
  EXPECT_TRUE(textColored(22, "Build 2.3.1", 7));
  // Before either flag is set, the manual and info entries are green 10. With both flags set they
  // turn white 15.
  characterScreenFlagA = 1;
  characterScreenFlagB = 1;
  keys("a\n");
  EXPECT_THROW(showCharacterScreen(), HubJump);
  EXPECT_TRUE(textColored(17, "View Game Manual", 15));
  EXPECT_TRUE(textColored(17, "[C] Character Info", 15));
}

TEST_F(CharacterScreen, ExperienceBracketAndFatigueBonus) {
  struct Case {
    double level;
    double fatigue;
    const char* text;
  };
  // Of the levels tried, only 200 hides the /120 target. Fatigue 2, 1 and 0.5 add 10%, 6% and 3%,
  // while 0 and 1.2 add nothing.
  const Case cases[] = {
      {199, 0, "  CHARACTER: [75/120 XP] [0% DMG MIT]"},
      {200, 0, "  CHARACTER: [75 XP] [0% DMG MIT]"},
      {300, 2, "  CHARACTER: [75/120 XP] (+10% XP) [0% DMG MIT]"},
      {1, 1.2, "  CHARACTER: [75/120 XP] [0% DMG MIT]"},
      {1, 1, "  CHARACTER: [75/120 XP] (+6% XP) [0% DMG MIT]"},
      {1, 0.5, "  CHARACTER: [75/120 XP] (+3% XP) [0% DMG MIT]"},
  };
  for (const Case& c : cases) {
    playerLevel = c.level;
    fatigue = c.fatigue;
    keys("a\n");
    EXPECT_THROW(showCharacterScreen(), HubJump);
    // Compares only the text before the play-time bracket.
    EXPECT_EQ(row(15).substr(0, row(15).find(" [2h")), c.text) << c.level << " " << c.fatigue;
  }
}

TEST_F(CharacterScreen, MitigationAtItsCapIsGreen) {
  // A large armour defence caps mitigation at 70%, printed green. Zero prints 0% in grey.
  armorDefense = 200;
  keys("a\n");
  EXPECT_THROW(showCharacterScreen(), HubJump);
  EXPECT_TRUE(textColored(15, "[70% DMG MIT]", 10));
  armorDefense = 0;
  keys("a\n");
  EXPECT_THROW(showCharacterScreen(), HubJump);
  EXPECT_TRUE(textColored(15, "[0% DMG MIT]", 7));
}

TEST_F(CharacterScreen, EveryClassShowsItsPlayTimeTheBattlemageToo) {
  className = "Battlemage";
  disciplineName = "Battlemage";
  currentSlot = 2;
  battlemageSlot2Hours = 3;
  battlemageSlot2Minutes = 15.5;
  keys("a\n");
  EXPECT_THROW(showCharacterScreen(), HubJump);
  // A Battlemage in slot 2 reads the battlemageSlot2 fields: 3 hours and 15.5 minutes print as [3h
  // 15m].
  EXPECT_EQ(row(15).substr(row(15).size() - 8), "[3h 15m]");
}

TEST_F(CharacterScreen, PointRowsShowTheirCounts) {
  statPoints = 4;
  passiveSkillPoints = 1;
  masteryPoints = 2.5;
  guardianOwned = 1;
  const auto screens = play("");
  ASSERT_EQ(screens.size(), 1u);
  const auto& s = screens[0];
  // Owning the guardian adds the toggle option at column 58 of the inventory row. Point counts
  // follow the labels in brackets and print as stored, 2.5 included.
  EXPECT_EQ(s[18], " [2] Inventory" + std::string(44, ' ') + "[T] Toggle Guardian");
  EXPECT_EQ(s[19], " [3] Assign Stats   [4]");
  EXPECT_EQ(s[20], " [4] Assign Skills  [1]");
  EXPECT_EQ(s[21], " [5] Assign Mastery [2.5]");
}

TEST_F(CharacterScreen, EveryKeyOpensItsPageAndComesBack) {
  playerLevel = 3;
  statPoints = 4;
  passiveSkillPoints = 1;
  masteryPoints = 2;
  guardianOwned = 1;
  // Stat, passive and mastery pages left for later; the Guardian's mode 2 and its
  // confirmation; the four detailed screens (the Ranger's perks take two); the manual and its back key.
  const auto screens = play("3\nA\n4\nA\n5\nA\nt\n2\nkc\nkkkkk1\nA\n");
  // Counts matching lines across all screens, so text drawn on several screens counts once per
  // screen.
  auto showing = [&](const std::string& text) {
    int count = 0;
    for (const auto& screen : screens) {
      for (const auto& line : screen) count += line.find(text) != std::string::npos;
    }
    return count;
  };
  EXPECT_GE(showing("STAT POINTS left to assign."), 1);
  EXPECT_GE(showing("PASSIVE SKILL POINT left to assign."), 1);
  EXPECT_GE(showing("MASTERY POINTS left to assign."), 1);
  EXPECT_GE(showing("  Toggle Guardian Mode:"), 1);
  EXPECT_GE(showing("> Mode switch complete."), 1);
  EXPECT_GE(showing("[RES]          :          [BRO]"), 1);
  EXPECT_GE(showing("] Range Mastery [Bow/Crossbow]"), 1);
  EXPECT_EQ(guardianChoice, 2);
  EXPECT_EQ(characterScreenFlagA, 1);
  EXPECT_EQ(characterScreenFlagB, 1);
  EXPECT_EQ(statPoints, 4);
  // Every page came back to the character screen: it was drawn again after each.
  EXPECT_EQ(showing("  CHARACTER: "), 7);
}

// Each page returns to the screen that opened it rather than opening a new one.
TEST_F(CharacterScreen, ManyVisitsOfAPageComeBackToTheOneScreen) {
  // One hundred stat-page round trips, each left with A, must still end on the original screen's
  // jump. The stat point stays unspent.
  playerLevel = 3;
  statPoints = 1;
  std::string script;
  for (int i = 0; i < 100; ++i) script += "3\nA\n";
  keys(script + "a\n");
  EXPECT_THROW(showCharacterScreen(), HubJump);
  EXPECT_EQ(statPoints, 1);
}

// At level 1 the stat key jumps to the hub without opening the page, so all four points remain.
TEST_F(CharacterScreen, TheStatKeyAtLevelOneLandsInTheHub) {
  playerLevel = 1;
  statPoints = 4;
  keys("3\n");
  EXPECT_THROW(showCharacterScreen(), HubJump);
  EXPECT_EQ(statPoints, 4);
}

TEST_F(CharacterScreen, KeysWithoutTheirConditionOnlyShowTheScreenAgain) {
  // Each of these keys has its condition unmet here, or is blank or unknown, so it only redraws
  // without playing the GINo effect.
  const auto screens = play("3\n4\n5\nt\n\nzzz\nA \n");
  EXPECT_EQ(screens.size(), 7u);  // the "A" that follows the blank-led line ends it
  EXPECT_EQ(effectCount("GINo"), 0u);
}

TEST_F(CharacterScreen, QuestionMarkTogglesDetailedStatsAndSavesAtOnce) {
  // A value of 1 turns the setting off; 0, or any other value such as 5, turns it on. The new
  // value is saved at once as "1" or "0" on the save file's 45th line.
  const std::pair<double, double> cases[] = {{1, 0}, {0, 1}, {5, 1}};
  for (const auto& [before, after] : cases) {
    detailedCharStatsOn = before;
    keys("?\na\n");
    EXPECT_THROW(showCharacterScreen(), HubJump);
    EXPECT_EQ(detailedCharStatsOn, after) << before;
    EXPECT_EQ(linesOf(kMainSavePath).at(44), after == 1 ? "1" : "0");
  }
  detailedCharStatsOn = 1;
  keys("a\n");
  EXPECT_THROW(showCharacterScreen(), HubJump);
  EXPECT_NE(row(6).find("Health Per Point"), std::string::npos);
}

TEST_F(CharacterScreen, AnEmptyInventoryKeepsBothPagesTall) {
  // With every counted item at zero, both inventory pages must still fill their rows down to the
  // frame.
  silverKeys = diamonds = mithril = palladium = soulShards = scrapMetal = rawHide = woodSplints =
      xOrbs = pamphlets = ironOre = 0;
  // Screen 0 is the menu, and "2" opens page one. Enter goes to page two, then x brings page one
  // back. Only page two offers Back.
  const auto screens = play("2\n\nx\n\na\n");
  ASSERT_EQ(screens.size(), 6u);
  const std::string frame = "+" + std::string(77, '-') + "+";
  for (int page : {1, 3}) {
    const auto& s = screens[page];
    EXPECT_EQ(s[0], frame);
    EXPECT_EQ(s[2], "                                    Inventory");
    for (int y = 3; y <= 19; ++y) EXPECT_EQ(s[y], "") << page << " " << y;
    EXPECT_EQ(s[20], "  [ENTER] Flip");
    EXPECT_EQ(s[23], frame);
  }
  const auto& two = screens[2];
  for (int y = 3; y <= 19; ++y) EXPECT_EQ(two[y], "") << y;
  EXPECT_EQ(two[20], "  [ENTER] Flip");
  EXPECT_EQ(two[21], "      [A] Back");
  EXPECT_EQ(two[23], frame);
  EXPECT_EQ(two[24], ">");
  // Opening the inventory plays the backpack effect once, however many times the pages flip.
  EXPECT_EQ(effectCount("GIBackpack"), 1u);
}

TEST_F(CharacterScreen, TheInventoryListsWhatIsCarried) {
  silverKeys = 3;
  ironOre = 2.5;
  syringes = 4;
  potatoFollower = 1;
  baboshkaFound = 1;
  wulfEssences = 2;
  // Counts print as stored, a fraction such as 2.5 and a negative such as -1 alike.
  chaosOrbs = -1;
  const auto screens = play("2\n\na\n");
  ASSERT_EQ(screens.size(), 4u);
  const auto& one = screens[1];
  EXPECT_EQ(one[4], "    Silver Key  [3]");
  EXPECT_EQ(one[5], "    Iron Ore    [2.5]");
  EXPECT_EQ(one[6], "");
  EXPECT_EQ(one[20], "  [ENTER] Flip");
  const auto& two = screens[2];
  EXPECT_EQ(two[4], "    Syringe     [4]");
  EXPECT_EQ(two[5], "    Sm. Potato  [1]");
  EXPECT_EQ(two[6], "    Chaos Orb   [-1]");
  EXPECT_EQ(two[7], "    Baboshka    [1]");
  EXPECT_EQ(two[8], "    Wulf Ess.   [2]");
  EXPECT_EQ(two[9], "");
  EXPECT_EQ(two[20], "  [ENTER] Flip");
  // Back on page two returns to the character screen, which is drawn once more as the fourth
  // screen.
  EXPECT_EQ(screens[3][15].substr(0, 13), "  CHARACTER: ");
}
}  // namespace
