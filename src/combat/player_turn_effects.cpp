/*
 * Gathers the player's upkeep steps: mercenary, class and Discipline perks, talents, garbs, buffs,
 * the Guardian and the passive tree. Each step is its own function, so the upkeep pass can call it
 * at its own place. All of them read and write the shared character and battle globals. Several
 * read damageRoll as an earlier roll left it. The one-time garb effects are gated by
 * garbEffectApplied, and the Brute Force bonus by talentBoostApplied.
 */
#include "combat/player_turn_effects.h"

#include <algorithm>

#include "combat/combat_dice.h"
#include "combat/combat_state.h"
#include "combat/exchange_rules.h"
#include "combat/player_battle_state.h"
#include "combat/upkeep_helpers.h"
#include "progression/status_upkeep.h"
#include "runtime/delays.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/rules.h"

namespace {
// True when either talent slot holds the number, so a talent held in both slots still counts once.
bool hasTalent(double number) {
  return talentSlot1 == number || talentSlot2 == number;
}

void addRage(double amount) {
  addCapped(rageMeter, amount, 30);
}

// The five lasting attack terms the perks scale from.
double attackSum() {
  return bonusAttack + playerAttack + baseAttackTerm + weaponDamage + attackBuffBonus;
}

bool wears(double wardrobeState) {
  return wardrobeState == 1;
}

// The result is capped at playerMaxHp, so healToAtMostFull(playerMaxHp) always lands exactly on
// full.
void healToAtMostFull(double amount) {
  playerHp = std::min(playerMaxHp, playerHp + amount);
}

// The attack term a garb sets from a fresh damage roll; a second roll then counts it.
void setGarbAttackTerm(double share) {
  rollPlayerDamage();
  // Example: a share of 0.12 and a roll of 50 set a term of 6.
  garbAttackBonus = truncated(share * damageRoll);
  rollPlayerDamage();
}

void applyGarbsOnce() {
  // The flag is set before any effect, so any later call in the same fight skips the whole block.
  if (garbEffectApplied != 0) return;
  garbEffectApplied = 1;
  if (wears(wardrobe1State)) setGarbAttackTerm((9 + bearGarbLevel) * 0.01);
  if (wears(wardrobe2State)) {
    // The Turtle Garb cuts enemyAttack once per fight by (9 + level)%. At level 1 an attack of 50
    // loses 5.
    enemyAttack -= truncated(enemyAttack * (9 + turtleGarbLevel) * 0.01);
  }
  // Worn with the Bear Garb, the Lizard's term replaces the Bear's.
  if (wears(wardrobe4State)) setGarbAttackTerm(-(31 - lizardGarbLevel) * 0.01);
}
}  // namespace

void applyMercenaryPerks() {
  // Only the mercenary's class is read here. Each perk fires on a d4 showing 2, a one-in-four
  // chance whenever its own condition holds.
  if (passiveClassName == "Barbarian") {
    if (enemyGuarding == 1 && rollCombatDie(4) == 2) enemyGuarding = 0;
  } else if (passiveClassName == "Paladin") {
    if (playerExpose > 0 && rollCombatDie(4) == 2) takeFloored(playerExpose, 2);
  } else if (passiveClassName == "Wizard") {
    if (rollCombatDie(4) == 2) enemyConfuse += 2;
  } else if (passiveClassName == "Druid") {
    if (playerBleed > 0 && rollCombatDie(4) == 2) takeFloored(playerBleed, 2);
  }
}

void applyDelayedStrikes() {
  // A hit of zero damage has no echo. A Druid's d20 showing 5 repeats the whole hit, and a ready
  // Assassin echo strikes once for half of it and is then spent.
  if (lastPlayerDamage <= 0) return;
  if (className == "Druid" && rollCombatDie(20) == 5) enemyHp -= lastPlayerDamage;
  if (assassinEchoReady == 1) {
    enemyHp -= 0.5 * lastPlayerDamage;
    assassinEchoReady = 0;
    downEnemyAtOne();
  }
}

void applyTalents() {
  // Heals 1% of max HP on every pass while HP stays below half.
  if (hasTalent(1) && playerHp < 0.5 * playerMaxHp) healPlayer(0.01 * playerMaxHp);
  if (hasTalent(2) && talentBoostApplied == 0) {  // Brute Force, once per fight
    talentBoostApplied = 1;
    rollPlayerDamage();
    // talentBoostApplied keeps this 25% share of one fresh roll from being added twice in a fight.
    talentAttackBonus += truncated(0.25 * damageRoll);
  }
  if (hasTalent(3) && playerMp < 0.33 * playerMaxMp) {  // Arcane Might, every such pass
    // No fresh roll is drawn here; damageRoll holds the last roll. 1% of it is added again on
    // every pass the MP stays under a third, so the bonus keeps growing through the fight.
    talentAttackBonus += truncated(0.01 * damageRoll);
  }
  // Talent 5 cleanses the player's ailments on every pass of the first ten turns.
  if (hasTalent(5) && turnNumber <= 10) cleansePlayerAilments();
}

void applyGarbs() {
  applyGarbsOnce();
  if (wears(wardrobe1State) && playerExpose == 0) playerExpose = 1;  // always EXPOSED
  // Turtle Garb: MP above half is cut back to half on every pass.
  if (wears(wardrobe2State) && playerMp > 0.5 * playerMaxMp) playerMp = 0.5 * playerMaxMp;
  if (wears(wardrobe3State)) {
    // Panther Garb: RAGE is held at 10 or more. Each pass also costs (31 - level)% of the enemy's
    // last hit, truncated.
    if (rageMeter < 10) rageMeter = 10;
    playerHp -= truncated((31 - pantherGarbLevel) * 0.01 * lastEnemyHitDamage);
    clampPlayerHp();
  }
  if (wears(wardrobe4State)) healPlayer(0.05 * playerMaxHp);
}

void applyDivineRelic() {
  // Adds 2 RAGE directly, without addRage's cap of 30.
  if (equippedAugment == 3 && ultMeter >= 2) rageMeter += 2;
}

void applyClassPerks() {
  const bool druid = className == "Druid";
  const bool wizard = className == "Wizard";
  const bool paladin = className == "Paladin";
  // classAttackBonus is assigned, not added, so a Wizard or Berzerker term set further down
  // replaces any earlier value.
  if (druid && enemyBleed > 0) classAttackBonus = 0.5 * attackSum();
  if (druid) restorePlayerMp(10 * enemyMark);
  if (disciplineName == "Mesmer" && rollCombatDie(10) == 10) {
    playerMp = playerMaxMp;
    if (barrierStacks > 0) {
      barrierTurns += 6;
      addCapped(barrierStacks, 1, 6);
    }
  }
  // Example: 2 barrier stacks and an attack sum of 50 give 10. With no stacks a Wizard's term
  // drops to 0.
  if (wizard) classAttackBonus = 0.1 * barrierStacks * attackSum();
  const bool elemental = enemyFreeze > 0 || enemyBurn > 0;
  if (wizard && elemental) {
    const int roll = rollCombatDie(10);
    // Two faces of ten, so one pass in five grants a RAGE point while the enemy burns or freezes.
    if (roll == 10 || roll == 5) addRage(1);
  }
  if (wizard && elemental) restorePlayerMp(10);
  if (paladin && barrierStacks > 0 && rollCombatDie(10) == 10) applyShockInterrupt();
  if (paladin) {
    // MP spent since the last pass heals 4 HP a point; MP gained costs as much.
    if (turnNumber > 1) healPlayer(4 * (mpBeforeTurn - playerMp));
    mpBeforeTurn = playerMp;
  }
  if (className == "Barbarian" && enemyBleed > 0) restorePlayerMp(10);
  if (disciplineName == "Berzerker" && playerMaxHp > 0) {
    // Example: an attack sum of 60 at half HP gives truncated(60 × 0.5 / 3) = 10. The playerMaxHp
    // check keeps the division from dividing by zero.
    classAttackBonus = truncated(attackSum() * (1 - playerHp / playerMaxHp) / 3);
  }
}

void applyBuffsAndAttackCounter() {
  // Each buff counts down one pass at a time. MP is refilled on every pass while mpBuff lasts.
  if (mpBuff > 0) {
    playerMp = playerMaxMp;
    mpBuff -= 1;
  }
  if (attackBuff > 0) {
    // The +ATK term grows by 10% of damageRoll each pass and falls back to 0 on the pass the buff
    // runs out.
    attackBuffBonus += 0.1 * damageRoll;
    attackBuff -= 1;
    if (attackBuff == 0) attackBuffBonus = 0;
  }
  // Four counted attacks trade for 4 RAGE, with no cap here, and one ULT charge. The counter
  // restarts at 0, so any count above 4 is dropped.
  if (attackCounter >= 4) {
    attackCounter = 0;
    rageMeter += 4;
    ultMeter += 1;
  }
}

void applyGuardianRefill() {
  if (guardianActive == 1) playerHp = playerMaxHp;
}

void applyGuardianTurn() {
  // Needs the Guardian both active and owned. Each such pass drains 0.25 energy, clears ailments,
  // snare and guard, then heals by the chosen form.
  if (!(guardianActive == 1 && guardianOwned == 1)) return;
  cancelEnemyTelegraphs();
  guardianEnergy -= 0.25;
  cleansePlayerAilments();
  playerSnared = 0;
  enemyGuarding = 0;
  if (guardianChoice == 1) {  // Trueshield
    healToAtMostFull(playerMaxHp);
    if (enemyMark < 3) markEnemy();
  } else if (guardianChoice == 2) {  // Dawnbringer
    healToAtMostFull(truncated(playerMaxHp));
    enemyBleed += 1;
  } else if (guardianChoice == 3) {  // Redemption
    healToAtMostFull(truncated(playerMaxHp));
    addRage(1);
  } else {
    // Any other choice, 0 included, heals half of max HP.
    healToAtMostFull(0.5 * playerMaxHp);
  }
}

void applyHunterAndGuardianEnergy() {
  if (disciplineName == "Hunter" && enemyMark >= 3) {
    // Takes 10% of the current HP, so the drain shrinks as the HP falls: 200 loses 20, then 180
    // loses 18.
    enemyHp -= 0.1 * enemyHp;
    downEnemyAtOne();
  }
  // Energy below 1 ends the Guardian. Energy of 10 or more is capped at 10 and sets the duration
  // to 7.
  if (guardianEnergy < 1) guardianActive = 0;
  if (guardianEnergy >= 10) {
    guardianEnergy = 10;
    guardianDuration = 7;
  }
}

void applyPassiveTreeProcs() {
  // One d100 is shared by all four checks, so a low roll can fire several at once. A check fires
  // when a sixth of its points, truncated, reaches the roll. With 60 points it fires on rolls up
  // to 10; under 6 points it never fires.
  const int roll = drawDiceUniform(1, 100);
  const auto fires = [roll](double points) { return truncated(points / 6) >= roll; };
  if (fires(passiveMaxHpPoints)) healToAtMostFull(0.25 * playerMaxHp);
  if (fires(passiveAttackPoints)) enemyBleed += 7;
  if (fires(passiveMaxMpPoints)) playerMp = playerMaxMp;
  if (fires(passiveArmorPoints)) {
    avoidNextAttack = 1;
    blockNextAttack = 1;
  }
}

void rollPaladinBlock() {
  // One pass in ten a Paladin both avoids and blocks the next attack.
  if (className == "Paladin" && drawDiceUniform(1, 10) == 3) {
    avoidNextAttack = 1;
    blockNextAttack = 1;
  }
}
