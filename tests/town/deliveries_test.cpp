/*
 * Tests the blacksmith's delivery quest: how a request is rolled, what activating it shows,
 * handing in too few or enough goods, the other rewards that close an open delivery, and the gift
 * and decline lines. The delivery is held in globals: the active flag, the counter, the item and
 * the amount. The menu row, the hand-in and the closing rewards all read and change them. Each
 * test starts from seed 9 with empty stock and no open delivery. play records where its screens
 * begin, so keptScreensShowing counts only that run's screens.
 */
#include "town/deliveries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "activities/keystone_music.h"
#include "activities/keystone_portals.h"
#include "progression/factions.h"
#include "runtime/audio.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/town.h"
#include "story/blacksmith_gift_line.h"
#include "story/blacksmith_remarks.h"
#include "support/location_test.h"
#include "town/location_screens.h"

namespace {

// Each request line opens with exactly one of these phrases.
const char* const kOpenings[] = {"> I'm currently in need of ", "> I'm looking for ",
                                 "> I'm in search of ", "> I'm needing ",
                                 "> I've been looking for "};

class DeliveryTest : public LocationTest {
 protected:
  void SetUp() override {
    LocationTest::SetUp();
    seedAllEngines(9);
    slotJustLoaded = 1;
    blacksmithStock1 = blacksmithStock2 = blacksmithStock3 = 0;
    blacksmithQuestActive = 0;
    blacksmithQuestCounter = 1;
  }
  bool play(const std::string& script) {
    // Later counts start from this index, so screens from earlier runs in the same test are not
    // counted.
    firstKept = device->keptScreens().size();
    return playLocation(showBlacksmith, script);
  }
  int keptScreensShowing(const std::string& text) const {
    int count = 0;
    const auto& kept = device->keptScreens();
    for (std::size_t i = firstKept; i < kept.size(); ++i) {
      count += kept[i].find(text) != std::string::npos;
    }
    return count;
  }
  bool characterFileWritten() const {
    // No path and a path with no file on disk both count as not written.
    const auto path = currentCharacterFilePath();
    return path.has_value() && std::filesystem::exists(*path);
  }
  std::size_t firstKept = 0;
};

TEST_F(DeliveryTest, ARequestAsksForOneToFourKeysTwoDiamondsOrOneRareMetal) {
  const std::map<std::string, double> most = {
      {"Silver Key", 4}, {"Diamond", 2}, {"Mithril", 1}, {"Palladium", 1}};
  std::map<std::string, std::map<double, int>> seen;
  // 400 rolls from seed 9; each must open a delivery of a known item, with an amount from 1 up to
  // that item's limit.
  for (int i = 0; i < 400; ++i) {
    blacksmithQuestActive = 0;
    rollBlacksmithQuestMaterial();
    EXPECT_EQ(blacksmithQuestActive, 1);
    ASSERT_TRUE(most.count(blacksmithQuestItem)) << blacksmithQuestItem;
    EXPECT_GE(blacksmithQuestAmount, 1);
    EXPECT_LE(blacksmithQuestAmount, most.at(blacksmithQuestItem));
    ++seen[blacksmithQuestItem][blacksmithQuestAmount];
  }
  // All four items appear, with every amount up to the limit: four key counts and two diamond
  // counts.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen["Silver Key"].size(), 4u);
  EXPECT_EQ(seen["Diamond"].size(), 2u);
  // An open delivery is never re-rolled.
  const std::string item = blacksmithQuestItem;
  const double amount = blacksmithQuestAmount;
  // With the delivery still active, further rolls leave the item and amount as they were.
  for (int i = 0; i < 20; ++i) rollBlacksmithQuestMaterial();
  EXPECT_EQ(blacksmithQuestItem, item);
  EXPECT_EQ(blacksmithQuestAmount, amount);
}

TEST_F(DeliveryTest, WithNothingOfferedTheMissionKeyDoesNothingSilently) {
  // Counter 1 offers nothing, so 5 opens no delivery, plays no effect and the forge is drawn
  // again.
  play("5\n");
  EXPECT_EQ(blacksmithQuestActive, 0);
  EXPECT_EQ(effects("GI"), 0);
  EXPECT_GT(rowStarting("| BLACKSMITH:"), 0);
}

TEST_F(DeliveryTest, ActivatingShowsTheRequestAndItsReasonAndSavesNothing) {
  blacksmithQuestCounter = 2;
  play("5\nkk");
  EXPECT_EQ(blacksmithQuestActive, 1);
  EXPECT_EQ(blacksmithQuestCounter, 2);
  EXPECT_EQ(effects("GINewEvent"), 1);
  EXPECT_FALSE(characterFileWritten());
  // Built from the rolled amount and item, for example "2 Diamond. Please let me know if you have
  // some!"; it must follow exactly one of the openings.
  const std::string asked = std::to_string(static_cast<int>(blacksmithQuestAmount)) + " " +
                            blacksmithQuestItem + ". Please let me know if you have some!";
  int openings = 0;
  for (const char* opening : kOpenings) openings += keptScreensShowing(opening + asked);
  EXPECT_EQ(openings, 1) << asked;
  // The speaker's name row appears on two of this run's screens.
  EXPECT_EQ(keptScreensShowing("                                   Blacksmith"), 2);
  const char* const reasons[] = {
      "> It's for a project that I'm working on out back.",
      "> I've been trying to build a shack in the yard.",
      "> My wife had been looking for one.",
      "> I've tried looking everywhere around here!",
      "> I would go and get it myself, but I'm stuck here.",
      "> I don't like to go outside much, so I'm stuck here.",
      "> It's so hard finding those these days.",
      "> Those are so hard to find for a homebody like myself.",
      "> It's for Gladius' birthday. Shh, don't tell him!",
      "> I honestly haven't been able to find one for ages!",
  };
  int reasonsShown = 0;
  for (const char* reason : reasons) reasonsShown += keptScreensShowing(reason);
  // Exactly one of the ten reasons is shown.
  EXPECT_EQ(reasonsShown, 1);
  // The forge row now asks for the goods.
  const int y = rowStarting(" [5] Complete Quest: [Give ");
  ASSERT_GT(y, 0);
  EXPECT_EQ(row(y), " [5] Complete Quest: [Give " +
                        std::to_string(static_cast<int>(blacksmithQuestAmount)) + " " +
                        blacksmithQuestItem + "]");
}

TEST_F(DeliveryTest, HandingInTooFewChangesNothing) {
  blacksmithQuestActive = 1;
  blacksmithQuestCounter = 2;
  blacksmithQuestItem = "Diamond";
  blacksmithQuestAmount = 2;
  diamonds = 1;
  // One diamond of the two asked for: GINo plays, nothing is taken, the delivery stays open and
  // nothing is saved.
  play("5\n");
  EXPECT_EQ(effects("GINo"), 1);
  EXPECT_EQ(diamonds, 1);
  EXPECT_EQ(blacksmithQuestActive, 1);
  EXPECT_FALSE(characterFileWritten());
}

TEST_F(DeliveryTest, HandingInTakesTheGoodsThanksAndRewardsThenClosesTheDelivery) {
  blacksmithQuestActive = 1;
  blacksmithQuestCounter = 2;
  blacksmithQuestItem = "Silver Key";
  blacksmithQuestAmount = 4;
  silverKeys = 4;
  std::string script = "5\n";
  // Thirty s words answer however many reward prompts follow the hand-in.
  for (int i = 0; i < 30; ++i) script += "s\n";
  play(script);
  EXPECT_EQ(silverKeys, 0);
  EXPECT_EQ(blacksmithQuestActive, 0);
  // The counter is back to 1, so the menu offers no mission afterwards.
  EXPECT_EQ(blacksmithQuestCounter, 1);
  EXPECT_EQ(premiumDrop, 0) << "the premium reward has been rolled";
  EXPECT_TRUE(characterFileWritten());
  EXPECT_EQ(effects("GIQuestDone"), 1);
  EXPECT_EQ(keptScreensShowing("> Thank you for bringing me 4 Silver Key!"), 1);
  EXPECT_EQ(keptScreensShowing("> Take some of these items for yourself, it's the least I can do."),
            1);
  EXPECT_GE(effects("GIItemGet"), 4) << "one material a unit, before the reward";
  // Back at the forge, with nothing left on offer.
  EXPECT_EQ(inBlacksmith, 1);
  EXPECT_GT(rowStarting(" [5] -No Active Missions-"), 0);
}

TEST_F(DeliveryTest, AMilestoneOrAKeystoneChestRewardClosesAnOpenDelivery) {
  // Each reward, played with an open delivery whose goods are in the pack; the premium item
  // is salvaged. A chest gives its item for one word in three, so the seed picks a win.
  const struct {
    const char* name;
    void (*screen)();
    const char* words;
    const char* reward;
  } rewards[] = {
      {"faction milestone",
       [] {
         // A standing of 3 with milestone 1 cleared lets grantFactionMilestones give its reward.
         factionStanding = 3;
         grantFactionMilestones();
       },
       "", "  Faction Milestone Reached: You have been rewarded by your faction!"},
      {"keystone chest",
       [] {
         pickKeystoneMusic();
         showKeystonePortals();
       },
       "77\n", "  Chest Opened: Soul Shard and Item found!"},
  };
  for (const auto& r : rewards) {
    SCOPED_TRACE(r.name);
    bool rewarded = false;
    // Seeds 1 to 30 are tried until the reward line appears; each try resets the delivery, the
    // diamond, the milestone and one chest key.
    for (std::uint64_t seed = 1; seed <= 30 && !rewarded; ++seed) {
      blacksmithQuestActive = 1;
      blacksmithQuestCounter = 2;
      blacksmithQuestItem = "Diamond";
      blacksmithQuestAmount = 1;
      diamonds = 1;
      factionMilestone1 = 0;
      keystoneChestKeys = 1;
      seedAllEngines(seed);
      firstKept = device->keptScreens().size();
      std::string script = r.words;
      for (int i = 0; i < 30; ++i) script += "s\n";
      playLocation(r.screen, script);
      rewarded = keptScreensShowing(r.reward) > 0;
    }
    ASSERT_TRUE(rewarded);
    // The reward closed the delivery although its goods were never handed in.
    EXPECT_EQ(blacksmithQuestActive, 0);
    EXPECT_EQ(blacksmithQuestCounter, 1);
    // At the forge the hand-in is gone and nothing is on offer.
    play("");
    EXPECT_GT(rowStarting(" [5] -No Active Missions-"), 0);
    EXPECT_EQ(rowStarting(" [5] Complete Quest"), -1);
    EXPECT_EQ(diamonds, 1) << "the goods stay with the player";
  }
}

TEST_F(DeliveryTest, GiftAndDeclineLinesFollowTheirDice) {
  const char* const gifts[] = {
      "Here, take this weapon for your troubles.",
      "Not sure if this one will be of any help.",
      "Take this, I sharpened this one myself!",
      "Here's a weapon for your troubles.",
      "Thanks for the scrap metal! Here, take this.",
      "Please, take this weapon, it's the least I can do.",
      "I hope this weapon tickles your fancy.",
      "Take this weapon as a token of my appreciation.",
      "Why thank you! Please, help yourself to this.",
      "I can never get enough scrap metal! Take this.",
  };
  // Faces 1 to 10 select the gift lines in order.
  for (int face = 1; face <= 10; ++face) EXPECT_STREQ(blacksmithGiftLine(face), gifts[face - 1]);
  EXPECT_STREQ(weaponDeclinedLine(1), "Back in the smelter it goes then.");
  EXPECT_STREQ(weaponDeclinedLine(11), "I'll have to bring this one to my dear Mabel.");
  EXPECT_STREQ(weaponDeclinedLine(20), "Watch me swallow this weapon whole!");
  // A face past 20 gives no line.
  EXPECT_STREQ(weaponDeclinedLine(21), "");

  std::map<int, int> declineFaces;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    // Each seed is scaled by a fixed factor, giving each of the 40 runs its own dice.
    seedAllEngines(seed * 69621u);
    // lastRoll is set to 77 first, so the check below shows the decline line's roll goes to
    // lastRoll2 and leaves lastRoll alone.
    lastRoll = 77;
    firstKept = device->keptScreens().size();
    keys("k");
    printWeaponDeclinedLine();
    EXPECT_EQ(lastRoll, 77) << "the decline roll keeps to the second die";
    const int face = static_cast<int>(lastRoll2);
    ++declineFaces[face];
    // The line shown must be the one the rolled face names.
    EXPECT_EQ(keptScreensShowing(std::string("> ") + weaponDeclinedLine(face)), 1);
    // The page's line is the only one between its frame rows.
    const int y = rowStarting("> ");
    ASSERT_GT(y, 0);
    EXPECT_EQ(row(y - 1), "+" + std::string(77, '-') + "+");
    EXPECT_EQ(row(y + 1), "+" + std::string(77, '-') + "+");

    firstKept = device->keptScreens().size();
    keys("k");
    printBlacksmithGiftLine();
    // The gift line follows lastRoll: face n shows gifts[n - 1].
    EXPECT_EQ(keptScreensShowing(std::string("> ") + gifts[static_cast<int>(lastRoll) - 1]), 1);
  }
  EXPECT_GT(declineFaces.size(), 10u) << "the decline page no longer shows one line only";
}

}  // namespace
