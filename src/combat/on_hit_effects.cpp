/*
 * Adds the side effects of a player's hit. Every bonus scales from lastPlayerDamage, read once at
 * the start, so no bonus feeds another. applyOnHitEffects runs them in a fixed order:
 * weapon-prefix procs, the weapon family's stat damage, class and race bonuses, more prefix
 * bonuses, the class penalty, three direct subtractions from enemyHp, the slayer bonus, and last
 * the mercenary's strike and wage, which clamps enemy HP.
 */
#include "combat/on_hit_effects.h"

#include <iterator>
#include <string>

#include "combat/combat_dice.h"
#include "combat/combat_state.h"
#include "combat/player_battle_state.h"
#include "combat/upkeep_helpers.h"
#include "enemies/current_enemy.h"
#include "runtime/delays.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/inventory.h"
#include "state/rules.h"
#include "state/story.h"
#include "state/town.h"
#include "state/world_clock.h"

namespace {
bool wields(const char* first, const char* second) {
  return weaponType == first || weaponType == second;
}

// Stat damage by weapon family, paid on every attacking turn whatever the hit.
void applyWeaponTypeDamage() {
  if (wields("Sword", "Dagger")) {
    // Each share is truncated on its own, so STR 25 and DEX 30 take 3 + 4 = 7.
    enemyHp -= truncated(0.15 * strength) + truncated(0.15 * dexterity);
  }
  if (wields("Bow", "Crossbow")) enemyHp -= truncated(0.3 * dexterity);
  if (wields("Wand", "Staff")) enemyHp -= truncated(0.3 * intelligence);
  if (wields("Mace", "Maul")) {
    enemyHp -= truncated(0.15 * strength) + truncated(0.15 * intelligence);
  }
  if (wields("Axe", "Polearm")) enemyHp -= truncated(0.3 * strength);
  // One clamp covers all the family damage above.
  clampEnemyHp();
}

struct SlayerRow {
  const char* prefix;
  const char* kind;
  // Empty when the row has no second monster kind.
  const char* otherKind;
};
const SlayerRow kSlayers[] = {
    {"Demonbleed", "Demon", ""},           {"Dragonslay", "Dragon", ""},
    {"Metalwarp", "Robot", "Giant Robot"}, {"Skellybane", "Skeleton", ""},
    {"Titancrush", "Titan", ""},
};
static_assert(std::size(kSlayers) == 5);

bool slayerMatches() {
  for (const SlayerRow& row : kSlayers) {
    // The first row with the weapon's prefix decides the result.
    if (weaponPrefix != row.prefix) continue;
    // The empty-string check stops a row without a second kind from matching on that field.
    return monsterKind == row.kind || (*row.otherKind != '\0' && monsterKind == row.otherKind);
  }
  return false;
}

// The level of the assisting mercenary (roster slot 1..4), which is what it strikes for.
const double* assistingMercenaryLevel() {
  const double* const levels[] = {&mercenary1Level, &mercenary2Level, &mercenary3Level,
                                  &mercenary4Level};
  // Slots are compared as the whole values 1 to 4; any other roster state means there is no
  // mercenary.
  for (std::size_t slot = 1; slot <= std::size(levels); ++slot) {
    if (mercenaryRosterState == static_cast<double>(slot)) return levels[slot - 1];
  }
  return nullptr;
}

void applyMercenaryStrikeAndWage() {
  const double* assisting = assistingMercenaryLevel();
  // With no mercenary the level is 0, so the strikes below take nothing.
  const double level = assisting != nullptr ? *assisting : 0;
  enemyHp -= level;
  // Example: a level-8 mercenary with the Ranger passive at distance 3 takes 8 + 16 = 24.
  if (passiveClassName == "Ranger" && distance >= 3) enemyHp -= 2 * level;
  if (passiveClassName == "Assassin" && enemyBleed > 0) enemyHp -= level;
  clampEnemyHp();
  // Only a hired mercenary is paid; one left unpaid stops assisting but stays on the roster.
  if (assisting == nullptr) return;
  // Paying 1 gold at zero leaves -1. The next wage then finds negative gold, sets the roster state
  // to 0 and sets the passive class to "null".
  if (gold >= 0) {
    gold -= 1;
  } else {
    mercenaryRosterState = 0;
    passiveClassName = "null";
  }
}

// The enemy gives back a quarter of the hit when the class fights against its nature.
bool classPenaltyApplies() {
  if (className == "Barbarian") return wields("Bow", "Crossbow");
  if (className == "Paladin") return shieldWeightLabel != "Heavy";
  if (className == "Assassin") return armorWeight == "Heavy";
  if (className == "Wizard") return wields("Axe", "Polearm");
  // A Druid is penalised while playerExpose is 0 or less.
  if (className == "Druid") return playerExpose <= 0;
  if (className == "Ranger") return armorWeight == "Heavy";
  return false;
}
}  // namespace

void applyOnHitEffects() {
  const double hit = lastPlayerDamage;

  if (weaponPrefix == "Seeker" && rollCombatDie(10) == 1) {
    playerBleed += 7;
    enemyBleed += 7;
  }
  // Stuns for 4 when the d100 shows 3 or less.
  if (weaponPrefix == "Bashing" && rollCombatDie(100) <= 3) enemyStun = 4;
  // Each of the three slots with Marveling adds a full hit while HP is below a quarter of the
  // maximum.
  for (const std::string* prefix : {&charmPrefix, &armorPrefix, &shieldPrefix}) {
    if (*prefix == "Marveling" && playerHp < 0.25 * playerMaxHp) hurtEnemy(hit);
  }
  // Fatigue of 1.5 or more adds a tenth of the hit.
  if (fatigue >= 1.5) hurtEnemy(truncated(0.1 * hit));
  // A weapon of the player's own faction adds a fifth of the hit.
  if (weaponFactionTag == factionTag) hurtEnemy(truncated(0.2 * hit));
  applyWeaponTypeDamage();

  if (className == "Druid" && comboCount >= 10) hurtEnemy(truncated(0.33 * hit));
  // Limb Smash applies only while the combo is under 5, and never against the Blue Slime.
  if (raceName == "Krogg" && enemyName != "Blue Slime" && comboCount < 5) {
    hurtEnemy(truncated(hit));  // LIMB SMASH
  }
  if (raceName == "Guukin" && enemyBleed > 0) hurtEnemy(truncated(0.33 * hit));     // POWER DRILL
  if (raceName == "Guukin" && rageMeter >= 30) hurtEnemy(truncated(0.33 * hit));    // POWER SLAM
  if (raceName == "Jondas" && rollCombatDie(5) == 1) hurtEnemy(truncated(hit));     // OVERWHELM
  if (raceName == "Grokarn" && rollCombatDie(10) == 1) healPlayer(truncated(hit));  // CONSUME TIN

  if (weaponPrefix == "Confirmed" && comboCount == 3) hurtEnemy(truncated(3 * hit));
  if (weaponPrefix == "Executing" && enemyHp < 0.5 * enemyMaxHp) hurtEnemy(truncated(0.5 * hit));
  if (weaponPrefix == "Solar" && isDaytime == 1) hurtEnemy(truncated(0.33 * hit));
  if (weaponPrefix == "Lunar" && isDaytime != 1) hurtEnemy(truncated(0.33 * hit));
  if (charmPrefix == "Spudly" && weaponName == "Potato") hurtEnemy(truncated(0.66 * hit));
  if (charmPrefix == "Vamp") healPlayer(truncated(0.2 * hit));
  if (charmPrefix == "Vile" && (playerPoison > 0 || playerBleed > 0)) {
    hurtEnemy(truncated(0.33 * hit));
  }

  if (className == "Assassin" && playerExpose <= 0) hurtEnemy(truncated(0.25 * hit));
  if (className == "Paladin" && monsterKind == "Skeleton") hurtEnemy(truncated(0.25 * hit));
  // A Ranger's first attack by night lands twice.
  if (className == "Ranger" && isDaytime != 1 && turnNumber == 1) hurtEnemy(truncated(hit));
  if (classPenaltyApplies()) hurtEnemy(-truncated(0.25 * hit));

  // These three leave the clamp to the mercenary's step.
  if (weaponPrefix == "Smashing" && distance == 0) enemyHp -= truncated(0.5 * hit);
  if (weaponPrefix == "Opportune") enemyHp -= truncated(0.33 * hit);
  if (weaponPrefix == "Swift" && shieldWeightLabel != "Heavy" && armorWeight != "Heavy") {
    enemyHp -= truncated(0.5 * hit);
  }
  if (slayerMatches()) hurtEnemy(truncated(0.33 * hit));

  applyMercenaryStrikeAndWage();
}
