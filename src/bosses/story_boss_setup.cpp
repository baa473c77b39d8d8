/*
 * Sets up and starts a story boss from one StoryBossRow. startStoryBoss writes zone, title, meter
 * and affixes, may send the player back to the hub, and runs the row's hook. It then fills and
 * scales HP, attack and rewards, and shows an optional meter screen and an intro screen with a
 * random taunt before the battle. pauseScreen clears the console between these screens.
 */
#include "bosses/story_boss_setup.h"

#include "bosses/act1_bosses.h"
#include "bosses/boss_titles.h"
#include "combat/battle.h"
#include "enemies/current_enemy.h"
#include "enemies/enemy_scaling.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/story.h"

namespace {

// A fixed choice sets exactly the matching flag and clears the other three, and any value outside
// the four leaves all four 0. Rolled defers to rollBossMeter instead.
void writeMeter(BossMeterChoice meter) {
  if (meter == BossMeterChoice::Rolled) {
    rollBossMeter();
    return;
  }
  translocationMeterOn = meter == BossMeterChoice::Translocation ? 1 : 0;
  decimationMeterOn = meter == BossMeterChoice::Decimation ? 1 : 0;
  lacerationMeterOn = meter == BossMeterChoice::Laceration ? 1 : 0;
  divinationMeterOn = meter == BossMeterChoice::Divination ? 1 : 0;
}

void printBanner() {
  printFrameLine();
  showEnemyBanner();
  printFrameLine();
}

void pauseScreen(bool withDelay) {
  if (withDelay) delay(250);
  pauseForKey();
  runConsoleCommand("CLS");
}

// The cropped picture above the meter's explanation box.
void showMeterScreen(const StoryBossRow& row) {
  printBanner();
  row.pictureTop();
  setTextColor(15);
  printFrameLine();
  row.meterBox();
  printFrameLine();
  pauseScreen(row.pauseDelays);
}

}  // namespace

const char* drawBossTaunt(std::span<const char* const> taunts) {
  const int last = static_cast<int>(taunts.size());
  // Draws 1..size and subtracts one; with three taunts, a roll of 3 picks taunts[2].
  return taunts[uniformInt(diceEngine, 1, last < 1 ? 1 : last) - 1];
}

void showBossIntroScreen(void (*picture)(), const std::string& line, bool withDelay) {
  printBanner();
  picture();
  // Colour 15 is set after the picture, whatever colour the picture left, so the frame and taunt
  // print in it.
  setTextColor(15);
  printFrameLine();
  out() << line << "\n";
  printFrameLine();
  pauseScreen(withDelay);
}

void startStoryBoss(const StoryBossRow& row) {
  // A zone id of 0 keeps the current zone.
  if (row.zoneId != 0) zoneId = row.zoneId;
  if (row.titleRoll) rollBossTitle();
  writeMeter(row.meter);
  // The affixes are emptied first, so the shrouded tag is the only affix a shrouded boss carries.
  enemyAffix1 = enemyAffix2 = enemyAffix3 = "";
  if (row.shrouded) {
    enemyAffix1 = "<SHROUDED> ";
    enemyHpHidden = 1;
  }
  // With winGate set and fewer than 5 zone-1 wins, the jump leaves before any stats are set or
  // screens shown.
  if (row.winGate && zone1Victories < 5) jumpToHub();
  if (row.beforeFight) row.beforeFight();

  // The row's turn bonus goes into enrageRollBonus.
  enrageRollBonus = row.turnBonus;
  enemyMaxMp = enemyMp = row.mp;
  fightId = row.fightId;
  enemyLevel = row.dropLevel;
  enemyBaseHp = enemyMaxHp = enemyHp = row.hp;
  enemyBaseAttack = enemyAttack = randomMod(row.attackSpread, row.attackBase);
  // Gold adds 5 per player level, and XP uses the row's own per-level factor; both add
  // bonusGoldPerKill.
  enemyGoldReward = randomMod(100, 0) + row.goldBase + 5 * playerLevel + bonusGoldPerKill;
  enemyXpReward =
      randomMod(row.xpSpread, 0) + row.xpBase + row.xpLevelFactor * playerLevel + bonusGoldPerKill;
  scaleEnemyStats();

  runConsoleCommand("CLS");
  monsterKind = row.kind;
  enemyName = row.name;
  // The meter screen needs both the cropped picture and the box. A row lacking either, as every
  // laterBossRow does, goes straight to the intro.
  if (row.pictureTop && row.meterBox) showMeterScreen(row);
  showBossIntroScreen(row.picture, drawBossTaunt(row.taunts), row.pauseDelays);
  runBattle(BattleOpening::PlayerFirst);
}
