/*
 * Handles the player's moves around the enemy: stepping away, marking and consuming marks, the
 * Druid's per-pass passives and the combo count. These change distance, marks, HP and the enemy's
 * telegraphs directly. markEnemy is also called from the prefix and Guardian upkeep.
 */
#include <algorithm>

#include "combat/combat_dice.h"
#include "combat/combat_state.h"
#include "combat/exchange_rules.h"
#include "runtime/delays.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/rules.h"

namespace {
bool enemyHasAffix(const char* tag) {
  // Compares whole strings, trailing space included, against each of the three affix slots.
  return enemyAffix1 == tag || enemyAffix2 == tag || enemyAffix3 == tag;
}

void disengage() {
  // Leaving reach clears the dodge and the guard, along with both telegraphed attacks and their
  // stages.
  dodgeNextAttack = 0;
  enemyGuarding = 0;
  chargeArmed = 0;
  chargeStage = 0;
  pummelArmed = 0;
  pummelStage = 0;
}

// Below this d100 face a step back in the armour avoids the coming attack.
int stepBackAvoidBelow() {
  if (armorWeight == "Light") return 25;
  if (armorWeight == "Medium") return 50;
  if (armorWeight == "Heavy") return 75;
  return 0;
}
}  // namespace

void moveAwayFromEnemy() {
  distance += 1;
  // Each step gains 1 or 2 distance. Krogg lose 1 of it and Slavas gain 1 more, so a Krogg step
  // may gain nothing.
  if (rollCombatDie(2) == 1) distance += 1;
  if (raceName == "Krogg") distance -= 1;
  if (raceName == "Slavas") distance += 1;

  // A second reposition in a row resets the fight counters and swaps the attack skillset between 1
  // and 2; the streak keeps counting.
  if (repositionsInARow > 0) {
    resetFightCounters();
    attackSkillset = attackSkillset == 1 ? 2 : 1;
  }
  repositionsInARow += 1;

  bool crippled = false;
  // A crippling affix on a d4 showing 2 wounds the player, who then breaks away only on a d3
  // showing 3. Otherwise an unwounded player always disengages and a wounded one does so one time
  // in three.
  if (enemyHasAffix("<CRIPPLING> ") && rollCombatDie(4) == 2) {
    crippled = true;
    playerWounded = 1;
    if (rollCombatDie(3) == 3) disengage();
  }
  if (!crippled) {
    if (playerWounded > 0) {
      if (rollCombatDie(3) == 3) disengage();
    } else {
      disengage();
    }
  }

  rollDodge();
  // For any weight other than Light, Medium or Heavy the threshold is 0, so no face avoids.
  if (rollCombatDie(100) < stepBackAvoidBelow()) avoidNextAttack = 1;

  if (translocationMeterOn == 1) {
    translocationMeter -= 1;
    if (rollCombatDie(2) == 1) translocationMeter -= 1;
  }

  // Moving on a wound costs HP, a wound from this very move included.
  if (playerWounded > 0) {
    playerHp -= 0.2 * playerMaxHp;
    if (playerHp < 1) playerHp = 0;
  }
}

void markEnemy() {
  // A Ranger gains 5% of current HP, truncated, on every mark. Marks stop at 3, but each mark
  // still shaves 1% off the enemy's current HP.
  if (disciplineName == "Marksman" && rollCombatDie(3) == 1) applyShockInterrupt();
  if (className == "Ranger") {
    playerHp += truncated(0.05 * playerHp);
    clampPlayerHp();
  }
  enemyMark = std::min(enemyMark + 1, 3.0);
  enemyHp -= 0.01 * enemyHp;
  clampEnemyHp();
}

void consumeMarks() {
  // The stun is set to 4, not added, so it never stacks past 4.
  if (className == "Ranger" && rollCombatDie(3) == 2) enemyStun = 4;
  // No clamp: the caller's own checks see the low value.
  enemyHp -= 0.03 * enemyHp;
  enemyMark = 0;
}

void applyDruidPassives() {
  if (className != "Druid") return;
  // A Druid adds a mark each pass until 3, so the three-mark branch below can fire on the very
  // pass the third mark lands.
  if (enemyMark < 3) markEnemy();
  clampEnemyHp();

  if (disciplineName == "Ravager" && rollCombatDie(3) == 1) {
    enemyBleed += 7;
    enemyFreeze += freezeAmount;
  }
  if (disciplineName == "Shaman") {
    // A Shaman heals half of damageRoll every pass, and the full roll more at three marks.
    playerHp += 0.5 * damageRoll;
    clampPlayerHp();
  }
  if (disciplineName == "Ritualist") {
    enemyBleed += 7;
    playerBleed += 7;
  }

  if (enemyMark >= 3) {
    if (disciplineName == "Ravager") {
      enemyFreeze += freezeAmount;
      enemyBleed += 7;
    } else if (disciplineName == "Shaman") {
      playerHp += damageRoll;
      avoidNextAttack = 1;
      clampPlayerHp();
    } else if (disciplineName == "Ritualist") {
      // A Ritualist's RAGE is capped at 30 here, as addRage caps it elsewhere.
      rageMeter = std::min(rageMeter + 10, 30.0);
      playerHp += damageRoll;
      clampPlayerHp();
    }
  }
  clampPlayerHp();
}

void addComboHit() {
  comboCount += 1;
  // One Assassin hit in four counts twice, and Fists add one more, so a single hit can count up to
  // 4.
  if (className == "Assassin" && rollCombatDie(4) == 1) comboCount += 1;
  if (weaponName == "Fists") comboCount += 1;
  // Swift Hands counts once, whichever slot holds it.
  if (talentSlot1 == 4 || talentSlot2 == 4) comboCount += 1;
}
