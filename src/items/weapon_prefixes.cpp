/*
 * Rolls weapon prefixes, applies them, and describes them. rollWeaponPrefix draws a d76, and
 * applyWeaponPrefix maps faces 1 to 38 onto the rolled table and every higher face to Normal. It
 * then applies at once the prefixes that change numbers: Greater, Lesser, Cursed and Reinforced.
 * The description and colour lookups read the same words, plus two legendary words that no roll
 * produces.
 */
#include "items/weapon_prefixes.h"

#include <iterator>

#include "items/item_model.h"
#include "runtime/layout.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/story.h"

namespace {
struct PrefixRow {
  const char* word;
  const char* description;
};

// Faces 1 to 38 of the d76; every face above gives "Normal".
constexpr PrefixRow kRolledPrefixes[] = {
    {"Burning", "5% Chance to BURN on hit."},
    {"Freezing", "5% Chance to FREEZE on hit."},
    {"Shocking", "5% Chance to SHOCK on hit."},
    {"Reinforced", "Rolls higher DAMAGE."},
    {"Bountiful", "Salvages for 400% value."},
    {"Energized", "Guardian mana regen on hit."},
    {"Leeching", "Grants 2% life steal on hit."},
    {"Sapping", "Grants 5% of Max MP on hit."},
    {"Greater", ""},
    {"Lesser", ""},
    {"Normal", ""},
    {"Demonbleed", "Deal 33% bonus damage to Demons."},
    {"Dragonslay", "Deal 33% bonus damage to Dragons."},
    {"Metalwarp", "Deal 33% bonus damage to Robots."},
    {"Skellybane", "Deal 33% bonus damage to Skeletons."},
    {"Titancrush", "Deal 33% bonus damage to Titans."},
    {"Cursed", "Rolls high STATS, but bleeds you."},
    {"Bashing", "Grants 3% chance to STUN on hit."},
    {"Cleaving", "Deal damage equal to 1% of your current HP per turn."},
    {"Coldheart", "When enemy is frozen, 10% to re-freeze each turn."},
    {"Confirmed", "If combo count is 3, deal TRIPLE damage."},
    {"Deceptive", "Grants 25% chance to shock enemy when you're bleeding."},
    {"Executing", "Deal 50% bonus damage to enemies below 50% health."},
    {"Furious", "RAGE meter increases by 3 on critical hits."},
    {"Icetoad", "10% chance to freeze enemies on hit."},
    {"Lunar", "Deal 33% bonus damage during nighttime."},
    {"Parrying", "Deal 50% of your ATK as damage when you're blocking."},
    {"Seeker", "Grants 10% chance to BLEED both self and enemy on hit."},
    {"Serrated", "Grants 10% chance to BLEED on Critical Hits."},
    {"Solar", "Deal 33% bonus damage during daytime."},
    {"Unholy", "Drain 5% of your HP per turn, but bleeds enemy each turn."},
    {"Gashing", "Enemy takes 4x bleed damage when bleeding."},
    {"Onus", "Regenerate HP equal to your current MP every turn."},
    {"Smashing", "Deal 50% bonus damage when CLOSEST to enemy."},
    {"Unstable", "Gain 50% chance to BLEED you or enemy every turn."},
    {"Umbral", "Greatly reduces BLEED damage, down to 50%."},
    {"Opportune", "Deal 33% bonus damage, but missed grapple will hurt you."},
    {"Swift", "Deal 50% bonus damage if not using HEAVY armor or shield."},
};
// The table length fixes the split of faces: 38 rolled faces out of 76.
static_assert(std::size(kRolledPrefixes) == 38);

// Words the legendary weapons carry; never rolled.
constexpr PrefixRow kLegendaryPrefixes[] = {
    {"Legendary", "5% Bonus Experience Gain."},
    {"Ascendant", "10% Bonus Experience Gain."},
};
}  // namespace

void rollWeaponPrefix() {
  applyWeaponPrefix(uniformInt(diceEngine, 1, 76));
}

void applyWeaponPrefix(int face) {
  // Face 11 is the table's own Normal row, so 39 of the 76 faces yield Normal. Example: face 5
  // yields Bountiful.
  newWeaponPrefix = face <= 38 ? kRolledPrefixes[face - 1].word : "Normal";
  // Greater and Lesser scale the damage already rolled. Example: damage 50 becomes 60 or 40.
  if (newWeaponPrefix == "Greater") newWeaponDamage = truncated(newWeaponDamage * 1.2);
  if (newWeaponPrefix == "Lesser") newWeaponDamage = truncated(newWeaponDamage * 0.8);
  if (newWeaponPrefix == "Cursed") {
    // Example: level 23 gives 23/5 = 4.6, which truncated makes 4, added to both bonuses.
    const double bonus = truncated(playerLevel / 5);
    newWeaponBonus1 += bonus;
    newWeaponBonus2 += bonus;
  }
  if (newWeaponPrefix == "Reinforced") {
    // The damage was computed before the prefix, so the bonus that the damage is made
    // from goes straight into it, at the half weight it has in the damage formula.
    const double bonus = lastRoll + 10 + 2 * zoneTier;
    newItemBonus += bonus;
    newWeaponDamage += truncated(bonus * 0.5);
  }
}

std::string weaponPrefixDescription(const std::string& word) {
  // Rolled words are searched first, then the legendary ones. Greater, Lesser, Normal and any
  // unknown word return empty.
  for (const PrefixRow& row : kRolledPrefixes) {
    if (word == row.word) return row.description;
  }
  for (const PrefixRow& row : kLegendaryPrefixes) {
    if (word == row.word) return row.description;
  }
  return "";
}

void describeWeaponPrefix() {
  setTextColor(7);
  printCentered(weaponPrefixDescription(newWeaponPrefix));
  setTextColor(15);
}

int weaponPrefixColor(const std::string& word) {
  // Only the three elemental prefixes and the two legendary words get their own colour. Every
  // other word prints in 15.
  if (word == "Burning") return 12;
  if (word == "Freezing") return 11;
  if (word == "Shocking") return 14;
  if (word == "Legendary" || word == "Ascendant") return 16;
  return 15;
}
