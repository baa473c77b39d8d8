/*
 * Checks the loot and risky events and the curiosity: what each answer does to gold, HP, keys and
 * forge stock, which message and panel follow, and how the screens are laid out. The fixture gives
 * HP 1000 of 2000, level 10, a price drift of 40 and 300 gold, and the worked numbers below are
 * built from these. Each event draws the leave verb's d10 first, so steerAfterVerb passes over
 * that draw and steers only what follows.
 */
#include <gtest/gtest.h>

#include <string>

#include "explore/events/curiosity.h"
#include "explore/events/loot_events.h"
#include "explore/events/risky_encounters.h"
#include "explore_test_support.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/town.h"

namespace {

class LootRiskTest : public ExploreTest {
 protected:
  void SetUp() override {
    ExploreTest::SetUp();
    playerHp = 1000;
    playerMaxHp = 2000;
    playerLevel = 10;
    priceDrift = 40;
    gold = 300;
    silverKeys = 0;
    blacksmithStock1 = blacksmithStock2 = blacksmithStock3 = 0;
  }
  // The leave verb's d10, then the event's own draws.
  void steerAfterVerb(const std::function<bool(MinStdEngine&)>& wants) {
    steerDice([&](MinStdEngine& e) {
      uniformInt(e, 1, 10);
      return wants(e);
    });
  }
  // The failure sound is what tells a bad panel apart from the others in these tests.
  bool badPanel() const { return logged("effect GIncorrect"); }
};

TEST_F(LootRiskTest, LockedChestNeedsThreeSilverKeys) {
  silverKeys = 2;
  // With two keys the "1" is refused and the screen returns, then "2" leaves without a panel.
  keys("1\n2\n");
  EXPECT_TRUE(endsInHubJump(runLockedChestEvent));
  ASSERT_EQ(device->waits.size(), 2u) << "the first \"1\" shows the screen again";
  EXPECT_EQ(splitRows(device->waits[0])[19], " [1] Open with THREE Silver Keys. [2 left]");
  EXPECT_EQ(silverKeys, 2);
  EXPECT_FALSE(badPanel());
}

TEST_F(LootRiskTest, PilesOfGoldGainsLossesAndTheRock) {
  // "1", face 1: the engine's step plus 1000, the drift and 50 a level.
  steerAfterVerb([](MinStdEngine& e) { return uniformInt(e, 1, 2) == 1; });
  MinStdEngine copy = randomEngine;
  // The amount comes from randomEngine, not diceEngine. With drift 40 and level 10 the bonus is 40
  // + 500, so the total runs from 1540 to 4539.
  const double found = copy.next() % 3000 + 1000 + 40 + 500;
  keys("1\nx");
  EXPECT_TRUE(endsInHubJump(runPilesOfGoldEvent));
  EXPECT_EQ(eventMessage, "You find a good amount of gold!");
  EXPECT_EQ(gold, 300 + found);
  EXPECT_GE(found, 1540);
  EXPECT_LE(found, 4539);

  // "1", face 2: a bat takes 1 to 500, never below 0.
  for (int loss : {1, 300, 500}) {
    SCOPED_TRACE(loss);
    gold = 300;
    steerAfterVerb([loss](MinStdEngine& e) {
      return uniformInt(e, 1, 2) == 2 && uniformInt(e, 1, 500) == loss;
    });
    keys("1\nx");
    EXPECT_TRUE(endsInHubJump(runPilesOfGoldEvent));
    // A loss of 1 leaves 299 gold; 300 and 500 both leave 0, the second because it is clamped.
    EXPECT_EQ(gold, loss < 300 ? 300 - loss : 0);
  }

  // "2", face 2: a third of the HP.
  steerAfterVerb([](MinStdEngine& e) { return uniformInt(e, 1, 2) == 2; });
  keys("2\nx");
  EXPECT_TRUE(endsInHubJump(runPilesOfGoldEvent));
  EXPECT_EQ(eventMessage, "A rock falls on you, wounding you.");
  // HP of 1000 ends at 333.
  EXPECT_EQ(playerHp, 333);
}

TEST_F(LootRiskTest, MineReadsWithoutPromptAndLeavesOneHpBeforeItsPanel) {
  steerAfterVerb([](MinStdEngine& e) { return uniformInt(e, 1, 2) == 2; });
  double hpAtPanel = -1;
  device->onWait = [&] {
    // The panel is the second key wait, so the HP read there is what the mine left before any key
    // dismisses the panel.
    if (device->waits.size() == 2) hpAtPanel = playerHp;
  };
  keys("1\nx");
  EXPECT_TRUE(endsInHubJump(runExplosiveMineEvent));
  device->onWait = nullptr;
  const auto rows = splitRows(device->waits[0]);
  EXPECT_EQ(rows[23], kFrame);
  EXPECT_EQ(rows[24], "") << "no prompt";
  EXPECT_EQ(hpAtPanel, 1);
  EXPECT_EQ(playerHp, 1);
  EXPECT_EQ(eventMessage, "It explodes and tears you apart.");
  // No 500 ms hold before the answer is read.
  for (const auto& hold : device->holds)
    EXPECT_EQ(hold.screen.find("half-sphere"), std::string::npos);
}

TEST_F(LootRiskTest, RiskyActsAndTheirCosts) {
  struct Case {
    void (*event)();
    const char* key;
    std::function<bool(MinStdEngine&)> draws;
    double hpBefore;
    double hpAfter;
    const char* message;
  };
  const auto d100Above50 = [](MinStdEngine& e) { return uniformInt(e, 1, 100) > 50; };
  const auto coin2 = [](MinStdEngine& e) { return uniformInt(e, 1, 2) == 2; };
  // A d100 above 50, or a coin of 2, is the bad side. The stranger drops HP from 2000 to 1, and
  // the pit leaves 1 at 1. The shrine and tasting the goo take 1 to 0. The orb and jumping on the
  // goo take 7 to 3. Saying hello costs nothing.
  const Case cases[] = {
      {runUnknownStrangerEvent, "1", d100Above50, 2000, 1,
       "You punch him in the face. He stabs you in the heart."},
      {runBottomlessPitEvent, "1", d100Above50, 1, 1, "You fall gracefully into a pit of spikes."},
      {runMysteriousShrineEvent, "1", coin2, 1, 0, "You don't feel very well."},
      {runGlowingOrbEvent, "1", coin2, 7, 3, "You don't feel very well."},
      {runStickyGooEvent, "2", coin2, 7, 3, "You jump on the goo and get stuck. It hurts."},
      {runStickyGooEvent, "3", coin2, 1, 0, "You taste it. Your stomach hurts."},
      {runStickyGooEvent, "1", coin2, 7, 7, "You say hello to the goo. It does not reply."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    playerHp = c.hpBefore;
    steerAfterVerb(c.draws);
    keys(std::string(c.key) + "\nx");
    EXPECT_TRUE(endsInHubJump(c.event));
    EXPECT_EQ(eventMessage, c.message);
    EXPECT_EQ(playerHp, c.hpAfter);
  }
  // The pit's screen sits one row higher: its prompt is on row 24.
  device->waits.clear();
  keys("2\n");
  EXPECT_TRUE(endsInHubJump(runBottomlessPitEvent));
  const auto rows = splitRows(device->waits[0]);
  // The banner starts on row 3 or row 4, so either row may hold its first '!'.
  EXPECT_EQ(rows[3].find('!') != std::string::npos || rows[4].find('!') != std::string::npos, true);
  EXPECT_EQ(rows[23], ">");
  EXPECT_EQ(rows[16], "> (It seems like a very deep pit.)");

  // The orb's good side restocks the forge; the goo's "4" leaves.
  steerAfterVerb([](MinStdEngine& e) { return uniformInt(e, 1, 2) == 1; });
  keys("1\nx");
  EXPECT_TRUE(endsInHubJump(runGlowingOrbEvent));
  // From all zeros, a coin of 1 adds three to the forge's stock in total.
  EXPECT_EQ(blacksmithStock1 + blacksmithStock2 + blacksmithStock3, 3);
  playerHp = 50;
  keys("4\n");
  EXPECT_TRUE(endsInHubJump(runStickyGooEvent));
  EXPECT_EQ(playerHp, 50);
}

TEST_F(LootRiskTest, GladiatorStartsTheArenaFightMarkedAsAnEvent) {
  arenaRank = 5;
  silverKeys = 3;
  gladiatorEvent = 0;
  keys("1\n");
  // The fight is not finished here; both ways out are caught, and the checks concern only what the
  // event set before the fight.
  try {
    runArenaGladiatorEvent();
  } catch (const KeysExhausted&) {
    // The fight waits for its first command.
  } catch (const ReturnToTitle&) {
    // The colosseum's arena is not open in this build.
  }
  EXPECT_EQ(gladiatorEvent, 1);
  EXPECT_EQ(silverKeys, 3) << "no key is paid for the event's fight";
  EXPECT_FALSE(badPanel()) << "no panel before the fight";
}

class CuriosityTest : public LootRiskTest {
 protected:
  // The sight's d17, the coin, then the share of HP kept.
  void steerFailure(int share) {
    // The sight's d17 is drawn first, then a coin of 2 means failure, and the d3 picks the share
    // of HP kept.
    steerDice([share](MinStdEngine& e) {
      uniformInt(e, 1, 17);
      return uniformInt(e, 1, 2) == 2 && uniformInt(e, 1, 3) == share;
    });
  }
};

TEST_F(CuriosityTest, FailuresCostAShareButNeverKill) {
  struct Case {
    double from;
    int share;
    double to;
  };
  // Share n keeps HP halved n times, rounded down, but never below 1. So 1001 becomes 500, 1000
  // becomes 250 or 125, 7 becomes 1 where 7/8 would round to 0, and 1 stays at 1.
  for (const Case& c :
       {Case{1001, 1, 500}, Case{1000, 2, 250}, Case{1000, 3, 125}, Case{7, 3, 1}, Case{1, 1, 1}}) {
    SCOPED_TRACE(c.from);
    playerHp = c.from;
    steerFailure(c.share);
    // The leading blank and the trailing words are ignored, so the answer is "2".
    keys(" 2 and more\nx");
    EXPECT_TRUE(endsInHubJump(runCuriosityEvent));
    EXPECT_EQ(playerHp, c.to);
    EXPECT_TRUE(badPanel());
  }
}

TEST_F(CuriosityTest, ScreenAndWalkingAway) {
  MinStdEngine copy = diceEngine;
  // A copy of the dice engine predicts which of the 17 sights the event draws first.
  const Curiosity& sight = curiosityTable()[uniformInt(copy, 1, 17) - 1];
  // "02", "1." and an empty line are not option keys, and each shows the screen again; "4" walks
  // away, giving four waits.
  keys("02\n1.\n\n4\n");
  EXPECT_TRUE(endsInHubJump(runCuriosityEvent));
  ASSERT_EQ(device->waits.size(), 4u) << "the sight stays while the screen shows again";
  for (const std::string& screen : device->waits) {
    const auto rows = splitRows(screen);
    EXPECT_NE(rows[1].find(std::string(">> ") + sight.title + " <<"), std::string::npos);
    EXPECT_EQ(rows[17], std::string("> (") + sight.description + ")");
    EXPECT_EQ(rows[19], std::string(" [1] ") + sight.ways[0].label);
    EXPECT_EQ(rows[22], " [4] Walk Away.");
    EXPECT_EQ(rows[24], ">");
  }
  EXPECT_EQ(playerHp, 1000);
  EXPECT_TRUE(device->holds.empty()) << "no pause before the answer";
}

TEST_F(CuriosityTest, TableShape) {
  for (const Curiosity& sight : curiosityTable()) {
    SCOPED_TRACE(sight.title);
    // The added widths are the framing around each string: "> (" and ")" for the description, "
    // [n] " for a label, and the two-space indent on the panel. Each line therefore fits in 79
    // columns.
    EXPECT_LE(std::string(sight.description).size() + 5, 79u);
    for (const CuriosityWay& way : sight.ways) {
      EXPECT_LE(std::string(way.label).size() + 5, 79u);
      EXPECT_LE(std::string(way.success).size() + 2, 79u);
      EXPECT_LE(std::string(way.failure).size() + 2, 79u);
    }
  }
  // The trailing space is part of the stored text.
  EXPECT_STREQ(curiosityTable()[3].ways[0].failure, "You scream 'MILK'. It attacks you. ");
}

}  // namespace
