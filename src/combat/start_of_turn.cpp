/*
 * Opens each turn from flags that the last action left behind. applyStartOfTurnEffects runs the
 * attack aftermath only when attackedThisTurn is 1, then the plain or critical branch chosen by
 * criticalHit, then the every-turn upkeep. The aftermath stores one d20 (prefixProcRoll) and one
 * d100 (disciplineProcRoll), and the later proc passes read those stored rolls, so they must be
 * drawn first. The aftermath and the critical branch each clear their own trigger flag, so each
 * runs once per action. The every-turn part may cancel a pending avoid, then arms or clears the
 * enemy's charge and pummel wind-ups.
 */
#include <algorithm>
#include <iterator>

#include "combat/combat_dice.h"
#include "combat/combat_state.h"
#include "combat/enemy_turn_steps.h"
#include "combat/exchange_rules.h"
#include "enemies/current_enemy.h"
#include "runtime/delays.h"
#include "runtime/random.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/rules.h"

namespace {
bool wields(const char* first, const char* second) {
  return weaponType == first || weaponType == second;
}

bool enemyHasAffix(const char* tag) {
  return enemyAffix1 == tag || enemyAffix2 == tag || enemyAffix3 == tag;
}

// The procs take the enemy down at 1 HP without the clamp's rounding.
void downEnemyAtOne() {
  // Exactly 1.0 becomes 0, while 1.2 is left as it is.
  if (enemyHp <= 1) enemyHp = 0;
}

void markUnlessFull() {
  // Marks stop at three: markEnemy is called only while fewer than 3 are on the enemy.
  if (enemyMark < 3) markEnemy();
}

void healCapped(double amount) {
  playerHp = std::min(playerHp + amount, playerMaxHp);
}

void addRage(double amount) {
  // 30 is the full meter that the other checks compare against (rageMeter >= 30).
  rageMeter = std::min(rageMeter + amount, 30.0);
}

// The attack sum without the attack random part.
double attackSum() {
  // Callers add the random part themselves. For example, Leeching adds attackRandomPart back, and
  // the ultimate adds its own recomputed one.
  return bonusAttack + playerAttack + baseAttackTerm + weaponDamage + battleAttackBonus;
}

void applyEveryAttackPrefix() {
  // At most one prefix applies per attack. Leeching heals 2% of the whole attack, so a sum of 200
  // heals 4 HP, capped at max HP.
  if (weaponPrefix == "Energized") {
    guardianEnergy = std::min(guardianEnergy + 1, 10.0);
  } else if (weaponPrefix == "Leeching") {
    healCapped(0.02 * (attackSum() + attackRandomPart));
  } else if (weaponPrefix == "Sapping") {
    playerMp = std::min(playerMp + 0.05 * playerMaxMp, playerMaxMp);
  }
}

void applyProcPrefix() {
  // Only face 19 of the stored d20 procs, a 1 in 20 chance. Burn resets to 3, while freeze and
  // shock add to what is already there.
  if (prefixProcRoll != 19) return;
  if (weaponPrefix == "Burning") {
    enemyBurn = 3;
  } else if (weaponPrefix == "Freezing") {
    enemyFreeze += freezeAmount;
  } else if (weaponPrefix == "Shocking") {
    enemyShock += 1;
  }
}

// One row per weapon family: the mastery that feeds it and what a full mastery adds.
struct MasteryRow {
  const char* first;
  const char* second;
  // Points at the live mastery global, so each row reads the current value, and the blunt row is
  // recognised by this address.
  double* mastery;
  // Runs only when the mastery is exactly 40.
  void (*mastered)();
};

// Rows are scanned in order, and only the first row whose family matches the weapon is used.
const MasteryRow kMasteryRows[] = {
    {"Sword", "Dagger", &bladeMastery, [] { enemyBleed += 7; }},
    {"Bow", "Crossbow", &rangeMastery,
     [] {
       markUnlessFull();
       downEnemyAtOne();
       if (className == "Druid") {
         enemyMark -= 1;
         applyDruidPassives();  // which marks again
       }
       if (disciplineName == "Hunter") enemyBleed += 7;
     }},
    {"Wand", "Staff", &magicMastery, [] { enemyConfuse += 2; }},
    {"Mace", "Maul", &bluntMastery,
     [] {
       avoidNextAttack = 1;
       blockNextAttack = 0;
     }},
    {"Axe", "Polearm", &heavyMastery,
     [] {
       enemyHp -= 0.01 * enemyMaxHp;
       downEnemyAtOne();
     }},
};
// Guards the row count at five weapon families.
static_assert(std::size(kMasteryRows) == 5);

// Reached only on a d10 face of 5. Takes 2 × mastery, so mastery 40 takes 80 HP. A blunt weapon
// also takes mastery/100 × damageRoll: with 40 and a roll of 50, that is 20 more.
void applyMasteryProc() {
  for (const MasteryRow& row : kMasteryRows) {
    if (!wields(row.first, row.second)) continue;
    const double mastery = *row.mastery;
    enemyHp -= 2 * mastery;
    downEnemyAtOne();
    if (row.mastery == &bluntMastery && mastery > 0) {
      enemyHp -= mastery / 100 * damageRoll;
      downEnemyAtOne();
    }
    // Exact equality: a mastery of 39.5 never fires the mastered effect.
    if (mastery == 40) row.mastered();
    // Stops after the matching row, so a weapon gets at most one mastery proc.
    return;
  }
}

void applyAttackProcs() {
  // Short-circuit order: the d20 is rolled only for an Assassin with a full RAGE meter.
  if (className == "Assassin" && rageMeter >= 30 && rollCombatDie(20) == 17) enemyBleed += 7;
  if (className == "Ranger" && rollCombatDie(20) == 20) {
    markUnlessFull();
    downEnemyAtOne();
    if (disciplineName == "Hunter") enemyBleed += 7;
  }
  // Every discipline check below shares this one stored d100, drawn in the aftermath.
  const double d100 = disciplineProcRoll;
  if (disciplineName == "Hunter" && d100 >= 80) {
    markUnlessFull();
    // Hunter's proc uses clampEnemyHp instead of the plain 1 HP fell.
    clampEnemyHp();
    enemyBleed += 7;
  }
  if (disciplineName == "Ritualist" && d100 >= 75 && playerBleed > 0) {
    enemyBleed = playerBleed;  // the player's stacks replace the enemy's
    playerBleed = 0;
  }
  if (disciplineName == "Shaman" && d100 >= 90) applyShockInterrupt();
  if (disciplineName == "Frostborn" && d100 >= 95) enemyFreeze += freezeAmount;
  if (disciplineName == "Mesmer" && d100 >= 80) enemyConfuse += 2;
  if (disciplineName == "Marauder" && d100 >= 90) {
    avoidNextAttack = 1;
    blockNextAttack = 1;
    playerHp += 0.05 * playerMaxHp;
    clampPlayerHp();
  }
  // Only a roll of exactly 99 qualifies (1 in 100). It takes 20% of the current HP, so 500 becomes
  // 400.
  if (disciplineName == "Berzerker" && d100 == 99) {
    enemyHp -= 0.2 * enemyHp;
    downEnemyAtOne();
  }
  // Brawler reads the prefix d20, not the d100: faces 1 or 2, a 1 in 10 chance.
  if (disciplineName == "Brawler" && (prefixProcRoll == 1 || prefixProcRoll == 2)) {
    enemyConfuse += 2;
  }
  if (disciplineName == "Rogue" && d100 >= 90) applyShockInterrupt();
}

// Reads the d100 stored by the most recent aftermath. When no attack happened this turn, that roll
// is left over from an earlier attack.
void applyDisciplineCriticals() {
  const double d100 = disciplineProcRoll;
  if (disciplineName == "Duelist" && d100 >= 90) rageMeter = 30;
  if (disciplineName == "Marksman" && d100 >= 80) enemyBleed += 7;
  if (disciplineName == "Ravager" && d100 >= 90) enemyBleed += 7;
  if (disciplineName == "Thief" && d100 >= 90) {
    avoidNextAttack = 1;
    blockNextAttack = 0;
  }
  if (disciplineName == "Sorcerer" && d100 >= 50) {
    playerMp = std::min(playerMp + 0.1 * playerMaxMp, playerMaxMp);
  }
}

void armAtLevel() {
  // Level 5 and above always arms; below that it is a coin flip.
  if (playerLevel >= 5 || rollCombatDie(2) == 1) chargeArmed = 1;
}

void windUpCharge() {
  // The Blue Slime and a guarding enemy never wind up a charge.
  if (enemyName == "Blue Slime" || enemyGuarding != 0) return;
  const int face = rollCombatDie(10);
  // No wind-up on turn 1 or while windupCooldown is nonzero.
  const bool mayWindUp = turnNumber >= 2 && windupCooldown == 0;
  if (face == 2 && mayWindUp && enemyShock == 0) {
    armAtLevel();
  } else if (face == 4 && mayWindUp && chargelotEnemy == 1) {
    armAtLevel();  // a CHARGELOT winds up through SHOCK
  }
}

void windUpPummel() {
  if (enemyName == "Blue Slime" || distance > 2) return;
  // Within distance 2 only, and never while a charge is armed. windUpCharge runs first, so a
  // charge armed this turn blocks the pummel.
  if (rollCombatDie(10) == 5 && turnNumber >= 2 && pummelArmed == 0 && chargeArmed == 0) {
    pummelArmed = 1;
  }
}
}  // namespace

// The aftermath must come before the critical branch so that applyDisciplineCriticals reads this
// attack's d100.
void applyStartOfTurnEffects() {
  if (attackedThisTurn == 1) applyAttackAftermath();
  // A criticalHit value other than 0 or 1 runs neither branch.
  if (criticalHit == 0) {
    applyPlainTurnEffects();
  } else if (criticalHit == 1) {
    applyCriticalEffects();
  }
  applyEveryTurnEffects();
}

void applyAttackAftermath() {
  // Four or more repositions in a row before attacking cost an ambush and pull the distance in to
  // 2.
  if (repositionsInARow >= 4) {
    ambushCount = 1;
    if (distance > 2) distance = 2;
  }
  repositionsInARow = 0;

  if (thornTrigger == 1) {
    playerHp -= 0.1 * playerMaxHp;
    clampPlayerHp();
    playerBleed += 7;
  }
  // Heals from strength: a Barbarian with strength 20 gets 15 HP, any other class 10, capped at
  // max HP.
  healCapped(strength * (className == "Barbarian" ? 0.75 : 0.5));
  // The divination meter only keeps growing once it has reached 5.
  if (divinationMeter >= 5) divinationMeter += 1;
  applyEveryAttackPrefix();

  rollSides = 10;
  if (rollCombatDie(rollSides) == 5) applyMasteryProc();

  // Both rolls are stored here and are read by applyProcPrefix, applyAttackProcs and later the
  // critical branch.
  prefixProcRoll = rollCombatDie(20);
  disciplineProcRoll = rollCombatDie(100);
  applyProcPrefix();
  applyAttackProcs();
  // Cleared so the aftermath runs once per attack.
  attackedThisTurn = 0;
}

void applyPlainTurnEffects() {
  if (className == "Assassin" && rollCombatDie(10) == 1) enemyBurn = 3;
  if (equippedAugment == 5) {
    // Heals 1% of current HP, not max: 300 HP gains 3.
    playerHp += 0.01 * playerHp;
    clampPlayerHp();
  }
  // A non-critical turn breaks the Ranger's critical streak.
  rangerCritStreak = 0;
}

void applyCriticalEffects() {
  if (weaponPrefix == "Serrated" && rollCombatDie(10) == 1) enemyBleed += 7;
  if (weaponPrefix == "Furious") addRage(3);

  if (className == "Paladin" && rollCombatDie(10) == 1) {
    playerBleed = 0;
    playerWounded = 0;
    playerCursed = 0;
    playerPoison = 0;
    playerSlowed = 0;
    playerExpose = 0;
  }
  if (equippedAugment == 2 && rageMeter == 30) enemyBleed += 2;
  if (disciplineName == "Marksman") addRage(5);

  if (className == "Ranger") {
    const int face = rollCombatDie(10);
    if (face == 5 || face == 6) {
      markUnlessFull();
      clampEnemyHp();
      if (disciplineName == "Hunter") enemyBleed += 7;
    }
    // The streak stops at 10. The bonus is truncated(streak × 0.1 × attackSum), so a streak of 3
    // with a sum of 150 gives 45.
    if (rangerCritStreak < 10) {
      rangerCritStreak += 1;
      assassinAvoidBonus = truncated(rangerCritStreak * 0.1 * attackSum());
    }
    playerMp += 30;
    clampMp();
  }
  applyDisciplineCriticals();
  // Cleared so the critical effects fire once per critical.
  criticalHit = 0;
}

void applyEveryTurnEffects() {
  // A guarding enemy above 1 HP regains the player's attack, weapon and bonus terms, capped at its
  // max HP.
  if (enemyGuarding == 1 && enemyHp > 1) {
    enemyHp = std::min(enemyHp + playerAttack + bonusAttack + weaponDamage, enemyMaxHp);
  }

  // Dexterity counts only up to 50: a draw of 70 with no fast bonus and dexterity 60 gives 20.
  avoidCancelRoll = drawRandomMod(100, 1) + fastAffixBonus - std::min(dexterity, 50.0);
  if (avoidNextAttack == 1 && enemyFreeze == 0) {
    // A Ranger's avoid is cancelled from 33 upward, everyone else's from 66. A frozen enemy leaves
    // the avoid in place.
    const double threshold = className == "Ranger" ? 33 : 66;
    if (avoidCancelRoll >= threshold) avoidNextAttack = 0;
  }

  // A FOCUSED enemy cancels the player's dodge and avoid unless a d4 shows 4, so 3 times in 4.
  if (enemyHasAffix("<FOCUSED> ") && rollCombatDie(4) != 4) {
    dodgeNextAttack = 0;
    avoidNextAttack = 0;
  }

  windUpCharge();
  windUpPummel();

  // Stages reset when not armed, and a stunned enemy loses both wind-ups entirely.
  if (chargeArmed == 0) chargeStage = 0;
  if (pummelArmed == 0) pummelStage = 0;
  if (enemyStun > 0) {
    chargeArmed = 0;
    chargeStage = 0;
    pummelArmed = 0;
    pummelStage = 0;
  }
}
