/*
 * Applies the equipped items' prefixes during upkeep: weapon and charm prefixes, the Cursed
 * weapon, and a group that shares one d20. In that group the elemental charms and the Marking
 * prefixes read the same roll. kSustainItems pairs each item's prefix with the d20 band of its
 * Marking. applyPrefixesGroupB walks the items in charm, armour and shield order after
 * applyAffixesGroupD.
 */
#include "combat/prefix_effects.h"

#include <iterator>
#include <string>

#include "combat/affix_effects.h"
#include "combat/combat_dice.h"
#include "combat/combat_state.h"
#include "combat/exchange_rules.h"
#include "combat/player_battle_state.h"
#include "combat/upkeep_helpers.h"
#include "runtime/delays.h"
#include "runtime/random.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/equipment.h"
#include "state/rules.h"

namespace {
// An item whose sustain prefix acts each pass, with the d20 band of its "Marking" prefix.
struct SustainItem {
  // Points at the live prefix string, so a change of gear shows on the next pass with no change to
  // the table.
  const std::string* prefix;
  int markLow;
  int markHigh;
};
// The bands do not overlap. A roll of 2 lies in the armour band and also fires an elemental charm,
// so one roll can do both.
const SustainItem kSustainItems[] = {
    {&charmPrefix, 16, 20},
    {&armorPrefix, 1, 5},
    {&shieldPrefix, 10, 14},
};
// The array is sized by its initializer; the build fails if an entry is added or dropped.
static_assert(std::size(kSustainItems) == 3);

void applySustainPrefix(const SustainItem& item) {
  const std::string& prefix = *item.prefix;
  // Mending heals 1% of current HP, so it gives little when HP is low: 50 HP heals 0.5.
  if (prefix == "Mending") healPlayer(0.01 * playerHp);
  if (prefix == "Deflecting") healPlayer(0.05 * previousEnemyHitDamage);
  if (prefix == "Enraging") addCapped(rageMeter, 1, 30);
  // lastRoll is read now: a mark of an earlier item may have drawn a roll of its own.
  if (prefix == "Marking" && lastRoll >= item.markLow && lastRoll <= item.markHigh &&
      enemyMark < 3) {
    markEnemy();
  }
  if (prefix == "Cloaking" && playerExpose > 0) playerExpose -= 1;
  // Redeeming acts only under a third of max MP. Meditative restores 1% of current MP, so it gives
  // nothing at 0 MP.
  if (prefix == "Redeeming" && playerMp < 0.33 * playerMaxMp) restorePlayerMp(0.05 * playerMaxMp);
  if (prefix == "Meditative") restorePlayerMp(0.01 * playerMp);
}
}  // namespace

void applyUnstableAndOnusWeapon() {
  if (weaponPrefix == "Unstable") {
    // A coin flip bleeds either the player or the enemy by 7.
    if (rollCombatDie(2) == 1) {
      playerBleed += 7;
    } else {
      enemyBleed += 7;
    }
  }
  // Onus heals as much HP as the player has MP.
  if (weaponPrefix == "Onus") healPlayer(playerMp);
}

void applyCharmAndWeaponPrefixes() {
  if (charmPrefix == "Vamp") {  // it heals on hits instead
    // Vamp costs 1% of max HP on every pass.
    playerHp -= 0.01 * playerMaxHp;
    clampPlayerHp();
  }
  if (charmPrefix == "Tetra") {
    // Faces 1 to 4 of a d50 each give one effect, so each pass has a 4-in-50 chance of one.
    switch (rollCombatDie(50)) {
      case 1:
        enemyBurn = 3;
        break;
      case 2:
        freezeEnemy();
        break;
      case 3:
        applyShockInterrupt();
        break;
      case 4:
        enemyBleed += 7;
        break;
      default:
        break;
    }
  }
  if (charmPrefix == "Jinxing" && playerCursed > 0 && rollCombatDie(10) == 1) enemyBleed += 7;
  // The Hunter charm hurts 10% of the enemy's HP only on turn 0.
  if (charmPrefix == "Hunter" && turnNumber == 0) hurtEnemy(0.1 * enemyHp);
  if (charmPrefix == "Holy" && rollCombatDie(10) == 1) cleansePlayerAilments();

  if (weaponPrefix == "Unholy") {
    // The 5% cost is not clamped in this method.
    playerHp -= 0.05 * playerMaxHp;
    enemyBleed += 7;
  }
  // Cleaving takes 1% of the player's current HP from the enemy, unclamped here.
  if (weaponPrefix == "Cleaving") enemyHp -= 0.01 * playerHp;
  if (weaponPrefix == "Coldheart" && enemyFreeze > 0 && rollCombatDie(10) == 1) freezeEnemy();
  if (weaponPrefix == "Deceptive" && playerBleed > 0 && rollCombatDie(4) == 1) {
    applyShockInterrupt();
  }
  if (weaponPrefix == "Icetoad" && rollCombatDie(10) == 1) freezeEnemy();
}

void applyCursedWeapon() {
  if (weaponPrefix == "Cursed" && rollCombatDie(10) == 5) playerBleed += 7;
}

void applyPrefixesGroupB() {
  // Heavy armour eases a bleed by 1 each pass.
  if (armorWeight == "Heavy" && playerBleed > 0) playerBleed -= 1;

  // One d20 for the elemental charms and the Marking bands.
  rollSides = 20;
  // The result lands in lastRoll, which the elemental check and each Marking band read.
  rollCombatDie(rollSides);
  // Only face 2 fires a charm element, one pass in twenty.
  if (lastRoll == 2) {
    if (charmPrefix == "Fire") enemyBurn = 3;
    if (charmPrefix == "Ice") freezeEnemy();
    if (charmPrefix == "Lightning") enemyShock += 1;
  }
  if (charmPrefix == "Voodoo") hurtEnemy(previousEnemyHitDamage);  // the last hit reflected

  // Runs between the charms and the sustain prefixes, so the Marking checks see lastRoll as the
  // affixes leave it.
  applyAffixesGroupD();

  for (const SustainItem& item : kSustainItems) applySustainPrefix(item);
}
