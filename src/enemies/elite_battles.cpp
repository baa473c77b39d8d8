/*
 * Sets up three Skeleton fights whose numbers grow from the player's level instead of a zone
 * roster. The elite and alpha-minion fights share setUpTitledSkeleton and rollTitledRewards. Each
 * start function fills HP, attack and rewards, runs scaleEnemyStats, and only then rolls affixes,
 * so affix set-ups change the scaled numbers. Each ends in meetSkeleton, which shows the encounter
 * and enters runBattle without returning.
 */
#include "enemies/elite_battles.h"

#include <cmath>

#include "combat/battle.h"
#include "enemies/affixes.h"
#include "enemies/battle_music.h"
#include "enemies/current_enemy.h"
#include "enemies/encounter_hints.h"
#include "enemies/encounter_screen.h"
#include "enemies/encounter_text.h"
#include "enemies/enemy_scaling.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/story.h"
#include "state/world_clock.h"

namespace {

// Rows are scanned in order and the first whose below exceeds the level wins, so below must rise
// from row to row.
struct LevelBonus {
  double below;  // the bonus holds for levels under this one
  double experience;
};
constexpr LevelBonus kLevelBonuses[] = {
    {5, 0},   {10, 10}, {20, 20}, {30, 30}, {40, 40},
    {50, 50}, {60, 55}, {70, 60}, {80, 65}, {90, 70},
};
constexpr double kTopLevelBonus = 75;

// The part both titled Skeletons share: hint, music, title, no meters or MP, zone 1 and the
// drop level.
void setUpTitledSkeleton() {
  chooseEncounterHint();
  stopAndForgetMusic();
  playBattleMusic();
  extraScalingOff = 1;
  rollEnemyTitle();
  decimationMeterOn = translocationMeterOn = lacerationMeterOn = divinationMeterOn = 0;
  enemyMaxMp = enemyMp = 0;
  // Zone 1 is outside the path zones, so the first affix slot rolls normally.
  zoneId = 1;
  // A negative result falls back to 2; for example, zoneLevel 3 with a bonus of -10 gives -5, then
  // 2.
  enemyLevel = zoneLevel + 2 + enemyLevelBonus;
  if (enemyLevel < 0) enemyLevel = 2;
}

// Gold, then experience, each from its own engine step.
void rollTitledRewards(double level) {
  // The experience bonus makes experience grow faster than gold: at level 10 it adds 20 (10 is not
  // below 10, but it is below 20).
  enemyGoldReward = randomMod(5) + 3 * level + bonusGoldPerKill;
  enemyXpReward = randomMod(5) + 3 * level + bonusGoldPerKill + eliteExperienceBonus(level);
}

[[noreturn]] void meetSkeleton(BattleOpening opening) {
  showSkeletonEncounter();
  runConsoleCommand("CLS");
  runBattle(opening);
}

}  // namespace

// Level 4 gives 0, level 25 gives 30, and level 95 passes every row and gives 75.
double eliteExperienceBonus(double level) {
  for (const LevelBonus& row : kLevelBonuses) {
    if (level < row.below) return row.experience;
  }
  return kTopLevelBonus;
}

void startEliteBattle() {
  const double level = playerLevel;
  setUpTitledSkeleton();

  // At level 10, 42 × 10^1.3 is about 838. At level 3, it is about 175, so HP is redrawn as 300 to
  // 600.
  double hp = truncated(42 * std::pow(level, 1.3));
  if (hp < 300) hp = 300 + uniformInt(diceEngine, 0, 300);
  enemyBaseHp = enemyMaxHp = enemyHp = hp;
  // At level 10, 10^1.2 is about 15.8. At level 5, it is about 6.9, so attack is redrawn as 20 to
  // 40.
  double attack = truncated(std::pow(level, 1.2));
  if (attack < 10) attack = 20 + uniformInt(diceEngine, 0, 20);
  enemyBaseAttack = enemyAttack = enemyStartAttack = attack;
  rollTitledRewards(level);

  scaleEnemyStats();
  rollEliteAffix();
  // Elites hunt harder after dark.
  if (isDaytime != 1) enemyAttack = truncated(1.5 * enemyAttack);
  meetSkeleton(BattleOpening::PlayerFirst);
}

void startAlphaMinionBattle() {
  const double level = playerLevel;
  setUpTitledSkeleton();

  rollD10();
  // Two separate d10 rolls: HP rises with the first, and attack falls as the second rises. At
  // level 10, HP roll 4 gives 122 × 10 = 1220, and attack roll 10 gives about 31.6 + 30.
  enemyBaseHp = enemyMaxHp = enemyHp = truncated((30 * lastRoll + 2) * level);
  rollD10();
  enemyBaseAttack = enemyStartAttack = truncated(std::pow(level, 1.5) * (11 - lastRoll) + 30);
  rollTitledRewards(level);

  scaleEnemyStats();
  rollEliteAffix();
  // The encounter screen reads it for the minion's red.
  alphaMinionFight = 1;
  meetSkeleton(BattleOpening::PlayerFirst);
}

// Skips the titled set-up, so no title, meter reset or zone change happens. zoneId stays as it
// was, and a path zone's first affix still applies.
void startSubAreaBattle() {
  const double level = playerLevel;
  enemyLevel = zoneLevel + 6 + enemyLevelBonus;
  if (enemyLevel < 0) enemyLevel = 2;
  enemyBaseHp = enemyMaxHp = enemyHp = randomMod(2000) + 400 * level;
  enemyBaseAttack = enemyAttack = enemyStartAttack = randomMod(100) + 6 * level;
  enemyGoldReward = randomMod(150) + 50 * level + bonusGoldPerKill;
  enemyXpReward = randomMod(15) + 10 * level + bonusGoldPerKill;

  scaleEnemyStats();
  rollFirstAffix();
  rollSecondAffix();
  const bool ambush = uniformInt(diceEngine, 1, 2) == 1;
  // A 1-to-2 roll of 1 lets the enemy act first.
  meetSkeleton(ambush ? BattleOpening::EnemyFirst : BattleOpening::PlayerFirst);
}
