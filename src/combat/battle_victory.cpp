/*
 * Plays the screen of a won fight. playVictoryScreen clears the enemy's charge state, counts the
 * win, pays experience and gold, saves, shows the result box and waits for a key. It then raises
 * the long-running counters, may finish an act, may roll loot, and may chain a new fight before
 * leaveVictory jumps out. The zone and portal tables map ids to the global counters a win raises.
 * The screen runs under a BattleResultJump anchor counted by battleResultAnchorDepth, so a chained
 * fight's win can jump back to its top instead of nesting another screen.
 */
#include "combat/battle_victory.h"

#include <array>
#include <iterator>
#include <stdexcept>
#include <string>

#include "activities/colosseum.h"
#include "activities/keystone_music.h"
#include "activities/keystone_portals.h"
#include "activities/ranked_win.h"
#include "combat/combat_dice.h"
#include "combat/player_battle_state.h"
#include "enemies/battle_music.h"
#include "enemies/current_enemy.h"
#include "enemies/elite_battles.h"
#include "enemies/encounter_text.h"
#include "items/loot_drops.h"
#include "loot/artifact_pieces.h"
#include "progression/character_header.h"
#include "progression/print_pieces.h"
#include "progression/status_panel.h"
#include "progression/wardrobe_unlock.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/resets.h"
#include "state/rules.h"
#include "state/story.h"
#include "state/town.h"
#include "state/world_clock.h"
#include "story/act_completion.h"
#include "story/boss_aftermath.h"

namespace {

// The same 79-character frame line as the battle panels.
const std::string kFrameLine = "+" + std::string(77, '-') + "+";

// The win counter of each zone with battles, by zone id.
struct ZoneCounter {
  int zone;
  double* victories;
};
// Zones 5 and 6 and the special ids (1336, 1337, 2222) have no row, so wins there raise no zone
// counter. The static_assert keeps the row count fixed at 22.
const ZoneCounter kZoneCounters[] = {
    {1, &zone1Victories},   {2, &zone2Victories},   {3, &zone3Victories},   {4, &zone4Victories},
    {7, &zone7Victories},   {8, &zone8Victories},   {9, &zone9Victories},   {10, &zone10Victories},
    {11, &zone11Victories}, {12, &zone12Victories}, {13, &zone13Victories}, {14, &zone14Victories},
    {15, &zone15Victories}, {16, &zone16Victories}, {17, &zone17Victories}, {18, &zone18Victories},
    {19, &zone19Victories}, {20, &zone20Victories}, {21, &zone21Victories}, {22, &zone22Victories},
    {23, &zone23Victories}, {24, &zone24Victories},
};
static_assert(std::size(kZoneCounters) == 22);

// One keystone portal's counters.
struct Portal {
  double* enemiesLeft;
  double* active;
  double* keystoneHeld;
};
const Portal kPortals[] = {
    {&portal1EnemiesLeft, &portal1Active, &portal1KeystoneHeld},
    {&portal2EnemiesLeft, &portal2Active, &portal2KeystoneHeld},
    {&portal3EnemiesLeft, &portal3Active, &portal3KeystoneHeld},
    {&portal4EnemiesLeft, &portal4Active, &portal4KeystoneHeld},
};
static_assert(std::size(kPortals) == 4);

bool hasAffix(const std::string& tag) {
  return enemyAffix1 == tag || enemyAffix2 == tag || enemyAffix3 == tag;
}

bool arenaFight() {
  // Arena ids 1336 and 1337 count as arena fights only while no gladiator event is running.
  return (zoneId == 1336 || zoneId == 1337) && gladiatorEvent == 0;
}

void countTheWin() {
  for (const ZoneCounter& row : kZoneCounters) {
    if (zoneId == row.zone) *row.victories += 1;
  }
  if (zoneId == 2222) {
    pickKeystoneMusic();
    keystoneGuardiansDefeated += 1;
  }
}

void curePlayer() {
  playerBleed = 0;
  playerWounded = 0;
  playerCursed = 0;
  playerPoison = 0;
  playerSlowed = 0;
  playerExpose = 0;
}

// killWord is printed first and only then rerolled, so each box shows the verb drawn at the
// previous victory. Both amounts are shown as 32-bit integers.
void printResultBox(double experience, double goldPaid) {
  out() << std::string(7, '\n');
  out() << kFrameLine << "\n";
  out() << "  You have " << killWord << " the " << enemyName << "!    ";
  rollKillWord();  // the verb of the next victory
  printIn(15, "[ + ");
  printIn(10, std::to_string(toInt32(experience)) + " EXP ");
  printIn(15, "] [ + ");
  printIn(14, std::to_string(toInt32(goldPaid)) + " GOLD ");
  printIn(15, "] ");
  out() << "\n";
  out() << kFrameLine << "\n";
}

void countKeystoneEnemy() {
  // keystoneSlot selects portal 1 to 4; any other value changes nothing. The chest key and the
  // portal flags change only when the count lands exactly on 0. For example, 1 enemy left becomes
  // 0 and gives one key. A count already at 0 goes to -1 and gives nothing.
  for (std::size_t slot = 1; slot <= std::size(kPortals); ++slot) {
    if (keystoneSlot != static_cast<double>(slot)) continue;
    const Portal& portal = kPortals[slot - 1];
    *portal.enemiesLeft -= 1;
    if (*portal.enemiesLeft == 0) {
      keystoneChestKeys += 1;
      *portal.active = 0;
      *portal.keystoneHeld = 1;
    }
  }
}

void advanceStory() {
  // At most one act completes per victory: the earliest unfinished act whose final boss is flagged
  // as beaten.
  if (act1Complete != 1 && fallenDefeated == 1) {
    completeAct1();
  } else if (act2Complete != 1 && keeperDefeated == 1) {
    completeAct2();
  } else if (act3Complete != 1 && matronDefeated == 1) {
    completeAct3();
  }
}

void chainNextFight() {
  // Arena and keystone fights never chain.
  if (zoneId == 1336 || zoneId == 1337 || zoneId == 2222) return;
  // An ALPHA enemy always chains its minion fight, ahead of the elite roll.
  if (hasAffix("<ALPHA> ")) {
    resetBattleState();
    playBattleMusic();
    startAlphaMinionBattle();
    return;
  }
  // An elite fight chains only on a 3 from 1 to 4, and only while HP is above 66% of max but not
  // full. With max 300, HP 250 qualifies, but 300 (full) and 190 (under 198) do not. The tutorial
  // slime, gladiator fights and set fights (nonzero fightId) never chain.
  const int roll = drawDiceUniform(1, 4);
  if (roll == 3 && playerHp > 0.66 * playerMaxHp && playerHp != playerMaxHp &&
      enemyName != "Blue Slime" && gladiatorFight != 1 && fightId == 0) {
    resetBattleState();
    playBattleMusic();
    startEliteBattle();
  }
}

[[noreturn]] void leaveVictory() {
  // Each Survival win fully heals and rolls a battle drop. In arena id 1336 it returns straight to
  // the hub.
  if (survivalModeActive == 1) {
    playerHp = playerMaxHp;
    rollBattleLootDrop();
    // The Survival run's next gladiator comes from the hub's next pass.
    if (zoneId == 1336) {
      resetBattleState();
      jumpToHub();
    }
  }
  if (arenaFight()) {
    arenaOpponentsDefeated += 1;
    // The arena counter is saved before the colosseum screen is shown.
    saveMainFile();
    resetBattleState();
    playerHp = playerMaxHp;
    // The colosseum that started the fight takes the player back; the battle's calls unwind.
    showColosseum();
    jumpToHub();
  }
  if (zoneId == 2222) {
    playerHp = playerMaxHp;
    if (keystoneGuardianFight == 1) {
      // On difficulty tier 2 the wardrobe unlock needs a 1 out of 3, otherwise a 1 out of 4. The
      // artifact roll happens on every keystone guardian win.
      const int sides = difficultyTier == 2 ? 3 : 4;
      if (drawDiceUniform(1, sides) == 1) unlockRandomWardrobe();
      rollArtifactDrop();
    }
    resetBattleState();
    // Likewise the running portals screen.
    showKeystonePortals();
    jumpToHub();
  }
  // Every path through this function ends in jumpToHub, which is why it is marked noreturn.
  resetBattleState();
  jumpToHub();
}

[[noreturn]] void playVictoryScreen() {
  // Arena and keystone fights heal to full before anything is counted.
  if (arenaFight() || zoneId == 2222) playerHp = playerMaxHp;
  enemyChargeFlag = 0;
  enemyChargeStage = 0;
  enemyWindupFlag = 0;
  enemyWindupStage = 0;
  stopAndForgetMusic();
  countTheWin();
  curePlayer();
  runBossAftermath();
  // Set fights save the character file, except id 111. Ordinary fights (id 0) do not.
  if (fightId != 0 && fightId != 111) saveCharacterFile();

  // Computed before gainExp. It also multiplies enemyXpReward and, for AFFLUENT, enemyGoldReward
  // in place, so the gold paid below already includes the doubling.
  const double experience = computeVictoryExperience();
  gainExp(experience);
  // The player gets the truncated gold, while the lifetime total gets the exact reward. A reward
  // of 12.7 adds 12 gold and 12.7 to goldLootedTotal.
  const double goldPaid = truncated(enemyGoldReward);
  gold += goldPaid;
  goldLootedTotal += enemyGoldReward;
  enemyHp = enemyMaxHp;
  saveMainFile();

  inBattle = 0;
  victoryScreenShown = 1;
  // The player leaves with at least 1 HP. A Barbarian then regains a quarter of max HP, clamped to
  // the maximum.
  if (playerHp <= 0) playerHp = 1;
  if (className == "Barbarian") {
    playerHp += 0.25 * playerMaxHp;
    clampPlayerHp();
  }

  advanceClock();
  victoryTally += 1;
  printCharacterHeader();
  updateStatusPanel();
  if (guardianActive == 1) guardianEnergy = 0;
  // The status panel has just raised the reward by one; the box shows what was paid.
  printResultBox(experience, goldPaid);
  stopAllEffects();
  delay(250);
  pauseForKey();

  // These counters rise only after the key press. fatigue grows by 0.5 per win and feeds the
  // experience factor of later victories.
  lifetimeEnemiesSlain += 1;
  fatigue += 0.5;
  guardianEnergy += 1;
  victoriesSinceRefresh += 1;
  characterVictories += 1;
  eventLock = 0;
  gainRankedRating();
  countKeystoneEnemy();

  advanceStory();
  if (tavernJobActive == 1 && tavernJobKills < tavernJobTarget) tavernJobKills += 1;
  // The drop needs the roll plus enemyLevel to reach 95, so higher-level enemies pass more often.
  if (drawRandomMod(100, 1) + enemyLevel >= 95) rollLootDrop();
  chainNextFight();
  // fightId is cleared only after chainNextFight has read it.
  fightId = 0;
  leaveVictory();
}

}  // namespace

// The multipliers compound in order. For a reward of 100 with no affix, weapon bonus or act bonus
// and fatigue 1: 100 × 1.1 = 110, then 110 × 1.06 = 116.6, returned as 116.
double computeVictoryExperience() {
  enemyXpReward *= 1.1;
  if (hasAffix("<AFFLUENT> ")) {
    enemyXpReward *= 2;
    enemyGoldReward *= 2;
  }
  if (weaponName == "Potato") enemyXpReward *= 1.05;
  if (weaponPrefix == "Legendary") enemyXpReward *= 1.05;
  if (weaponPrefix == "Ascendant") enemyXpReward *= 1.1;
  if (act1Complete == 1 && act2Complete == 1 && act3Complete == 1 && extraScalingOff == 1) {
    enemyXpReward += truncated(0.5 * enemyXpReward);
  }
  double factor = 1;
  // Only fatigue of 1.5 or more, exactly 1, or exactly 0.5 earns a factor; any other value gives
  // 1.
  if (fatigue >= 1.5) {
    factor = 1.1;
  } else if (fatigue == 1) {
    factor = 1.06;
  } else if (fatigue == 0.5) {
    factor = 1.03;
  }
  return truncated(enemyXpReward * factor);
}

void runBattleVictory() {
  // playVictoryScreen leaves only by jumps. Reaching the throw means it returned, which its
  // noreturn contract rules out.
  runAnchored<BattleResultJump>(battleResultAnchorDepth, playVictoryScreen);
  throw std::logic_error("the victory screen always leaves by a jump");
}

void enterBattleVictory() {
  // When a victory screen is already anchored on the stack, the win jumps back to its top instead
  // of starting a second screen.
  if (battleResultAnchorDepth > 0) jumpToBattleResult();
  runBattleVictory();
}
