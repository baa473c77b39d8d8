/*
 * Tests the coin-flip events. Each event shows an options screen and reads a key. For a chosen
 * option it draws a d10 and then a 1-or-2 coin from diceEngine, shows a good or bad panel, and
 * applies the outcome; the event ends by throwing HubJump. The fixture starts every test at 1000
 * of 2000 HP, level 1, no drift, 500 gold and no pamphlets or scrap. steerCoin picks a dice state
 * that yields the wanted face. Tests feed keys through the device, inspect the screens it waited
 * on, and use onWait hooks to read state while a panel is up.
 */
#include <gtest/gtest.h>

#include <string>

#include "explore/events/coin_flip_finds.h"
#include "explore/events/path_oddities.h"
#include "explore/events/wayside_events.h"
#include "explore_test_support.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/town.h"

namespace {

class CoinFlipTest : public ExploreTest {
 protected:
  void SetUp() override {
    ExploreTest::SetUp();
    playerHp = 1000;
    playerMaxHp = 2000;
    playerLevel = 1;
    priceDrift = 0;
    gold = 500;
    pamphlets = 0;
    scrapMetal = 0;
  }
  // The leave verb's d10 comes first, then the coin.
  void steerCoin(int face) {
    // The predicate replays the event's draws on a trial engine: the d10 is drawn and ignored, and
    // only the coin must match the face.
    steerDice([face](MinStdEngine& e) {
      uniformInt(e, 1, 10);
      return uniformInt(e, 1, 2) == face;
    });
  }
  // The bad panel is recognised by the effect entry it leaves in the audio log.
  bool badPanel() const { return logged("effect GIncorrect"); }
};

// The outcomes whose effect is on HP, gold or counts alone, so no further screen follows.
TEST_F(CoinFlipTest, EachOptionsCoinGivesItsOutcomeAfterThePanel) {
  struct Case {
    void (*event)();
    const char* key;
    int face;
    const char* message;
    bool bad;
    double hpAfter;  // from 1000 HP of 2000
  };
  // hpAfter shows each effect's arithmetic from 1000 HP. 500 is a half, and 333 and 666 are a
  // third and two thirds with the fraction dropped (1000 / 1.5 = 666.7 becomes 666). 2000 is a
  // full heal and 1 sets HP to one. The same book option can do nothing on one face and halve on
  // the other.
  const Case cases[] = {
      // Path oddities.
      {runTwoPassagesEvent, "1", 2, "A bat attacks you!", true, 500},
      {runTwoPassagesEvent, "2", 2, "A rock falls on you.", true, 333},
      {runFloatingGhostEvent, "1", 1,
       "It tells you a long winded story about a glorious man named Tobrin.", false, 1000},
      {runFloatingGhostEvent, "3", 2,
       "It asks you why you're milking it, and then spits acid at you.", true, 333},
      {runFlyingPotatoEvent, "1", 1, "You eat it. Tastes like fried okra.", false, 2000},
      {runFlyingPotatoEvent, "3", 2, "It speaks: You cannot capture me.", false, 1000},
      {runStrangeSoundsEvent, "2", 2, "You whistle along with it, but feel very sick.", true, 1},
      {runTangledVinesEvent, "3", 2, "You clear the vines, finding nothing.", false, 1000},
      {runStrangeBookEvent, "1", 2, "You read the book, but get a mild headache while reading!",
       true, 666},
      {runStrangeBookEvent, "2", 1, "You step on the book.", false, 1000},
      {runStrangeBookEvent, "2", 2, "You step on the book.", true, 500},
      {runMetalPieceEvent, "3", 2, "You slice the metal. It slices you back.", true, 666},
      {runBananaEvent, "3", 1, "You smash the banana so hard that heals you!", false, 2000},
      {runBoulderEvent, "2", 2, "The boulder crumbles on your head.", true, 333},
      {runBunnyEvent, "3", 2, "While running towards the bunny, you trip and fall over.", true,
       500},
      // Wayside events.
      {runRiverEvent, "1", 2, "You have almost died of dysentry.", true, 1},
      {runRiverEvent, "3", 2, "While waiting, you have almost died of dysentry.", true, 1},
      {runGiantTurtleEvent, "1", 2, "It tramples you with it's leg..", true, 1},
      {runWallOfFireEvent, "2", 1, "You attack the fire. Nothing happens.", false, 1000},
      {runWallOfWaterEvent, "2", 2, "You attack the water and it attacks you back.", true, 1},
      {runRingingNoiseEvent, "2", 2, "You trip and fall while running towards it.", true, 500},
      {runBrokenWeaponEvent, "1", 1, "You eat it. You start choking and spit it out.", false, 500},
      {runBrokenArmorEvent, "1", 2, "You swallow it. Not the brightest idea.", true, 1},
      {runSomeRandomOnionsEvent, "1", 2, "You start boiling them, but they turn out mushy. Yuck.",
       false, 1000},
      {runSleepingManEvent, "1", 2, "He kicks you in the shin and runs off.", true, 333},
      {runCircleEvent, "1", 2, "The circle starts smiling. You suddenly don't feel very well.",
       true, 333},
      {runStrangeWomanEvent, "2", 2, "You try to stab her, but she wounds you and runs away.", true,
       500},
      // Coin-flip finds and strangers.
      {runStrangeHoboEvent, "1", 2, "You say hello. She stabs you.", true, 1},
      {runBeggarEvent, "2", 2, "The beggar leaps at you and slashes you.", true, 333},
      {runFruitEvent, "1", 1, "You eat the fruit and feel refreshed!", false, 2000},
      {runFruitEvent, "2", 2, "A huge fruit falls on your head.", true, 333},
      {runBundleOfFruitsEvent, "2", 2, "You kick the fruit. It's a durian.", true, 666},
      {runSkullEvent, "2", 2, "You eat the skull, but choke on it slightly.", true, 500},
      {runLemonEvent, "1", 2, "You jump on the lemon. You squish it.", false, 1000},
      {runCowEvent, "3", 2, "You smack the cow, and it tramples you.", true, 500},
      {runSeveredArmEvent, "2", 2, "You kick the severed arm, stubbing your toe.", true, 666},
      {runGlowingCrystalEvent, "3", 2, "You rub the crystal the wrong way. It hurts you.", true,
       500},
      {runCardEvent, "2", 2, "You smack the card. It smacks you back. Hard.", true, 1},
      {runHotSpringEvent, "2", 2, "You injure your vocal cords. A bat then defecates on you.", true,
       333},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // HP, the audio log and the recorded screens are reset per case, because each case runs a
    // whole event in the same fixture.
    playerHp = 1000;
    audioLog().clear();
    device->waits.clear();
    steerCoin(c.face);
    // The HP is read while the panel waits: every effect comes after it.
    double hpAtPanel = -1;
    // The first wait is the options screen and the second is the panel, so HP captured at the
    // second wait must still be 1000 if every effect follows the panel.
    device->onWait = [&] {
      if (device->waits.size() == 2) hpAtPanel = playerHp;
    };
    // The option key and Enter answer the screen, then x dismisses the panel; the test expects no
    // keys left over.
    keys(std::string(c.key) + "\nx");
    EXPECT_TRUE(endsInHubJump(c.event));
    device->onWait = nullptr;
    EXPECT_EQ(eventMessage, c.message);
    EXPECT_EQ(badPanel(), c.bad);
    EXPECT_EQ(playerHp, c.hpAfter);
    EXPECT_EQ(hpAtPanel, 1000) << "the panel shows before the effect";
    EXPECT_EQ(device->keysLeft(), 0u);
  }
}

TEST_F(CoinFlipTest, CutsDropTheFractionAndHaveNoFloor) {
  struct Case {
    void (*event)();
    const char* key;
    double from;
    double to;
  };
  // x 0.5 (Skull), / 1.5 (Banana), / 3 (Boulder) and HP to 1 (Card).
  const Case cases[] = {{runSkullEvent, "2", 1, 0},       {runSkullEvent, "2", 1001, 500},
                        {runBananaEvent, "2", 1, 0},      {runBananaEvent, "2", 2, 1},
                        {runBananaEvent, "2", 1001, 667}, {runBoulderEvent, "3", 2, 0},
                        {runBoulderEvent, "3", 3, 1},     {runCardEvent, "1", 0, 1}};
  // Each case forces the bad face 2. Skull: 1 x 0.5 = 0.5 gives 0, and 1001 gives 500. Banana: 2 /
  // 1.5 gives 1, and 1001 / 1.5 = 667.3 gives 667. Boulder: 2 / 3 gives 0 and 3 / 3 gives 1. The
  // card lifts 0 HP to 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    playerHp = c.from;
    steerCoin(2);
    keys(std::string(c.key) + "\nx");
    EXPECT_TRUE(endsInHubJump(c.event));
    EXPECT_EQ(playerHp, c.to);
  }
}

TEST_F(CoinFlipTest, LeaveKeysAndUnlistedKeys) {
  // A two-option event leaves on "3" and shows itself again on "4"; a three-option one
  // leaves on "4".
  keys("4\n0\n\n3\n");
  EXPECT_TRUE(endsInHubJump(runCircleEvent));
  EXPECT_EQ(device->waits.size(), 4u);
  EXPECT_EQ(playerHp, 1000);
  EXPECT_TRUE(eventMessage.empty() || eventMessage == " ");

  device->waits.clear();
  keys("4\n");
  EXPECT_TRUE(endsInHubJump(runRiverEvent));
  EXPECT_EQ(device->waits.size(), 1u);
  // A single wait means 4 left the River at once, so this is the screen as first shown, with its
  // title on row 1, the sign on row 17 and options from row 19.
  const auto rows = splitRows(device->waits[0]);
  EXPECT_EQ(rows[1], std::string(35, ' ') + ">> River <<");
  EXPECT_EQ(rows[17], "> (A sign ahead says \"Big Blue River Crossing\")");
  EXPECT_EQ(rows[19], " [1] Attempt to ford the river.");
  EXPECT_EQ(rows[21], " [3] Wait to see if conditions improve.");
  EXPECT_EQ(rows[22].substr(0, 5), " [4] ");
}

TEST_F(CoinFlipTest, ScrapMetalCountsAndGoldTheft) {
  // Two scrap metal go straight to the count, with only the good panel.
  steerCoin(1);
  keys("1\nx");
  EXPECT_TRUE(endsInHubJump(runBoulderEvent));
  EXPECT_EQ(scrapMetal, 2);
  EXPECT_EQ(device->keysLeft(), 0u);

  steerCoin(1);
  keys("3\nx");
  EXPECT_TRUE(endsInHubJump(runBrokenArmorEvent));
  EXPECT_EQ(scrapMetal, 4);

  // The bat takes 1050 to 4049 gold at level 1 with no drift, never below 0.
  for (double start : {500.0, 100000.0}) {
    SCOPED_TRACE(start);
    gold = start;
    steerCoin(2);
    // The theft comes from randomEngine, not diceEngine. A copy predicts the exact draw: next() %
    // 3000 gives 0..2999, plus 1050. From 500 gold every possible amount exceeds the purse, so
    // gold ends at 0. From 100000 the exact amount is subtracted.
    MinStdEngine copy = randomEngine;
    const double taken = copy.next() % 3000 + 1000 + 50;
    keys("1\nx");
    EXPECT_TRUE(endsInHubJump(runFruitEvent));
    EXPECT_EQ(gold, start > taken ? start - taken : 0);
    EXPECT_TRUE(badPanel());
  }
}

TEST_F(CoinFlipTest, TheBeggarWantsAPamphletForHisGift) {
  // Without a pamphlet the gift shows the screen again.
  keys("1\n3\n");
  // Choosing the gift with no pamphlet only redraws the screen, and 3 then leaves. That gives two
  // waits, and neither the pamphlet count nor premiumDrop changes.
  EXPECT_TRUE(endsInHubJump(runBeggarEvent));
  ASSERT_EQ(device->waits.size(), 2u);
  const auto rows = splitRows(device->waits[0]);
  EXPECT_EQ(rows[1], std::string(34, ' ') + ">> Beggar <<");
  EXPECT_EQ(rows[19], " [1] Give pamphlet. [0 left]");
  EXPECT_EQ(rows[20], " [2] Attack the beggar.");
  EXPECT_EQ(pamphlets, 0);
  EXPECT_EQ(premiumDrop, 0);
}

TEST_F(CoinFlipTest, APamphletAlwaysBuysAPremiumItem) {
  for (int face : {1, 2}) {
    SCOPED_TRACE(face);
    pamphlets = 1;
    premiumDrop = 0;
    device->waits.clear();
    steerCoin(face);
    // The pamphlet must be spent by the time the panel (wait 2) shows, while premiumDrop is raised
    // only after it and is seen at wait 3.
    double pamphletsAtPanel = -1, premiumAtPanel = -1, premiumAfter = -1;
    device->onWait = [&] {
      if (device->waits.size() == 2) {
        pamphletsAtPanel = pamphlets;
        premiumAtPanel = premiumDrop;
      }
      // The third wait is the item offer, which follows the panel.
      if (device->waits.size() == 3) premiumAfter = premiumDrop;
    };
    keys("1\nx");
    // The offer's wait runs out of keys, so KeysExhausted ends the run. HubJump is accepted as
    // well, so either ending lets the checks below run.
    try {
      runBeggarEvent();
    } catch (const KeysExhausted&) {
      // The item's offer waits for an answer.
    } catch (const HubJump&) {
    }
    device->onWait = nullptr;
    EXPECT_EQ(pamphletsAtPanel, 0);
    EXPECT_EQ(premiumAtPanel, 0) << "set after the panel";
    EXPECT_EQ(premiumAfter, 1);
    EXPECT_EQ(eventMessage, face == 1 ? "The beggar thanks you and hands you a premium charm!"
                                      : "The beggar thanks you and hands you a premium armor!");
  }
}

}  // namespace
