// The tavern played from a saved character, as a player would: load the slot, walk in,
// follow Lyssa's story to its end, run the business, use the shared stash, and meet the
// Stranger on the road for the reward.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "state/account.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/story.h"
#include "state/town.h"
#include "support/headless.h"

namespace {

int screensShowing(const GameRun& run, const std::string& text) {
  int count = 0;
  for (const auto& screen : run.screens) count += screen.find(text) != std::string::npos;
  return count;
}

TEST(TavernPlay, FromASavedCharacterThroughLyssasStoryTheBusinessAndTheStash) {
  TempDir dir;
  playGame(startupKeys(true) + newCharacterKeys(1, "Brak") + "s\n");
  ASSERT_TRUE(std::filesystem::exists("Data/savefileb_korvane.dat"));
  // The prepared save: the town open, the Stranger's syringe carried, gold and keys.
  terminalDefeated = 1;
  blueSlimeDefeated = 1;
  strangerQuestState = 1;
  syringes = 1;
  zone2Victories = 2;
  lyssaQuestState = 0;
  gold = 5000;
  silverKeys = 2;
  stashSilverKeys = 0;
  ASSERT_TRUE(saveCharacterFile());
  ASSERT_TRUE(saveMainFile());

  const std::string offer = std::string(30, 'k') + "\ns\n" + std::string(10, 'k') + "\n";
  const std::string keys = startupKeys(false) + "1\n11\n" +
                           "d\n"                  // into the tavern
                           "4\nk3\n" +            // stab Lyssa: greeting, "Stab."
                           std::string(9, 'k') +  // its three pages and the ending
                           "3\n"                  // upgrade the tavern
                           "2\n"                  // restock a beer
                           "d\nk"                 // and drink it
                           "4\n1\n1\n2\na\n"      // the stash: two keys in, one out
                           "a\n"                  // back to the hub
                           "1\nk" +
                           offer +  // the road: the Stranger's reward
                           "s\n";
  const GameRun run = playGame(keys);
  EXPECT_GE(screensShowing(run, "| TAVERN:                                           [Q] Bounty"),
            1);
  EXPECT_EQ(screensShowing(run, "> (The deed has been done. Lyssa is now deceased.)"), 1);
  EXPECT_GE(screensShowing(run, "g) [Lvl 2]"), 1);
  EXPECT_GE(screensShowing(run, "> You have drank a beer!"), 1);
  EXPECT_GE(screensShowing(run, "Shared Stash"), 1);
  EXPECT_EQ(screensShowing(run, "> I see the deed has been done."), 1);
  EXPECT_GE(screensShowing(run, "--Saved--"), 1);

  // What the files now hold.
  stashSilverKeys = -1;
  loadMainFile();
  EXPECT_EQ(stashSilverKeys, 1);
  ASSERT_TRUE(loadCharacterFile("Data/savefileb_korvane.dat"));
  EXPECT_EQ(lyssaQuestState, 1);
  EXPECT_EQ(strangerQuestState, 3);
  EXPECT_EQ(syringes, 0);
  EXPECT_EQ(tavernLevel, 2);
  EXPECT_EQ(silverKeys, 1);
  EXPECT_EQ(drunkTolerance, 4);
  EXPECT_EQ(beerStock, 0) << "the one beer bought was drunk";
}

}  // namespace
