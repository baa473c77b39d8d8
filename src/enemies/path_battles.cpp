#include "enemies/path_battles.h"

#include "combat/battle.h"
#include "enemies/affixes.h"
#include "enemies/current_enemy.h"
#include "enemies/encounter_screen.h"
#include "enemies/encounter_text.h"
#include "enemies/enemy_names.h"
#include "enemies/enemy_scaling.h"
#include "enemies/monster_art.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/story.h"

void startPathBattle() {
  darkZoneEncounters += 1;
  enemyMaxMp = enemyMp = 200;
  enemyLevel = 21 + zoneLevel + enemyLevelBonus;
  if (enemyLevel < 0) enemyLevel = 2;

  // Four engine steps in this order: HP, attack, gold, experience.
  enemyBaseHp = enemyMaxHp = enemyHp = randomMod(200000, 25000);
  enemyBaseAttack = enemyAttack = enemyStartAttack = randomMod(2000, 250);
  enemyGoldReward = randomMod(500, 500) + 5 * playerLevel + bonusGoldPerKill;
  enemyXpReward = randomMod(100, 500) + 2 * playerLevel + bonusGoldPerKill;
  scaleEnemyStats();
  // The paths pay double until the very last levels, on every difficulty.
  if (playerLevel <= 95) {
    enemyGoldReward *= 2;
    enemyXpReward *= 2;
  }

  rollEnemyAffixes();  // the first slot is the path's own affix
  monsterKind = rollMonsterKind();
  enemyName = makeEnemyName();
  // No appear sound and no hint of its own: the HINT line shows the hub pass's tip.
  showEncounterScreen(encounterSightedLine, pickRandomTextColor, drawEnemyArt);
  runConsoleCommand("CLS");
  runBattle(closeRangeStart == 1 ? BattleOpening::EnemyFirst : BattleOpening::PlayerFirst);
}
