/*
 * Builds and starts a keystone portal fight. It fixes the zone and fight ids, sets the enemy's
 * level from the zone, rolls the guardian's HP, attack and rewards from the player's level, then
 * adds affixes, a hero name and the encounter screen before the battle opens with the player
 * first. In a boss room the guardian is toughened and the portal opening plays.
 */
#include "activities/keystone_battle.h"

#include <cmath>

#include "activities/keystone_portals.h"
#include "activities/portal_opening.h"
#include "combat/battle.h"
#include "enemies/affixes.h"
#include "enemies/current_enemy.h"
#include "enemies/encounter_screen.h"
#include "enemies/enemy_scaling.h"
#include "enemies/monster_art.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/story.h"
#include "text_lists/random_text.h"

void setUpPortalGuardian() {
  const double level = playerLevel;
  const double whole = truncated(level);
  const int hpDie = rollDie(10);
  // For example, level 20 with a 4 gives 20 × 500 × 0.7 = 7000 HP.
  enemyBaseHp = enemyMaxHp = enemyHp = truncated(whole * (75 * hpDie + 200) * 0.7);
  const int attackDie = rollDie(10);
  // A higher die lowers the attack. For example, level 1 with a 1 gives 85, then 119 after ×1.4,
  // then 47.6 truncated to 47.
  const double raw = std::pow(level, 1.4) * (11 - attackDie) + 75;
  enemyBaseAttack = enemyAttack = truncated(truncated(raw * 1.4) * 0.4);
  enemyGoldReward = (randomMod(500) + 1000 + 5 * level + bonusGoldPerKill) / 3;
  enemyXpReward = (randomMod(100) + 500 + 2 * level + bonusGoldPerKill) / 3;
  difficultyScalingOff = 1;
  scaleEnemyStats();
  flagLastPortalEnemy();
  // flagLastPortalEnemy, just called, sets this when the slot has one enemy left.
  if (keystoneGuardianFight == 1) {
    enemyAttack = truncated(0.75 * enemyAttack);
    enemyMaxHp = enemyHp = truncated(5 * enemyHp);
    enemyGoldReward = truncated(3 * enemyGoldReward);
    enemyXpReward = truncated(3 * enemyXpReward);
    playPortalOpening();
  }
}

void startKeystoneBattle() {
  zoneId = 2222;
  enemyMaxMp = enemyMp = 100;
  fightId = 2222;
  enemyLevel = 1.5 * zoneLevel + 16 + 1.5 * enemyLevelBonus;
  // A negative result is replaced with 2.
  if (enemyLevel < 0) enemyLevel = 2;
  setUpPortalGuardian();
  rollEnemyAffixes();
  enemyName = randomText.pickHeroName();
  showEncounterScreen(encounterSightedLine, pickRandomTextColor, drawRandomMonsterArt);
  runConsoleCommand("CLS");
  runBattle(BattleOpening::PlayerFirst);
}
