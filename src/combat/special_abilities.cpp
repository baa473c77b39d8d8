/*
 * Carries out the lower skillsets' key actions and the class special against the shared character,
 * enemy and battle state. Each public action first checks its unlock flag and then its MP price. A
 * failed check calls a shared fail helper and returns without spending anything. On success an
 * action plays its sound, changes HP, MP or statuses, prints one result line and ends with
 * checkEnemyDefeated. The private helpers share the line format and the rule that a hit leaving
 * the enemy on 1 HP or less fells it.
 */
#include "combat/special_abilities.h"

#include <algorithm>
#include <string>

#include "combat/action_end.h"
#include "combat/combat_dice.h"
#include "combat/combat_state.h"
#include "combat/exchange_rules.h"
#include "combat/player_battle_state.h"
#include "enemies/current_enemy.h"
#include "progression/print_pieces.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/rules.h"
#include "state/settings.h"
#include "state/story.h"

namespace {

void playEffect(const char* id) {
  effectChannel.playEffect(id, soundEffectsOff);
}

// "> " and a text that begins with a blank, then a blank line.
void printLine(const std::string& text) {
  out() << "\n>" << text << "\n\n";
}

// "> CRITICAL" in yellow, the rest in white.
void printCriticalLine(const std::string& rest) {
  out() << "\n>";
  printIn(14, " CRITICAL");
  printIn(15, rest);
  out() << "\n\n";
}

// Used by both the class special and Riposte before they act.
void clearPlayerStatuses() {
  for (double* status :
       {&playerBleed, &playerWounded, &playerCursed, &playerPoison, &playerSlowed, &playerExpose}) {
    *status = 0;
  }
}

// A hit that leaves the enemy on 1 HP or less fells it.
void dealToEnemy(double damage) {
  enemyHp -= damage;
  if (enemyHp <= 1) enemyHp = 0;
}

bool rollsOne(int sides) {
  return rollCombatDie(sides) == 1;
}

// A Ranger's critical may freeze the enemy.
void rangerCriticalFreeze() {
  // With drawDiceUniform(1, 3), a Ranger adds freezeAmount when the draw is 1.
  if (className == "Ranger" && drawDiceUniform(1, 3) == 1) enemyFreeze += freezeAmount;
}

// What the Discipline adds to a Riposte that reflected something.
void applyRiposteDiscipline() {
  // Avenger's rage is capped at 30, so 27 becomes 30.
  if (disciplineName == "Avenger") {
    rageMeter = std::min(rageMeter + 5, 30.0);
  } else if (disciplineName == "Brawler" || disciplineName == "Rogue") {
    enemyBleed += 7;
  } else if (disciplineName == "Assassin") {
    avoidNextAttack = 1;
  } else if (disciplineName == "Thief") {
    if (rollsOne(3)) {
      enemyBurn = 3;
      enemyConfuse += 2;
    }
  } else if (disciplineName == "Templar") {
    if (rollsOne(3)) applyShockInterrupt();
  }
}

void useBloodthrustProper() {
  playEffect("GBloodthrust");
  addComboHit();
  attackCounter += 1;
  // With 300 HP and a damage roll of 60, the damage is 0.5*300*0.6/3 = 30, capped at max HP. The
  // player's bleed stacks then move onto the enemy.
  const double damage = std::min(truncated(0.5 * playerHp * (damageRoll / 100) / 3), playerMaxHp);
  dealToEnemy(damage);
  enemyBleed += playerBleed;
  playerBleed = 0;
  printLine(" You have TRANSFERRED BLEED! and dealt " + numberText(damage) + " damage.");
  lastPlayerDamage = truncated(0.5 * playerHp);
}

// The line and the hit show the same amount: half of the sacrificed strength, truncated.
void useSacrifice() {
  playEffect("GSacrifice");
  addComboHit();
  attackCounter += 1;
  // With 200 HP, 150 is taken and 50 is left. The strength is 0.75*50*roll/400, so a roll of 80
  // gives 7.5, and truncated(3.75) = 3 is dealt.
  const double taken = truncated(0.75 * playerHp);
  playerHp -= taken;
  if (playerHp < 1) playerHp = 0;
  const double strength = 0.75 * playerHp * damageRoll / 400;
  const double dealt = truncated(0.5 * strength);
  dealToEnemy(dealt);
  playerBleed += 7;
  printLine(" You have SACRIFICED " + wholeText(taken) + " HP, dealt " + numberText(dealt) +
            " damage, and bled yourself.");
  lastPlayerDamage = truncated(0.75 * playerHp);
}

void useManaExpungeProper() {
  playEffect("GManaExpunge");
  addComboHit();
  attackCounter += 1;
  // With 90 MP and a roll of 50, the damage is 150. A critical doubles it to 300 before printing,
  // so the line shows the amount dealt. All MP is spent afterwards.
  double damage = truncated(playerMp / 30 * damageRoll);
  if (criticalHit == 1) {
    damage *= 2;
    printCriticalLine("! You have EXPUNGED " + wholeText(damage) + " damage!");
  } else {
    printLine(" You have EXPUNGED " + wholeText(damage) + " damage!");
  }
  enemyHp -= damage;
  lastPlayerDamage = damage;
  playerMp = 0;
  if (enemyHp <= 1) enemyHp = 0;
}

void useManaEmbrace() {
  playEffect("GManaEmbrace");
  // With 40 MP and a roll of 50, the heal is 200. HP is capped at max, but the line shows the full
  // 200.
  const double healed = truncated(playerMp / 10 * damageRoll);
  playerHp = std::min(playerMaxHp, playerHp + healed);
  printLine(" You have HEALED " + wholeText(healed) + " HP!");
  playerMp = 0;
}

}  // namespace

// Any class not listed only has its statuses cleared. A use is still spent and the enemy check
// still runs.
void useClassSpecial() {
  clearPlayerStatuses();
  if (className == "Wizard" || className == "Paladin") {
    playEffect("GHeal");
    printLine(" You have RESTORED all of your Mana!");
    playerMp = playerMaxMp;
  } else if (className == "Assassin" || className == "Ranger") {
    playEffect("GRiposte");
    const double damage = truncated(0.1 * enemyMaxHp);
    printLine(" You have SMASHED " + enemyName + " for " + wholeText(damage) + " DAMAGE!");
    enemyHp -= damage;
    lastPlayerDamage = damage;
  } else if (className == "Barbarian" || className == "Druid") {
    playEffect("GHeal");
    printLine(" You have RESTORED all of your Health!");
    playerHp = playerMaxHp;
  }
  classSpecialAvailable -= 1;
  checkEnemyDefeated();
}

void useRiposte() {
  if (riposteUnlocked != 1) {
    failIncorrectKey();
    return;
  }
  if (playerMp < 30) {
    failNotEnoughMp();
    return;
  }
  const double hit = lastEnemyHitDamage;
  // With a hit of 100, 1 Barrier stack and mitigation 0.2, the reflection is (200+220)*1.2*0.5 =
  // 252. A damage roll of 40 caps it at 200, and a critical raises that to 300.
  const double reflected =
      truncated((2 * hit + 1.1 * hit * (barrierStacks + 1)) * (1 + damageMitigation) * 0.5);
  playEffect("GRiposte");
  clearPlayerStatuses();
  // Ravage, taught at the Guild Hall, may mark the enemy.
  if (wulfRewardGranted == 1 && rollsOne(3) && enemyMark < 3) markEnemy();
  applyDruidPassives();
  // Ranger extras and Discipline bonuses need something to have been reflected, but the 30 MP is
  // spent either way.
  if (reflected > 0) {
    if (className == "Ranger") {
      if (rollsOne(3)) enemyConfuse += 2;
      consumeMarks();
    }
    applyRiposteDiscipline();
  }
  playerMp -= 30;
  addComboHit();
  attackCounter += 1;

  double dealt = std::min(reflected, truncated(5 * damageRoll));
  if ((criticalHit == 1 || disciplineName == "Duelist") && reflected > 0) {
    rangerCriticalFreeze();
    dealt = truncated(dealt * 1.5);
    printCriticalLine("! You have reflected " + numberText(dealt) + " DAMAGE!");
  } else {
    printLine(" You have reflected " + numberText(dealt) + " DAMAGE!");
  }
  enemyHp -= dealt;
  lastPlayerDamage = dealt;
  // A Rogue takes the same amount off the enemy a second time.
  if (disciplineName == "Rogue") enemyHp -= dealt;
  // A zero reflection resets the fight counters after the combo hit has been added.
  if (dealt == 0) resetFightCounters();
  if (className == "Paladin") {
    playerHp += 0.5 * dealt;
    clampPlayerHp();
  }
  checkEnemyDefeated();
  // The reflection spends the Barrier.
  barrierStacks = 0;
  barrierTurns = 0;
}

void useBarrier() {
  if (barrierUnlocked != 1) {
    failIncorrectKey();
    return;
  }
  if (playerMp < 20) {
    failNotEnoughMp();
    return;
  }
  playEffect("GBarrier");
  playerMp -= 20;
  barrierTurns += 6;
  // Only a repeat W stacks the Barrier, up to 6. Otherwise the first use activates it and later
  // uses only refresh it. Every use adds 6 turns, so 4 turns left become 10.
  if (previousBattleInput == "w" || previousBattleInput == "W") {
    barrierStacks = std::min(barrierStacks + 1, 6.0);
    printLine(barrierStacks == 1 ? " You have activated your BARRIER!"
                                 : " You have stacked your BARRIER!");
  } else if (barrierStacks == 0) {
    barrierStacks = 1;
    printLine(" You have activated your BARRIER!");
  } else {
    printLine(" You have refreshed your BARRIER duration!");
  }
  checkEnemyDefeated();
}

void useChronoCapture() {
  if (chronoCaptureUnlocked != 1) {
    failIncorrectKey();
    return;
  }
  // The second use restores and clears the snapshot. Taking one needs an ult meter of 2 or more
  // and empties the meter; a failed attempt costs nothing but resets the fight counters.
  if (snapshotTaken == 1) {
    playEffect("GTimeRetrieval");
    playerHp = snapshotHp;
    playerMp = snapshotMp;
    snapshotHp = snapshotMp = snapshotTaken = 0;
    printLine(" Snapshot restored: " + wholeText(playerHp) + " HP, and " + wholeText(playerMp) +
              " MP!");
  } else {
    playEffect("GChronoCapture");
    if (ultMeter >= 2) {
      ultMeter = 0;
      snapshotHp = playerHp;
      snapshotMp = playerMp;
      snapshotTaken = 1;
      printLine(" Snapshotted: " + wholeText(snapshotHp) + " HP, and " + wholeText(snapshotMp) +
                " MP!");
    } else {
      resetFightCounters();
      printLine(" -- ABILITY HAS FAILED: REQUIRES ULT METER ACTIVE --");
    }
  }
  checkEnemyDefeated();
}

void useBloodthrust() {
  if (sacrificeUnlocked != 1) {
    failIncorrectKey();
    return;
  }
  // A Barbarian adds 7 enemy bleed before either branch runs.
  if (className == "Barbarian") enemyBleed += 7;
  if (playerBleed > 0) {
    useBloodthrustProper();
  } else {
    useSacrifice();
  }
  checkEnemyDefeated();
}

void useManaExpunge() {
  if (manaEmbraceUnlocked != 1) {
    failIncorrectKey();
    return;
  }
  // Exactly half of max HP already counts for Mana Expunge.
  if (playerHp >= 0.5 * playerMaxHp) {
    useManaExpungeProper();
  } else {
    useManaEmbrace();
  }
  checkEnemyDefeated();
}

void useAdrenalSmash() {
  if (adrenalSmashUnlocked != 1) {
    failIncorrectKey();
    return;
  }
  // The MP check comes before the guard check, so a player short of MP is told that first.
  if (playerMp < 99) {
    failNotEnoughMp();
    return;
  }
  if (enemyGuarding != 1) {
    failAbility();
    return;
  }
  playEffect("GAdrenalSmash");
  applyDruidPassives();
  if (disciplineName == "Assassin") avoidNextAttack = 1;
  if (disciplineName == "Thief") {
    enemyBurn = 3;
    enemyConfuse += 2;
  }
  playerMp -= 99;
  enemyGuarding = 0;
  addComboHit();
  attackCounter += 1;
  // A roll of 30 deals 60. A critical, a Barbarian or a Duelist doubles it to 120.
  const double damage = truncated(2 * damageRoll);
  if (criticalHit == 1 || className == "Barbarian" || disciplineName == "Duelist") {
    rangerCriticalFreeze();
    printCriticalLine("! You have SMASHED " + enemyName + " for " + wholeText(2 * damage) +
                      " damage.");
    enemyHp -= 2 * damage;
    lastPlayerDamage = 2 * damage;
  } else {
    printLine(" You have SMASHED " + enemyName + " for " + numberText(damage) + " damage.");
    enemyHp -= damage;
    lastPlayerDamage = damage;
  }
  checkEnemyDefeated();
}
