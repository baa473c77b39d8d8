/*
 * Builds an ordinary zone fight from one table row per zone, giving the stat rolls, enemy MP,
 * drop-level rule, reward bands, affix roller and two roster functions. startZoneBattle rolls the
 * raw numbers, hands them to scaleEnemyStats, then applies the bands, affixes, hint and one of the
 * two rosters before running the battle. Each startZoneNBattle only passes its zone id. The order
 * matters: the bands act on already scaled rewards, and the rosters reshape the scaled attack and
 * HP.
 */
#include "enemies/zone_battles.h"

#include <array>
#include <iterator>

#include "combat/battle.h"
#include "enemies/affixes.h"
#include "enemies/current_enemy.h"
#include "enemies/encounter_hints.h"
#include "enemies/enemy_scaling.h"
#include "enemies/zone_rosters.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/story.h"

namespace {

// A rolled value is base plus one engine step with range as its modulus, added by rollStat.
struct StatRoll {
  int base;
  int range;  // the engine step's modulus
};

enum class BandTest { None, AtLeast, AtMost, Below };

// One level band: when the test holds, both rewards are divided or multiplied.
struct Band {
  BandTest test;
  double level;
  double divisor;  // 1 when the band multiplies
  double factor;   // 1 when the band divides
};

// The None band never holds, so it fills the unused third slot of the later zones.
constexpr Band none() {
  return {BandTest::None, 0, 1, 1};
}
constexpr Band divideFrom(double level, double divisor) {
  return {BandTest::AtLeast, level, divisor, 1};
}
constexpr Band multiplyUpTo(double level, double factor) {
  return {BandTest::AtMost, level, 1, factor};
}
constexpr Band multiplyBelow(double level, double factor) {
  return {BandTest::Below, level, 1, factor};
}

// One zone's whole recipe; rows are looked up by zone, not by position, so gaps such as 5, 6 and
// 12 need no placeholder.
struct ZoneBattle {
  int zone;
  double enemyMp;         // 0: the set-up leaves the reset's MP
  double dropConstant;    // k of the item-drop bonus
  double dropLevelLimit;  // highest level that gets the drop bonus; 0: every level
  StatRoll hp;
  StatRoll attack;
  StatRoll gold;
  StatRoll experience;
  double attackHalvedBelow;   // the attack is halved below this level; 0: never
  std::array<Band, 3> bands;  // tested in order, the first that holds applies
  bool repeatTest;            // empty slots that repeat an earlier one after the roll
  void (*rollAffixes)();
  void (*ambushRoster)();
  void (*plainRoster)();
};

// clang-format off
constexpr ZoneBattle kZoneBattles[] = {
    {1, 0, 9, 5, {800, 800}, {70, 35}, {100, 150}, {25, 5}, 5,
     {divideFrom(15, 10), divideFrom(6, 3), multiplyUpTo(3, 0.5)},
     false, rollUpToOneAffix, rollZone1EmpoweredEnemy, rollZone1Enemy},
    {2, 0, 12, 10, {2000, 1200}, {75, 85}, {200, 200}, {120, 20}, 0,
     {divideFrom(20, 10), divideFrom(11, 3), multiplyUpTo(5, 2)},
     false, rollOneOrTwoAffixes, rollZone2EmpoweredEnemy, rollZone2Enemy},
    {3, 0, 16, 15, {3000, 1500}, {100, 110}, {300, 300}, {240, 20}, 0,
     {divideFrom(25, 10), divideFrom(16, 3), multiplyUpTo(10, 2)},
     true, rollEnemyAffixes, rollZone3EmpoweredEnemy, rollZone3Enemy},
    {4, 0, 21, 20, {6000, 3000}, {150, 160}, {320, 320}, {340, 20}, 0,
     {divideFrom(21, 3), multiplyUpTo(15, 2), none()},
     true, rollEnemyAffixes, rollZone4EmpoweredEnemy, rollZone4Enemy},
    {7, 60, 21, 0, {12000, 12000}, {130, 270}, {350, 350}, {520, 20}, 0,
     {divideFrom(36, 3), multiplyBelow(30, 2), none()},
     true, rollEnemyAffixes, rollZone7EmpoweredEnemy, rollZone7Enemy},
    {8, 60, 21, 0, {8000, 8000}, {240, 380}, {350, 350}, {640, 20}, 0,
     {divideFrom(41, 3), multiplyUpTo(35, 2), none()},
     true, rollEnemyAffixes, rollZone8EmpoweredEnemy, rollZone8Enemy},
    {9, 60, 21, 0, {10000, 10000}, {250, 390}, {350, 350}, {760, 20}, 0,
     {divideFrom(46, 3), multiplyUpTo(40, 2), none()},
     true, rollEnemyAffixes, rollZone9EmpoweredEnemy, rollZone9Enemy},
    {10, 60, 21, 0, {12000, 12000}, {260, 400}, {350, 350}, {880, 20}, 0,
     {divideFrom(56, 3), multiplyUpTo(45, 2), none()},
     true, rollEnemyAffixes, rollZone10EmpoweredEnemy, rollZone10Enemy},
    {11, 60, 21, 0, {14000, 14000}, {370, 510}, {375, 375}, {1000, 20}, 0,
     {divideFrom(60, 3), multiplyUpTo(56, 2), none()},
     true, rollEnemyAffixes, rollZone11EnemyA, rollZone11EnemyB},
    {13, 70, 21, 0, {20000, 20000}, {440, 560}, {400, 400}, {1120, 20}, 0,
     {divideFrom(71, 3), multiplyUpTo(65, 2), none()},
     true, rollEnemyAffixes, rollZone13EmpoweredEnemy, rollZone13Enemy},
    {14, 80, 21, 0, {30000, 20000}, {460, 580}, {410, 410}, {1240, 20}, 0,
     {divideFrom(76, 3), multiplyUpTo(70, 2), none()},
     true, rollEnemyAffixes, rollZone14EmpoweredEnemy, rollZone14Enemy},
    {15, 90, 21, 0, {40000, 20000}, {480, 600}, {420, 420}, {1360, 20}, 0,
     {divideFrom(81, 3), multiplyUpTo(75, 2), none()},
     true, rollEnemyAffixes, rollZone15EmpoweredEnemy, rollZone15Enemy},
    {16, 100, 21, 0, {50000, 20000}, {540, 660}, {430, 430}, {1480, 20}, 0,
     {divideFrom(86, 3), multiplyUpTo(80, 2), none()},
     true, rollEnemyAffixes, rollZone16EmpoweredEnemy, rollZone16Enemy},
    {17, 110, 21, 0, {60000, 20000}, {640, 760}, {440, 440}, {1600, 20}, 0,
     {divideFrom(91, 3), multiplyUpTo(85, 2), none()},
     true, rollEnemyAffixes, rollZone17EnemyA, rollZone17EnemyB},
};
// clang-format on
static_assert(std::size(kZoneBattles) == 14);

// Returns nullptr for an id without a row; applyZoneRewardBands checks for it.
const ZoneBattle* findZone(int zone) {
  for (const ZoneBattle& row : kZoneBattles) {
    if (row.zone == zone) return &row;
  }
  return nullptr;
}

bool bandHolds(const Band& band, double level) {
  switch (band.test) {
    case BandTest::None:
      return false;
    case BandTest::AtLeast:
      return level >= band.level;
    case BandTest::AtMost:
      return level <= band.level;
    // Below is strict: zone 7 at level 30 is neither doubled nor, being under 36, divided.
    case BandTest::Below:
      return level < band.level;
  }
  return false;
}

double rollStat(const StatRoll& roll) {
  return roll.base + randomMod(roll.range);
}

// Clears a slot that equals an earlier one; the third slot is tested against both others before
// the second is compared with the first.
void dropRepeatedAffixes() {
  if (enemyAffix3 == enemyAffix1) enemyAffix3.clear();
  if (enemyAffix3 == enemyAffix2) enemyAffix3.clear();
  if (enemyAffix2 == enemyAffix1) enemyAffix2.clear();
}

void startZoneBattle(int zone) {
  // Every startZoneNBattle passes an id that has a row, so the lookup is dereferenced directly.
  const ZoneBattle& z = *findZone(zone);
  const double level = playerLevel;

  zoneId = z.zone;
  // INFERNO records a tier offset by 24, so zone 7 gives 31; difficultyTier 1 leaves zoneTier as
  // it was.
  if (difficultyTier == 0) {
    zoneTier = z.zone;
  } else if (difficultyTier == 2) {
    zoneTier = z.zone + 24;
  }
  if (z.enemyMp > 0) enemyMaxMp = enemyMp = z.enemyMp;

  // Zone 1 gives the drop bonus only up to level 5, so at level 6 enemyLevel becomes 0; from zone
  // 7 on the limit is 0 and every level gets k plus zoneLevel plus the bonus.
  if (z.dropLevelLimit == 0 || level <= z.dropLevelLimit) {
    enemyLevel = z.dropConstant + zoneLevel + enemyLevelBonus;
    if (enemyLevel < 0) enemyLevel = 2;
  } else {
    enemyLevel = 0;
  }

  // Four engine steps in this order: HP, attack, gold, experience.
  enemyBaseHp = enemyMaxHp = enemyHp = rollStat(z.hp);
  double attack = rollStat(z.attack);
  // Only zone 1 sets a threshold, so only its players below level 5 face half the rolled attack.
  if (level < z.attackHalvedBelow) attack = truncated(attack * 0.5);
  enemyBaseAttack = enemyAttack = enemyStartAttack = attack;
  enemyGoldReward = rollStat(z.gold) + 5 * level + bonusGoldPerKill;
  enemyXpReward = rollStat(z.experience) + 2 * level + bonusGoldPerKill;

  // Scaling runs first, so the bands divide or multiply rewards already cut and raised by Monster
  // Power.
  scaleEnemyStats();
  applyZoneRewardBands(z.zone);
  z.rollAffixes();
  // Only zones 3 onward set repeatTest; zones 1 and 2 use their own affix rollers.
  if (z.repeatTest) dropRepeatedAffixes();
  chooseEncounterHint();

  // Two separate coins: who opens and which roster, so an ambush roster can still give
  // the player the first move.
  const int opener = uniformInt(diceEngine, 1, 2);
  const int roster = uniformInt(diceEngine, 1, 2);
  if (roster == 1) {
    z.ambushRoster();
  } else {
    z.plainRoster();
  }
  runConsoleCommand("CLS");
  runBattle(opener == 1 ? BattleOpening::EnemyFirst : BattleOpening::PlayerFirst);
}

}  // namespace

void applyZoneRewardBands(int zone) {
  const ZoneBattle* z = findZone(zone);
  // INFERNO rewards are never adjusted by level.
  if (z == nullptr || difficultyTier == 2) return;
  for (const Band& band : z->bands) {
    if (!bandHolds(band, playerLevel)) continue;
    // A dividing band has factor 1 and a multiplying band divisor 1, so one formula serves both;
    // zone 7 below level 30 turns 300 into 600.
    enemyGoldReward = enemyGoldReward / band.divisor * band.factor;
    enemyXpReward = enemyXpReward / band.divisor * band.factor;
    return;
  }
}

void startZone1Battle() {
  startZoneBattle(1);
}
void startZone2Battle() {
  startZoneBattle(2);
}
void startZone3Battle() {
  startZoneBattle(3);
}
void startZone4Battle() {
  startZoneBattle(4);
}
void startZone7Battle() {
  startZoneBattle(7);
}
void startZone8Battle() {
  startZoneBattle(8);
}
void startZone9Battle() {
  startZoneBattle(9);
}
void startZone10Battle() {
  startZoneBattle(10);
}
void startZone11Battle() {
  startZoneBattle(11);
}
void startZone13Battle() {
  startZoneBattle(13);
}
void startZone14Battle() {
  startZoneBattle(14);
}
void startZone15Battle() {
  startZoneBattle(15);
}
void startZone16Battle() {
  startZoneBattle(16);
}
void startZone17Battle() {
  startZoneBattle(17);
}
