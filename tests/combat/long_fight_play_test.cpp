#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "combat/battle.h"
#include "combat/battle_play_support.h"
#include "combat/combat_state.h"
#include "combat/player_battle_state.h"
#include "enemies/current_enemy.h"
#include "runtime/delays.h"
#include "state/battle_state.h"

namespace {

// Records how deep the stack stands at every key wait.
class DepthProbe : public HeadlessDevice {
 public:
  KeyEvent waitKey(bool flush) override {
    volatile char mark = 0;
    const auto here = reinterpret_cast<std::uintptr_t>(&mark);
    lowest = lowest == 0 ? here : std::min(lowest, here);
    highest = std::max(highest, here);
    return HeadlessDevice::waitKey(flush);
  }
  std::uintptr_t lowest = 0;
  std::uintptr_t highest = 0;
};

// A warlord no hit can fell, whose attack compounds every pass three ways.
void startCompoundingFight() {
  enemyName = "Goblin Warlord";
  monsterKind = "Human";
  enemyMaxHp = enemyHp = 2e9;
  enemyAttack = 40;
  enemyAffix1 = "<INSIDIOUS+> ";
  enemyAffix2 = "<MASOCHIST> ";
  enemyAffix3 = "<CHAMPION+> ";
  zoneId = 1;
  runBattle(BattleOpening::PlayerFirst);
}

void (*const kCompoundingFight)() = startCompoundingFight;

using LongFight = BattlePlayTest;

TEST_F(LongFight, CompoundingAffixesStaySaneAndTheStackFlat) {
  terminal.close();
  auto owned = std::make_unique<DepthProbe>();
  DepthProbe* probe = owned.get();
  device = probe;
  terminal.open(std::move(owned), "test");
  device->keepScreens();
  seedAllEngines(20261213);
  vitality *= 1000;  // a long life, so the compounding runs far
  recomputeMaxHp();
  playerHp = playerMaxHp;
  std::string keys = " ";
  for (int turn = 0; turn < 1500; ++turn)
    keys += "1\n2\n3\n4\n"[2 * (turn % 4)] + std::string("\n");
  const FightEnd end = playBelowHub(keys, kCompoundingFight);
  SCOPED_TRACE(static_cast<int>(end));

  constexpr double kLargest = std::numeric_limits<std::int32_t>::max();
  EXPECT_GT(turnNumber, 150);
  EXPECT_TRUE(std::isfinite(enemyAttack));
  EXPECT_LE(enemyAttack, kLargest);
  EXPECT_GT(enemyAttack, 40 * 2);  // it did compound
  EXPECT_LE(enemyHitDamage, 0.9 * playerMaxHp);
  for (double value : {playerHp, playerMp, rageMeter, enemyHp, enemyEnraged, comboCount}) {
    EXPECT_TRUE(std::isfinite(value));
    EXPECT_LE(std::abs(value), 1e12);
  }
  EXPECT_GE(playerHp, 0);
  EXPECT_LT(probe->highest - probe->lowest, 64u * 1024u);
}

// An enemy that only the Kraste's drain can fell: it dies inside the upkeep, which announces
// the kill and goes on to the victory once.
void startDrainFight() {
  enemyName = "Stone Toad";
  monsterKind = "Beast";
  enemyMaxHp = enemyHp = 2500;
  enemyAttack = 10;
  zoneId = 1;
  enemyXpReward = enemyGoldReward = 1;
  runBattle(BattleOpening::PlayerFirst);
}

void (*const kDrainFight)() = startDrainFight;

TEST_F(LongFight, AKrasteDrainEndsTheFightFromInsideTheUpkeep) {
  raceName = "Kraste";
  intelligence = 600;
  playerMp = playerMaxMp = 60;
  std::string keys = " ";
  for (int i = 0; i < 300; ++i) keys += "zz\n";  // wrong keys only: the drain does the work
  playBelowHub(keys, kDrainFight);
  int kills = 0;
  for (const std::string& screen : device->keptScreens()) {
    kills += screen.find("> Stone Toad has been ") != std::string::npos;
  }
  EXPECT_GE(kills, 1);
  EXPECT_EQ(defeatAnnounced, 0);  // the victory ran and the next fight's reset followed
  EXPECT_EQ(lifetimeEnemiesSlain, 1);
}

}  // namespace
