/*
 * Turns the offered weapon into a legendary one from a fixed table of 50 rows. A d50 picks the
 * row, whose type, name and stat word replace the offered weapon's. The row's group then sets how
 * much newWeaponDamage grows and how both bonuses are built from one engine draw and the stat
 * rolls. newWeaponDamage and the stat rolls therefore have to be set before the call. The second
 * stat word is always VIT.
 */
#include "items/legendary_weapons.h"

#include <iterator>

#include "items/item_model.h"
#include "runtime/random.h"
#include "state/battle_state.h"
#include "state/conversions.h"

namespace {
constexpr LegendaryWeapon kLegendary[] = {
    {"Bow", "[Spleenseek]", "DEX"},    {"Axe", "[Gorelasher]", "STR"},
    {"Dagger", "[Dirkrattle]", "WIS"}, {"Wand", "[Farseek]", "INT"},
    {"Staff", "[Prophetus]", "DEX"},   {"Maul", "[Darkskull]", "STR"},
    {"Polearm", "[Shindeiru]", "WIS"}, {"Sword", "[Shockwave]", "INT"},
    {"Crossbow", "[Skytaker]", "DEX"}, {"Mace", "[Hangmaw]", "STR"},
    {"Sword", "[Spelltrack]", "STR"},  {"Dagger", "[Venomshank]", "WIS"},
    {"Staff", "[Oathquaker]", "INT"},  {"Wand", "[Spellhawk]", "DEX"},
    {"Mace", "[Wanderclub]", "STR"},   {"Maul", "[Starcrush]", "STR"},
    {"Bow", "[Blight]", "WIS"},        {"Crossbow", "[Omen Hunter]", "INT"},
    {"Axe", "[Wishslayer]", "DEX"},    {"Polearm", "[Chaos Glaive]", "STR"},
    {"Sword", "[Maelstrom]", "DEX"},   {"Dagger", "[Banekris]", "DEX"},
    {"Staff", "[Moritar]", "INT"},     {"Wand", "[Nostraum]", "INT"},
    {"Mace", "[Crimson]", "STR"},      {"Maul", "[Terranas]", "STR"},
    {"Bow", "[Dreamwalker]", "DEX"},   {"Crossbow", "[Equinox]", "DEX"},
    {"Axe", "[Destiny]", "STR"},       {"Polearm", "[Gyropick]", "STR"},
    {"Sword", "[Maelstrom]", "DEX"},   {"Dagger", "[Shackler]", "DEX"},
    {"Staff", "[Moribund]", "INT"},    {"Wand", "[Bonelash]", "INT"},
    {"Mace", "[Skullbore]", "STR"},    {"Maul", "[Thornvigil]", "STR"},
    {"Bow", "[Ashmourn]", "DEX"},      {"Crossbow", "[Gloomfang]", "DEX"},
    {"Axe", "[Whirlwind]", "STR"},     {"Polearm", "[Bonecrack]", "STR"},
    {"Sword", "[Brinecleft]", "DEX"},  {"Dagger", "[Cinderhowl]", "DEX"},
    {"Staff", "[Mirewhisper]", "INT"}, {"Wand", "[Duskpiercer]", "INT"},
    {"Mace", "[Ironmoan]", "STR"},     {"Maul", "[Veilgrinder]", "STR"},
    {"Bow", "[Sorrowtip]", "DEX"},     {"Crossbow", "[Grimwillow]", "DEX"},
    {"Axe", "[Emberjaw]", "STR"},      {"Polearm", "[Wraithpike]", "STR"},
};
// The d50 indexes row - 1, so the table must hold exactly 50 rows.
static_assert(std::size(kLegendary) == 50);

// The four groups of rows: A 1-10, B 11-20, C 21-31 and 41, D 32-40 and 42-50.
enum class Group { A, B, C, D };
Group groupOf(int row) {
  if (row <= 10) return Group::A;
  if (row <= 20) return Group::B;
  if (row <= 31 || row == 41) return Group::C;
  return Group::D;
}
}  // namespace

std::span<const LegendaryWeapon> legendaryWeapons() {
  return kLegendary;
}

void makeOfferedWeaponLegendary() {
  newWeaponRarity = "orange";
  const int row = uniformInt(diceEngine, 1, 50);
  const LegendaryWeapon& weapon = kLegendary[row - 1];
  const Group group = groupOf(row);
  // Damage 40 becomes 40 + truncated(70) = 110 in group B, 40 + 20 = 60 in group D, and 40 + 34 =
  // 74 in groups A and C.
  const double factor = group == Group::B ? 1.75 : group == Group::D ? 0.5 : 0.85;
  newWeaponDamage += truncated(newWeaponDamage * factor);
  newWeaponPrefix = "Legendary";
  newWeaponType = weapon.type;
  newWeaponName = weapon.name;
  newWeaponMainStat = weapon.word;
  newWeaponSecondStat = "VIT";
  const std::uint32_t e = randomEngine.next();
  switch (group) {
    case Group::A:
      newWeaponBonus1 = 5;
      // e % 10 is 0 to 9; with 4 and a low roll of 3 the second bonus is (4 + 3) * 5 = 35.
      newWeaponBonus2 = (e % 10 + itemStatRollLow) * 5;
      break;
    case Group::B:
      newWeaponBonus1 = 5;
      newWeaponBonus2 = 5;
      break;
    case Group::C:
      newWeaponBonus1 = e % 30 + itemStatRollHigh;
      newWeaponBonus2 = 5;
      break;
    case Group::D:
      // Twice group C's value: e % 30 of 12 and a high roll of 8 give 40.
      newWeaponBonus1 = 2 * (e % 30 + itemStatRollHigh);
      newWeaponBonus2 = 5;
      break;
  }
  if (keystoneGuardianFight == 1) {
    rollD4();
    if (lastRoll == 3) {
      newWeaponPrefix = "Ascendant";
      // A bonus of 35 becomes 35 + 17 = 52.
      newWeaponBonus1 += truncated(0.5 * newWeaponBonus1);
      newWeaponBonus2 += truncated(0.5 * newWeaponBonus2);
    }
  }
}
