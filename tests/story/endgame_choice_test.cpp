/*
 * Tests the end-of-story fate menu reached through showEndgameChoice, runInfernalAftermath and
 * runVisitUpkeep. The fixture places the hero at the pending choice, and each test feeds a key
 * script through playBelowHub. It then reads the kept screens and the story flags the choice
 * wrote. Several tests also read the character file back, to check that the new tier and the reset
 * run were saved. TearDown puts the tier flags and the dialogue switch back, because the tests
 * change them and the values outlive a single test.
 */
#include "story/endgame_choice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "combat/battle_play_support.h"
#include "progression/visit_upkeep.h"
#include "state/character_file.h"
#include "state/main_save.h"
#include "state/story.h"
#include "state/town.h"

namespace fs = std::filesystem;

namespace {

// The 79-column frame row: a plus, 77 dashes and a plus.
const std::string kFrame = "+" + std::string(77, '-') + "+";

// The end of the story for a hero who has walked it all, with the shipped texts beside it.
class EndgameTest : public BattlePlayTest {
 protected:
  void SetUp() override {
    BattlePlayTest::SetUp();
    // Links the shipped Terminal assets into the working directory under the relative name
    // Terminal, so the scenes read the real texts.
    fs::create_directory_symlink(fs::path(KORVANE_SOURCE_DIR) / "assets" / "Terminal", "Terminal");
    dialogueDisabled = 1;  // the closing texts are the story player's business
    survivalModeUnlocked = lunaticModeUnlocked = 2;  // no unlock notices on the way out
    walkedItAll();
  }
  // The story at its very end, the choice pending.
  static void walkedItAll() {
    // Lyssa and the stranger start at 2. A Normal restart must move them to 1 and 3, and any
    // Inferno restart must leave them at 0 and 2.
    playerLevel = 90;
    act1Complete = act2Complete = act3Complete = act4Complete = 1;
    finalBossDefeated = 1;
    zone19Victories = 12;
    darkPathCleared = 1;
    blueSlimeDefeated = 0;
    lyssaQuestState = 2;
    strangerQuestState = 2;
    fateChoicePending = 1;
  }
  void TearDown() override {
    difficultyTier = infernoPlusOn = infernoPlusPlusOn = 0;
    dialogueDisabled = 0;
    BattlePlayTest::TearDown();
  }
  void setTier(double tier, double plus, double plusPlus) {
    difficultyTier = tier;
    infernoPlusOn = plus;
    infernoPlusPlusOn = plusPlus;
  }
  // Returns the index of the first kept screen at or after `from` whose text contains `text`, or
  // -1 when there is none.
  int screenWith(const std::string& text, int from = 0) const {
    const auto& screens = device->keptScreens();
    for (int i = from; i < static_cast<int>(screens.size()); ++i) {
      if (screens[static_cast<std::size_t>(i)].find(text) != std::string::npos) return i;
    }
    return -1;
  }
  // The rows of kept screen i.
  std::vector<std::string> rowsOf(int i) const {
    std::vector<std::string> rows;
    std::istringstream text(device->keptScreens().at(static_cast<std::size_t>(i)));
    for (std::string line; std::getline(text, line);) rows.push_back(line);
    return rows;
  }
  // Reads the character file back over a changed state.
  void reloadCharacter() {
    const std::string path = *currentCharacterFilePath();
    // Each field is set to -1 first, so any field the loader does not write shows up as -1 instead
    // of passing with its old value.
    difficultyTier = infernoPlusOn = infernoPlusPlusOn = fateChoicePending = -1;
    act1Complete = -1;
    std::ifstream file(path);
    ASSERT_TRUE(loadCharacterFile(file));
  }
};

TEST_F(EndgameTest, EachTierOffersToStayOrClimbOne) {
  // Any flag the menu for that tier never touches must still hold this value afterwards.
  constexpr double kUnwritten = 0.5;  // a value no choice writes
  struct Case {
    double tier, plus, plusPlus;
    const char* typed;
    const char* menu;
    double wantTier, wantPlus, wantPlusPlus, wantLyssa, wantStranger;
  };
  // Each row gives the starting tier flags, the word typed, the expected menu row and the expected
  // state after the choice. For example, tier 0 with "n" stays at tier 0 and moves Lyssa to 1,
  // while the same tier with "I" climbs to tier 2.
  const Case cases[] = {
      {0, kUnwritten, kUnwritten, "n",
       "  Choose Your Fate:   [N] Restart in NORMAL    [I] Restart in INFERNO", 0, kUnwritten,
       kUnwritten, 1, 3},
      {0, kUnwritten, kUnwritten, "I",
       "  Choose Your Fate:   [N] Restart in NORMAL    [I] Restart in INFERNO", 2, kUnwritten,
       kUnwritten, 0, 2},
      {2, 0, kUnwritten, "i",
       "  Choose Your Fate:   [I] Restart in INFERNO    [P] Restart in INFERNO+", 2, 0, kUnwritten,
       0, 2},
      {2, 0, kUnwritten, "P",
       "  Choose Your Fate:   [I] Restart in INFERNO    [P] Restart in INFERNO+", 2, 1, kUnwritten,
       0, 2},
      {2, 1, kUnwritten, "I",
       "  Choose Your Fate:   [I] Restart in INFERNO+   [P] Restart in INFERNO++", 2, 1, 0, 0, 2},
      {2, 1, 0, "p", "  Choose Your Fate:   [I] Restart in INFERNO+   [P] Restart in INFERNO++", 2,
       1, 1, 0, 2},
      {2, 1, 1, "P", "  Choose Your Fate:   [P] Restart in INFERNO++   [K] Sacrifice Yourself", 2,
       1, 1, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.menu) + " / " + c.typed);
    walkedItAll();
    setTier(c.tier, c.plus, c.plusPlus);
    // Only the top tier, 2 with both plus flags set, has the longer opening with the extra "will
    // this journey ever end" page.
    const bool top = c.tier == 2 && c.plus == 1 && c.plusPlus == 1;
    const int first = static_cast<int>(device->keptScreens().size());
    // The script is: keys through the opening pages (nine for the top tier, two otherwise), the
    // choice with Enter, then spare keys for the closing pages.
    const std::string script =
        std::string(top ? 9 : 2, 'k') + c.typed + "\n" + std::string(20, 'k');
    ASSERT_EQ(playBelowHub(script, showEndgameChoice), FightEnd::Hub);
    // Moving the leftover keys into a throwaway device empties the queue, so the next case starts
    // with only its own script.
    HeadlessDevice unused;  // the closing keys not needed
    device->moveKeysTo(unused);

    // Tier 2 runs open on the Eternal Guardian and tier 0 runs on the Infernal Guardian.
    const int opening = screenWith(c.tier == 2 ? "> You have defeated the Eternal Guardian."
                                               : "> You have defeated the Infernal Guardian.",
                                   first);
    ASSERT_GE(opening, first);
    EXPECT_EQ(screenWith("> ...will this journey ever end?", first) >= 0, top);
    const int menu = screenWith("Choose Your Fate", first);
    ASSERT_GE(menu, first);
    const auto rows = rowsOf(menu);
    // The menu screen ends with the fate line on row 22, a frame on row 23 and a bare prompt on
    // row 24.
    EXPECT_EQ(rows[22], c.menu);
    EXPECT_EQ(rows[23], kFrame);
    EXPECT_EQ(rows[24], ">");
    EXPECT_GE(screenWith("> Very well then. I trust that you've made the right choice.", menu), 0);

    EXPECT_EQ(difficultyTier, c.wantTier);
    EXPECT_EQ(infernoPlusOn, c.wantPlus);
    EXPECT_EQ(infernoPlusPlusOn, c.wantPlusPlus);
    EXPECT_EQ(lyssaQuestState, c.wantLyssa);
    EXPECT_EQ(strangerQuestState, c.wantStranger);
    EXPECT_EQ(blueSlimeDefeated, 1);
    EXPECT_EQ(fateChoicePending, 0);
    // The sum is zero only if all four progress flags were reset for the new run.
    EXPECT_EQ(act1Complete + act4Complete + finalBossDefeated + darkPathCleared, 0);
    EXPECT_EQ(zone19Victories, 0);
    EXPECT_EQ(playerLevel, 90);  // the hero carries everything else into the new run

    // Reloading shows that the chosen tier and the reset were written to the character file, not
    // only to memory.
    reloadCharacter();
    EXPECT_EQ(difficultyTier, c.wantTier);
    EXPECT_EQ(infernoPlusOn, c.wantPlus);
    EXPECT_EQ(infernoPlusPlusOn, c.wantPlusPlus);
    EXPECT_EQ(fateChoicePending, 0);
    EXPECT_EQ(act1Complete, 0);
  }
}

// "p" is not offered at tier 0, so the menu is drawn again. The empty line draws it once more.
// Then "   i and more" is accepted, because leading blanks are skipped and the words after the
// first are ignored. That makes three menu screens.
TEST_F(EndgameTest, AWordTheMenuDoesNotOfferShowsItAgain) {
  setTier(0, 0, 0);
  // "P" belongs to the Inferno menus; an empty line keeps the last word; then "i" with
  // blanks before it and more words after it.
  ASSERT_EQ(playBelowHub("kkp\n\n   i and more\n" + std::string(20, 'k'), showEndgameChoice),
            FightEnd::Hub);
  EXPECT_EQ(screensShowing("Choose Your Fate"), 3);
  EXPECT_EQ(difficultyTier, 2);
  EXPECT_EQ(act1Complete, 0);
}

// Only tiers 0 and 2 have menus. Tier 1 clears the pending flag but keeps the act progress and the
// tier as they were.
TEST_F(EndgameTest, ATierOutsideTheTableSkipsTheMenuAndResetsNothing) {
  setTier(1, 0, 0);
  ASSERT_EQ(playBelowHub(std::string(20, 'k'), showEndgameChoice), FightEnd::Hub);
  EXPECT_EQ(screensShowing("Choose Your Fate"), 0);
  EXPECT_EQ(fateChoicePending, 0);
  EXPECT_EQ(act1Complete, 1);
  EXPECT_EQ(difficultyTier, 1);
}

TEST_F(EndgameTest, ASoftcoreSacrificeRespawnsIntoTheNewRun) {
  setTier(2, 1, 1);
  gold = 5000;
  // Lowercase "k" picks Sacrifice. The next "k", followed by "1" and Enter, goes through the
  // respawn prompt.
  ASSERT_EQ(playBelowHub(std::string(9, 'k') + "k\nk1\n", showEndgameChoice), FightEnd::Hub);
  EXPECT_GE(screensShowing("] Respawn"), 1);
  EXPECT_EQ(gold, 0);  // the respawn's penalty
  EXPECT_EQ(difficultyTier, 2);
  EXPECT_EQ(infernoPlusOn + infernoPlusPlusOn, 2);
  EXPECT_EQ(act1Complete, 0);
  EXPECT_EQ(fateChoicePending, 0);
}

TEST_F(EndgameTest, AClassicSacrificeEndsTheCharacter) {
  // Mode code "2" is the mode this test calls Classic. In that mode the sacrifice deletes the
  // saved character file and play returns to the title.
  gameModeCode = "2";
  setTier(2, 1, 1);
  ASSERT_TRUE(saveCharacterFile());
  const std::string path = *currentCharacterFilePath();
  ASSERT_TRUE(fs::exists(path));
  EXPECT_EQ(playBelowHub(std::string(9, 'k') + "K\n" + std::string(40, 'k'), showEndgameChoice),
            FightEnd::Title);
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(EndgameTest, TheEpilogueSavesThePendingChoiceAndTheHubReopensIt) {
  // The flag is cleared first, so the test shows that the epilogue itself sets it.
  fateChoicePending = 0;
  setTier(0, 0, 0);
  // The window closes while the menu waits.
  EXPECT_EQ(playBelowHub("kkkk", runInfernalAftermath), FightEnd::KeysRanOut);
  EXPECT_GE(screensShowing("> I have no words."), 1);
  EXPECT_EQ(screensShowing("Choose Your Fate"), 1);
  EXPECT_TRUE(fs::exists(kMainSavePath));
  reloadCharacter();
  EXPECT_EQ(fateChoicePending, 1);
  EXPECT_EQ(act1Complete, 1);  // nothing reset yet

  // Loaded again, the first hub pass shows the whole choice, opening pages included.
  difficultyTier = infernoPlusOn = infernoPlusPlusOn = 0;
  const int before = static_cast<int>(device->keptScreens().size());
  ASSERT_EQ(playBelowHub("kki\n" + std::string(20, 'k'), runVisitUpkeep), FightEnd::Hub);
  EXPECT_GE(screenWith("> You have defeated the Infernal Guardian.", before), before);
  EXPECT_EQ(fateChoicePending, 0);
  EXPECT_EQ(difficultyTier, 2);
}

}  // namespace
