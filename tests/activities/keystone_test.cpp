#include <gtest/gtest.h>

#include <string>

#include "activities/keystone_battle.h"
#include "activities/keystone_music.h"
#include "activities/keystone_portals.h"
#include "combat/battle_play_support.h"
#include "combat/battle_victory.h"
#include "items/item_test_support.h"
#include "state/conversions.h"
#include "state/story.h"
#include "state/town.h"

namespace {

TEST(KeystoneSlots, PortalSizeFollowsTheDifficulty) {
  struct Case {
    double tier, plus;
    int low, high;
  };
  // Inferno+ doubles again only on Inferno.
  const Case cases[] = {{0, 0, 2, 6}, {0, 1, 2, 6}, {2, 0, 4, 12}, {2, 1, 8, 24}};
  for (const Case& c : cases) {
    difficultyTier = c.tier;
    infernoPlusOn = c.plus;
    int lowest = 100, highest = 0;
    for (int seed = 1; seed <= 200; ++seed) {
      seedAllEngines(static_cast<std::uint64_t>(seed));
      portal2Active = 0;
      fillPortalSlot2();
      EXPECT_EQ(portal2Active, 1);
      EXPECT_EQ(portal2Name, generatedPortalName);
      EXPECT_FALSE(portal2Name.empty());
      lowest = std::min(lowest, static_cast<int>(portal2EnemiesLeft));
      highest = std::max(highest, static_cast<int>(portal2EnemiesLeft));
    }
    EXPECT_EQ(lowest, c.low) << c.tier << " " << c.plus;
    EXPECT_EQ(highest, c.high) << c.tier << " " << c.plus;
  }
  // An open slot is left as it is.
  portal2EnemiesLeft = 3;
  portal2Name = "Kept";
  fillPortalSlot2();
  EXPECT_EQ(portal2EnemiesLeft, 3);
  EXPECT_EQ(portal2Name, "Kept");
  difficultyTier = 0;
  infernoPlusOn = 0;
}

// The boss room plays its portal animation on the terminal.
class KeystoneGuardian : public HeadlessTest {};

TEST_F(KeystoneGuardian, NumbersFromTheLevelAndTwoDice) {
  struct Case {
    double level;
    int hpDie, attackDie;
    bool bossRoom;
    double hp, attack;
  };
  const Case cases[] = {
      {1, 1, 1, false, 192, 47},    {1, 9, 10, false, 612, 42},   {7, 1, 5, false, 1347, -1},
      {100, 4, 1, false, -1, 3575}, {100, 4, 10, false, -1, 395}, {1, 1, 1, true, 960, 35},
  };
  for (const Case& c : cases) {
    resetBattleState();
    difficultyTier = 0;
    monsterPowerLevel = 0;
    enemyStatFactor = 1;
    bonusGoldPerKill = 0;
    playerLevel = c.level;
    keystoneSlot = 1;
    portal1EnemiesLeft = c.bossRoom ? 1 : 3;
    diceEngine.state = diceStateFor({{10, c.hpDie}, {10, c.attackDie}});
    setUpPortalGuardian();
    if (c.hp >= 0) {
      EXPECT_EQ(enemyMaxHp, c.hp) << c.level << " " << c.hpDie;
    }
    if (c.attack >= 0) {
      EXPECT_EQ(enemyAttack, c.attack) << c.level << " " << c.attackDie;
    }
    EXPECT_EQ(keystoneGuardianFight, c.bossRoom ? 1 : 0);
  }
  resetBattleState();
  portal1EnemiesLeft = 0;
}

TEST_F(KeystoneGuardian, RewardsAreAThirdOfTheDrawThenCutAndTripledInTheBossRoom) {
  for (const bool boss : {false, true}) {
    for (int seed = 1; seed <= 50; ++seed) {
      resetBattleState();
      playerLevel = 1;
      difficultyTier = 0;
      monsterPowerLevel = 0;
      bonusGoldPerKill = 0;
      keystoneSlot = 4;
      portal4EnemiesLeft = boss ? 1 : 2;
      seedAllEngines(static_cast<std::uint64_t>(seed));
      setUpPortalGuardian();
      const double factor = boss ? 3 : 1;
      // Before the cut: gold 335 to 501.33, experience 167.33 to 200.33.
      EXPECT_GE(enemyGoldReward, 251 * factor);
      EXPECT_LE(enemyGoldReward, 376 * factor);
      EXPECT_GE(enemyXpReward, 125 * factor);
      EXPECT_LE(enemyXpReward, 150 * factor);
    }
  }
  resetBattleState();
  portal4EnemiesLeft = 0;
}

class KeystoneMusic : public HeadlessTest {};

TEST_F(KeystoneMusic, AnEmptyTrackSaysSoAndPlaysNothing) {
  keys(" ");
  currentKeystonePath.clear();
  replayKeystoneMusic();
  bool notice = false;
  for (int y = 0; y < 25; ++y)
    notice |= row(y).find("ERROR: currentKeystonePath is null") != std::string::npos;
  EXPECT_TRUE(notice);
  EXPECT_EQ(device->keysLeft(), 0u);
  for (int draw = 0; draw < 40; ++draw) {
    pickKeystoneMusic();
    EXPECT_GE(lastRoll, 1);
    EXPECT_LE(lastRoll, 8);
    EXPECT_EQ(currentKeystonePath.rfind("Audio/21", 0) == 0 ||
                  currentKeystonePath.rfind("Audio/34", 0) == 0,
              true);
  }
}

// The portals screen of a level-1 Barbarian entered from the colosseum.
class PortalsPlay : public BattlePlayTest {
 protected:
  void SetUp() override {
    BattlePlayTest::SetUp();
    expForNextLevel = 1e9;
    pickKeystoneMusic();
  }
  void TearDown() override {
    enemyStatFactor = 1;
    BattlePlayTest::TearDown();
  }
  // The portals screen until "a" leads to the colosseum and "a" leaves it.
  FightEnd playPortals(const std::string& script) {
    return playBelowHub(script + "a\na\n", showKeystonePortals);
  }
  int rowOfSlot(int slot) const { return rowWith(" [" + std::to_string(slot) + "] "); }
  // A won keystone fight in slot 1, from its set-up through the victory screen.
  FightEnd winSlot1Fight(const std::string& script) {
    resetBattleState();
    inKeystonePortals = 1;
    keystoneSlot = 1;
    flagLastPortalEnemy();
    zoneId = fightId = 2222;
    setUpPortalGuardian();
    enemyHp = 0;
    inBattle = 1;
    enemyLevel = -1000;  // no loot drop in the way
    return playBelowHub(script, [] { runBattleVictory(); });
  }
};

TEST_F(PortalsPlay, ANewCharacterSeesFourInactivePortals) {
  EXPECT_EQ(playPortals("1\n2\n3\n4\n88\naa\n\n"), FightEnd::Hub);
  EXPECT_EQ(keystonePortalsVisited, 1);
  EXPECT_EQ(screensShowing(" [1] -Portal Inactive-"), 8);  // every word redraws
  const std::string header = "| KEYSTONE PORTALS:" + std::string(42, ' ') + "[W]hat is this?  |";
  EXPECT_GE(screensShowing(header), 1);
  EXPECT_EQ(portal1Active + portal2Active + portal3Active + portal4Active, 0);
}

TEST_F(PortalsPlay, APortalOpensIsClearedToItsBossRoomAndGivesAChest) {
  portal1KeystoneHeld = 2;
  seedAllEngines(4);
  // Open slot 1: the animation, the opened page, then back out.
  EXPECT_EQ(playPortals("1\n \n"), FightEnd::Hub);
  EXPECT_EQ(portal1Active, 1);
  EXPECT_EQ(portal1KeystoneHeld, 2);
  const double enemies = portal1EnemiesLeft;
  ASSERT_GE(enemies, 2);
  ASSERT_LE(enemies, 6);
  EXPECT_EQ(screensShowing("  Portal Opened: " + portal1Name + ", consisting of " +
                           std::to_string(static_cast<int>(enemies)) + " enemies."),
            1);
  EXPECT_GE(screensShowing(" [1] -> " + portal1Name + " [" +
                           std::to_string(static_cast<int>(enemies)) + " left]"),
            1);

  // Every win but the last comes back to the portals with one enemy fewer.
  for (double left = enemies; left > 1; --left) {
    EXPECT_EQ(winSlot1Fight(" a\na\n"), FightEnd::Hub);
    EXPECT_EQ(portal1EnemiesLeft, left - 1);
    EXPECT_EQ(playerHp, playerMaxHp);
  }
  EXPECT_GE(screensShowing(" [1] + Boss Room +"), 1);
  EXPECT_EQ(keystoneGuardiansDefeated, enemies - 1);

  // The boss room's key starts the boss fight with its music and boosted numbers.
  EXPECT_EQ(playBelowHub("1\n", showKeystonePortals), FightEnd::KeysRanOut);
  EXPECT_EQ(keystoneGuardianFight, 1);
  EXPECT_EQ(zoneId, 2222);
  EXPECT_EQ(musicChannel.currentTrack, "Audio/000_OptionalBoss.ogg");
  EXPECT_EQ(enemyMaxHp, truncated(5 * enemyBaseHp));

  // Beating the boss closes the slot and gives a chest key: the doors replace the room.
  EXPECT_EQ(winSlot1Fight(" a\na\n"), FightEnd::Hub);
  EXPECT_EQ(portal1EnemiesLeft, 0);
  EXPECT_EQ(portal1Active, 0);
  EXPECT_EQ(portal1KeystoneHeld, 1);
  EXPECT_EQ(keystoneChestKeys, 1);
  EXPECT_GE(screensShowing("[77]"), 1);
  EXPECT_GE(screensShowing(" [1] -Portal Inactive-"), 1);
}

TEST_F(PortalsPlay, AChestSpendsItsKeyForAShard) {
  keystoneChestKeys = 2;
  playerLevel = 10;
  priceDrift = 0;
  const double goldBefore = gold;
  // The chest's pages (at most four) and any item offer, answered by salvaging.
  playPortals("88\n    s\n");
  EXPECT_EQ(keystoneChestKeys, 1);
  EXPECT_EQ(soulShards, 1);
  EXPECT_EQ(screensShowing("  Chest Opened: Soul Shard"), 1);
  if (gold > goldBefore) {
    EXPECT_GE(gold - goldBefore, 1500);
    EXPECT_LT(gold - goldBefore, 4500);
  }
  // No key: the word only redraws.
  keystoneChestKeys = 0;
  playPortals("99\n");
  EXPECT_EQ(keystoneChestKeys, 0);
  EXPECT_EQ(soulShards, 1);
}

}  // namespace
