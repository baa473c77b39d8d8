/*
 * Turns a freshly set-up enemy's raw HP, attack and rewards into fight values in a fixed order:
 * rewards cut to three quarters, the INFERNO boosts with their plus tiers, one Monster Power row,
 * then the stat factor on HP and attack only. Results overwrite the base globals, so a second call
 * would scale twice.
 */
#include "enemies/enemy_scaling.h"

#include <iterator>

#include "enemies/current_enemy.h"
#include "runtime/delays.h"
#include "state/battle_state.h"
#include "state/conversions.h"
#include "state/story.h"

namespace {

struct MonsterPowerRow {
  double gold;
  double experience;
  double attack;
  double hp;
};

// Monster Power levels 1 to 5; 0 (or anything else) scales nothing.
constexpr MonsterPowerRow kMonsterPower[] = {
    {1.25, 1.35, 1.34, 1.25}, {1.5, 1.7, 1.7, 1.63},   {1.8, 2.1, 2.06, 2.13},
    {2.2, 2.6, 2.44, 2.79},   {2.65, 3.15, 2.83, 3.7},
};
static_assert(std::size(kMonsterPower) == 5);

// Fields run gold, experience, hp, attack, unlike MonsterPowerRow, so {2, 2, 2, 5} multiplies
// attack by 5.
struct PlusTier {
  double gold;
  double experience;
  double hp;
  double attack;
};
constexpr PlusTier kInfernoPlus{2, 2, 2, 5};
constexpr PlusTier kInfernoPlusPlus{3, 3, 3, 13};

}  // namespace

void scaleEnemyStats() {
  double hp = enemyBaseHp;
  double attack = enemyBaseAttack;
  double gold = truncated(enemyGoldReward * 0.75);
  double experience = truncated(enemyXpReward * 0.75);

  if (difficultyTier == 2 && extraScalingOff == 0) {
    gold = gold + truncated(gold * 2.1);
    experience = experience + truncated(experience * 8.1);
    hp = hp + truncated(hp + 75000.1);
    attack = attack + truncated(3 * attack + 1500);
    if (infernoPlusOn == 1 && difficultyScalingOff == 0) {
      const PlusTier& tier = infernoPlusPlusOn == 1 ? kInfernoPlusPlus : kInfernoPlus;
      gold *= tier.gold;
      experience *= tier.experience;
      hp *= tier.hp;
      attack *= tier.attack;
    }
  }

  // At most one level matches; level 2 turns gold 100 into 150 and HP 1000 into 1630.
  for (int level = 1; level <= 5; ++level) {
    if (monsterPowerLevel != level) continue;
    const MonsterPowerRow& row = kMonsterPower[level - 1];
    gold *= row.gold;
    experience *= row.experience;
    attack *= row.attack;
    hp *= row.hp;
  }

  hp *= enemyStatFactor;
  attack *= enemyStatFactor;

  enemyBaseHp = enemyMaxHp = enemyHp = hp;
  enemyBaseAttack = enemyAttack = attack;
  enemyGoldReward = gold;
  enemyXpReward = experience;
}
