// Lyssa's story at the tavern: the Rose, the Stranger's contract on her life (stabbing or
// warning her) and what each path writes, and the Stranger's own pages on the road.
#include "story/barkeep_plot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/audio.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/resets.h"
#include "state/story.h"
#include "state/town.h"
#include "story/stranger_contract.h"
#include "support/location_test.h"
#include "town/location_screens.h"

namespace {

// The character file this class's saves write; stateOnDisk loads it to see what was stored.
const char* const kCharacterFile = "Data/savefileb_korvane.dat";
// Enough keys for any item offer's pages, then "s" to salvage.
const std::string kOfferKeys = std::string(30, 'k') + "\ns\n" + std::string(10, 'k');

// Each story test starts with Lyssa's quest untouched, the Stranger's contract at step 1, one
// syringe carried, full HP and no battle or location flags left over.
class LyssaStory : public LocationTest {
 protected:
  void SetUp() override {
    LocationTest::SetUp();
    seedAllEngines(31);
    playerHp = 100;
    lyssaQuestState = 0;
    strangerQuestState = 1;
    syringes = 1;
    slotJustLoaded = 1;
    resetBattleState();  // no location flag left from an earlier test in this process
  }
  // Runs the tavern screen with the scripted keys; the result is whatever playLocation returns.
  bool play(const std::string& script) { return playLocation(showTavern, script); }
  // Counts kept screens that contain the text at least once, not the total number of matches.
  int keptScreensShowing(const std::string& text) const {
    int count = 0;
    for (const std::string& screen : device->keptScreens()) {
      count += screen.find(text) != std::string::npos;
    }
    return count;
  }
  // The quest's state as the character file holds it: (lyssa, stranger, syringes).
  std::string stateOnDisk() {
    // Loading overwrites these globals, so their in-memory values are kept here and restored
    // afterwards. A test can then compare disk and memory without disturbing its state.
    const double lyssa = lyssaQuestState, stranger = strangerQuestState, held = syringes;
    EXPECT_TRUE(loadCharacterFile(kCharacterFile));
    std::string text = std::to_string(static_cast<int>(lyssaQuestState)) + " " +
                       std::to_string(static_cast<int>(strangerQuestState)) + " " +
                       std::to_string(static_cast<int>(syringes));
    lyssaQuestState = lyssa;
    strangerQuestState = stranger;
    syringes = held;
    return text;
  }
};

// Both scenes have four options whose labels carry the digits 1 to 4 at index 2. The fourth
// warning option repeats pages 3 to 7 of the first option as its pages 6 to 10. Only the syringe
// scene has an ending, and every page line fits in 79 columns.
TEST(BarkeepScenes, EveryOptionHasItsPagesAndEveryLineFits) {
  const std::size_t syringePages[] = {2, 5, 3, 2};
  const std::size_t warningPages[] = {7, 8, 5, 10};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(lyssaSyringeScene.options[i].pages.size(), syringePages[i]) << i;
    EXPECT_EQ(lyssaWarningScene.options[i].pages.size(), warningPages[i]) << i;
    EXPECT_EQ(lyssaSyringeScene.options[i].label[2], '1' + static_cast<int>(i));
    EXPECT_EQ(lyssaWarningScene.options[i].label[2], '1' + static_cast<int>(i));
  }
  EXPECT_EQ(lyssaSyringeScene.ending.size(), 6u);
  EXPECT_TRUE(lyssaWarningScene.ending.empty());
  const auto inform = lyssaWarningScene.options[0].pages;
  const auto nonsense = lyssaWarningScene.options[3].pages;
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_STREQ(nonsense[5 + i].line, inform[2 + i].line) << i;
  }
  for (const BarkeepScene* scene : {&lyssaSyringeScene, &lyssaWarningScene}) {
    for (const SceneOption& option : scene->options) {
      for (const ScenePage& page : option.pages) EXPECT_LE(std::string(page.line).size(), 79u);
    }
  }
}

// Before the choice, the two rows after the fifth below the tavern header offer the stab and the
// warning. Afterwards, the file holds 1 2 0, patrons have been re-rolled, and the fourth tavern
// entry becomes the Shared Stash.
TEST_F(LyssaStory, StabbingHerSavesFirstThenPlaysTheSceneAndHandsOverTheBar) {
  play("");
  EXPECT_EQ(row(rowStarting("| TAVERN:") + 5), " [4] Stab Lyssa");
  EXPECT_EQ(row(rowStarting("| TAVERN:") + 6), " [5] Warn Lyssa");

  // The greeting, the choice page refused three times, "Lunge", then its five pages and
  // the six of the ending.
  play("4\nk12\na\n\n2 more\n" + std::string(11, 'k'));
  EXPECT_EQ(keptScreensShowing("> Hello there kind sir or madam!"), 1);
  EXPECT_EQ(keptScreensShowing("> (Hmm...)"), 4) << "shown again, without the greeting";
  EXPECT_EQ(keptScreensShowing("> (Lyssa tries to flee...)"), 1);
  EXPECT_EQ(keptScreensShowing("> (Lyssa's eyes widen in shock as she slumps over.)"), 1);
  EXPECT_EQ(keptScreensShowing(" [3] Stab."), 4);
  EXPECT_EQ(lyssaQuestState, 1);
  EXPECT_EQ(strangerQuestState, 2);
  EXPECT_EQ(syringes, 0);
  EXPECT_GT(patronsWaiting, 0) << "the business re-rolled";
  EXPECT_EQ(stateOnDisk(), "1 2 0");
  EXPECT_EQ(row(rowStarting("| TAVERN:") + 5), " [4] Shared Stash") << "the player runs it";
}

// Closing the window mid-scene still leaves 1 2 0 in the file, because the state is written before
// the scene plays.
TEST_F(LyssaStory, ClosingDuringTheSyringeSceneDoesNotOfferItAgain) {
  ASSERT_TRUE(saveCharacterFile());
  play("4\nk3\nk");  // the keys run out in the middle of the scene
  EXPECT_EQ(stateOnDisk(), "1 2 0");
}

// With no patrons waiting, the warning path gives the trinket and moves the contract to step 3
// without using the syringe. The offer keys take the charm and salvage it.
TEST_F(LyssaStory, WarningHerWithNoPatronsGivesTheTrinketAndTheBar) {
  patronsWaiting = 0;
  ASSERT_TRUE(saveCharacterFile());
  play("5\nk4\n" + std::string(10, 'k') + kOfferKeys + "\n");
  EXPECT_EQ(
      keptScreensShowing("> (Finally, after many hours of word games and double entendres...)"), 1);
  EXPECT_EQ(keptScreensShowing("> (She has left behind a trinket.)"), 1);
  EXPECT_EQ(lyssaQuestState, 1);
  EXPECT_EQ(strangerQuestState, 3);
  EXPECT_EQ(syringes, 1) << "the syringe stays";
  EXPECT_EQ(stateOnDisk(), "1 3 1") << "written with the charm";
  EXPECT_EQ(inTavern, 1);
  EXPECT_EQ(row(rowStarting("| TAVERN:") + 5), " [4] Shared Stash");
}

// Closing before the warning finishes writes nothing, so the file still holds 0 1 1.
TEST_F(LyssaStory, ClosingDuringTheWarningKeepsTheCharmToCome) {
  ASSERT_TRUE(saveCharacterFile());
  play("5\nk2\nkkk");  // the keys run out on the fourth page of "Lie to her"
  EXPECT_EQ(keptScreensShowing("> LYSSA: Really? Hmm..."), 1);
  EXPECT_EQ(stateOnDisk(), "0 1 1") << "nothing written: she can be warned again";
}

// The Rose is offered only when exactly one is held. With two, key 3 does nothing and its row
// stays blank. Giving a single rose moves its quest to 2, uses the rose and plays the quest-done
// effect.
TEST_F(LyssaStory, TheRoseNeedsExactlyOneAndEarnsACharm) {
  strangerQuestState = 0;
  roseQuestState = 1;
  roses = 2;
  play("3\n");
  EXPECT_EQ(roseQuestState, 1);
  EXPECT_EQ(row(rowStarting("| TAVERN:") + 4), "");

  roses = 1;
  play("");
  EXPECT_EQ(row(rowStarting("| TAVERN:") + 4), " [3] Give Rose");
  EXPECT_EQ(row(rowStarting("| TAVERN:") + 5), "") << "ten blanks, no contract";
  play("3\nk" + kOfferKeys + "\n");
  EXPECT_EQ(keptScreensShowing("> Oh my! How thoughtful of you! Here, have this..."), 1);
  EXPECT_EQ(keptScreensShowing("                                Lyssa, The Barkeep"), 1);
  EXPECT_EQ(roseQuestState, 2);
  EXPECT_EQ(roses, 0);
  EXPECT_EQ(effects("GIQuestDone"), 1);
  EXPECT_EQ(lyssaQuestState, 0) << "she keeps the bar";
}

// Same story state, but each test enters through runStrangerContract instead of the tavern.
class StrangerContract : public LyssaStory {
 protected:
  bool meet(const std::string& script) { return playLocation(runStrangerContract, script); }
};

// The briefing is written before its first page. Closing at once still leaves 0 1 1 (contract
// taken, syringe given) on disk.
TEST_F(StrangerContract, TheBriefingIsSavedBeforeItsPages) {
  strangerQuestState = 0;
  syringes = 0;
  lyssaQuestState = 0;
  EXPECT_FALSE(meet(""));  // the window closes on the first page
  EXPECT_EQ(stateOnDisk(), "0 1 1");
  EXPECT_EQ(row(1), std::string(33, ' ') + ">> Stranger <<");

  strangerQuestState = 0;
  EXPECT_TRUE(meet("kkk")) << "the briefing ends in the hub";
  EXPECT_EQ(keptScreensShowing("> Take this syringe into the Tavern and dispose of her."), 1);
  EXPECT_EQ(keptScreensShowing("> Report back to me after the deed. You will be rewarded"), 1);
}

// While the syringe is carried at step 1, meeting the Stranger draws no new screen and leaves the
// step as it is.
TEST_F(StrangerContract, WhileTheSyringeIsCarriedTheStepGoesOn) {
  const std::size_t screens = device->keptScreens().size();
  EXPECT_FALSE(meet(""));
  EXPECT_EQ(device->keptScreens().size(), screens);
  EXPECT_EQ(strangerQuestState, 1);
}

// Closing on the reward page writes nothing. Only finishing the charm's offer writes step 3 and
// plays the quest-done effect.
TEST_F(StrangerContract, TheRewardIsWrittenOnlyWithItsCharm) {
  lyssaQuestState = 1;
  strangerQuestState = 2;
  syringes = 0;
  ASSERT_TRUE(saveCharacterFile());
  EXPECT_FALSE(meet(""));  // closed on the reward page
  EXPECT_EQ(keptScreensShowing("> I see the deed has been done."), 1);
  EXPECT_EQ(stateOnDisk(), "1 2 0") << "the reward is still owed";

  strangerQuestState = 2;
  audioLog().clear();
  EXPECT_TRUE(meet("k" + kOfferKeys))
      << "the charm's offer ends in the hub" << device->keptScreens().back();
  EXPECT_EQ(strangerQuestState, 3);
  EXPECT_EQ(stateOnDisk(), "1 3 0");
  EXPECT_EQ(effects("GIQuestDone"), 1);
}

// The art fills rows 3 to 7 only, each at most 69 columns wide. Row 5 starts one column right of
// row 6.
TEST_F(StrangerContract, TheSwordLiesFlatBetweenItsBlankRows) {
  runConsoleCommand("CLS");
  drawStrangerSwordArt();
  for (int y = 0; y < 12; ++y) {
    const bool drawn = y >= 3 && y <= 7;
    EXPECT_EQ(row(y).empty(), !drawn) << y;
    EXPECT_LE(row(y).size(), 69u) << y;
  }
  EXPECT_EQ(row(5).find_first_not_of(' '), row(6).find_first_not_of(' ') + 1)
      << "the point is at the left";
}

}  // namespace
