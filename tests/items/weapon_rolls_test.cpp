/*
 * Checks, one piece at a time, how an offered weapon is built: the damage formula, the prefix
 * faces and their effects, the prefix descriptions and colours, the main-stat roll, the base-name
 * tables, the legendary table, and the floors and multipliers in rollOfferedWeapon. diceStateFor
 * sets the dice engine so that the next dice show the listed {sides, face} results, which lets a
 * test pick a branch directly. seedAllEngines makes a whole roll repeatable, so two rolls from the
 * same seed differ only by the flag under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "items/item_model.h"
#include "items/item_test_support.h"
#include "items/legendary_weapons.h"
#include "items/weapon_drop.h"
#include "items/weapon_offer.h"
#include "items/weapon_prefixes.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/equipment.h"
#include "state/hub_state.h"
#include "state/story.h"

namespace {

using WeaponRolls = ItemTest;

TEST_F(WeaponRolls, AttackFormulaWorkedValues) {
  // Each case sets the player level, the zone and difficulty tiers, lastRoll and newItemBonus.
  // acts says how many act flags, counted from act 1, are complete. attack is the expected damage.
  const struct {
    double level, zone, difficulty, small, bonus;
    int acts;
    double attack;
  } cases[] = {
      // Level 1, tier 1, Normal, R 2, a yellow B of 7: int((10 + 2 + 7) x 0.5) + 2.
      {1, 1, 0, 2, 7, 0, 11},
      // The same on Inferno at tier 25: int((250 + 2 + 7 + 100) x 0.5) + 4.
      {1, 25, 2, 2, 7, 0, 183},
      // Each act complete adds 20 inside the half.
      {10, 3, 0, 1, 0, 1, 45},
      {10, 3, 0, 1, 0, 4, 75},
      {10, 3, 2, 1, 0, 4, 145},
  };
  for (const auto& c : cases) {
    playerLevel = c.level;
    zoneTier = c.zone;
    difficultyTier = c.difficulty;
    lastRoll = c.small;
    newItemBonus = c.bonus;
    // All four act flags are cleared before the first `acts` of them are set, so no case inherits
    // flags from the one before.
    for (double* flag : {&act1Complete, &act2Complete, &act3Complete, &act4Complete}) *flag = 0;
    double* flags[] = {&act1Complete, &act2Complete, &act3Complete, &act4Complete};
    for (int i = 0; i < c.acts; ++i) *flags[i] = 1;
    EXPECT_EQ(weaponDamageFormula(), c.attack) << c.level << " " << c.zone << " " << c.acts;
  }
  // An act flag out of story order adds nothing.
  for (double* flag : {&act1Complete, &act2Complete, &act3Complete, &act4Complete}) *flag = 1;
  // Every other input repeats the first case. The result of 11 shows that acts two to four count
  // for nothing while act one is incomplete.
  act1Complete = 0;
  playerLevel = 1;
  zoneTier = 1;
  difficultyTier = 0;
  lastRoll = 2;
  newItemBonus = 7;
  EXPECT_EQ(weaponDamageFormula(), 11);
}

TEST_F(WeaponRolls, PrefixFacesAndTheirImmediateEffects) {
  const struct {
    int face;
    const char* word;
  } faces[] = {{1, "Burning"}, {4, "Reinforced"}, {5, "Bountiful"}, {9, "Greater"}, {10, "Lesser"},
               {11, "Normal"}, {17, "Cursed"},    {38, "Swift"},    {39, "Normal"}, {76, "Normal"}};
  // Several faces map to "Normal" (11, 39 and 76), so Normal covers many faces rather than one.
  for (const auto& f : faces) {
    applyWeaponPrefix(f.face);
    EXPECT_EQ(newWeaponPrefix, f.word) << f.face;
  }
  // Greater scales damage by 1.2 and Lesser by 0.8, truncated to a whole number: 7 × 1.2 = 8.4
  // becomes 8, and 7 × 0.8 = 5.6 becomes 5.
  newWeaponDamage = 7;
  applyWeaponPrefix(9);
  EXPECT_EQ(newWeaponDamage, 8);  // int(8.4)
  newWeaponDamage = 7;
  applyWeaponPrefix(10);
  EXPECT_EQ(newWeaponDamage, 5);  // int(5.6)

  // Cursed leaves a bonus of 3 unchanged at level 4 but sets both bonuses to 63 at level 300, so
  // its effect depends on the player level.
  newWeaponBonus1 = newWeaponBonus2 = 3;
  playerLevel = 4;
  applyWeaponPrefix(17);
  EXPECT_EQ(newWeaponBonus1, 3);
  playerLevel = 300;
  applyWeaponPrefix(17);
  EXPECT_EQ(newWeaponBonus1, 63);
  EXPECT_EQ(newWeaponBonus2, 63);

  // "Reinforced" rolls higher damage: its bonus at the weight the damage formula gives it.
  newWeaponDamage = 20;
  newItemBonus = 0;
  lastRoll = 2;
  zoneTier = 3;
  applyWeaponPrefix(4);
  // newItemBonus rises from 0 to 18. At the formula's half weight that adds 9 damage, taking it
  // from 20 to 29.
  EXPECT_EQ(newItemBonus, 2 + 10 + 6);
  EXPECT_EQ(newWeaponDamage, 29);

  EXPECT_EQ(weaponPrefixDescription("Burning"), "5% Chance to BURN on hit.");
  EXPECT_EQ(weaponPrefixDescription("Legendary"), "5% Bonus Experience Gain.");
  EXPECT_EQ(weaponPrefixDescription("Ascendant"), "10% Bonus Experience Gain.");
  EXPECT_EQ(weaponPrefixDescription("Greater"), "");
  // Description lookups match exactly: a lower-case word, or a prefix with no text such as
  // Greater, gives an empty string.
  EXPECT_EQ(weaponPrefixDescription("burning"), "");
  EXPECT_EQ(weaponPrefixColor("Burning"), 12);
  EXPECT_EQ(weaponPrefixColor("Freezing"), 11);
  EXPECT_EQ(weaponPrefixColor("Shocking"), 14);
  EXPECT_EQ(weaponPrefixColor("Ascendant"), 16);
  EXPECT_EQ(weaponPrefixColor("Cursed"), 15);
}

TEST_F(WeaponRolls, DescriptionLineKeepsItsPlaceWhenEmpty) {
  newWeaponPrefix = "Normal";
  // With an empty description, the cursor still moves down to row 1 and row 0 stays empty, so the
  // lines below stay where they are.
  describeWeaponPrefix();
  EXPECT_EQ(terminal.row, 1);
  EXPECT_EQ(row(0), "");
  newWeaponPrefix = "Leeching";
  describeWeaponPrefix();
  const std::string text = "Grants 2% life steal on hit.";
  // The 28-character text gets 28 / 2 + 40 - 28 = 26 spaces of padding, so it fills columns 26 to
  // 53. Column 30 lies inside the text and shows colour 7, and the text colour is reset to 15
  // afterwards.
  EXPECT_EQ(row(1), std::string(text.size() / 2 + 40 - text.size(), ' ') + text);
  EXPECT_EQ(terminal.cell(30, 1).fg, colorOf(7));
  EXPECT_EQ(textColor, 15);
}

TEST_F(WeaponRolls, MainStatFollowsTheTypeOnAD5OfOne) {
  const struct {
    const char* type;
    int d2;
    const char* word;
  } cases[] = {{"Sword", 1, "DEX"},  {"Dagger", 1, "DEX"},   {"Staff", 1, "INT"},
               {"Wand", 1, "INT"},   {"Mace", 1, "STR"},     {"Maul", 2, "INT"},
               {"Bow", 1, "DEX"},    {"Crossbow", 1, "DEX"}, {"Axe", 1, "STR"},
               {"Polearm", 1, "STR"}};
  for (const auto& c : cases) {
    newWeaponType = c.type;
    newWeaponMainStat = "WIS";
    // A d5 of 1 replaces the main stat with the one that goes with the type. For a Maul, the d2's
    // face picks between stats, and 2 gives INT. A d5 of 2 leaves the preset "WIS" unchanged.
    diceEngine.state = diceStateFor({{5, 1}, {2, c.d2}});
    rollWeaponMainStat();
    EXPECT_EQ(newWeaponMainStat, c.word) << c.type;
    diceEngine.state = diceStateFor({{5, 2}});
    newWeaponMainStat = "WIS";
    rollWeaponMainStat();
    EXPECT_EQ(newWeaponMainStat, "WIS");
  }
}

TEST_F(WeaponRolls, BaseNamesEndInPotato) {
  const struct {
    const char* type;
    std::size_t faces;
  } kinds[] = {{"Axe", 21},   {"Dagger", 21}, {"Maul", 21}, {"Polearm", 21},  {"Bow", 13},
               {"Staff", 16}, {"Wand", 13},   {"Mace", 21}, {"Crossbow", 15}, {"Sword", 21}};
  for (const auto& k : kinds) {
    const auto names = weaponBaseNames(k.type);
    // Every known type's list has the stated length and ends with "Potato". An unknown type gives
    // an empty list.
    ASSERT_EQ(names.size(), k.faces) << k.type;
    EXPECT_STREQ(names.back(), "Potato");
  }
  EXPECT_TRUE(weaponBaseNames("Spoon").empty());
}

TEST_F(WeaponRolls, LegendaryGroupsSetDamageAndBonuses) {
  const auto rows = legendaryWeapons();
  ASSERT_EQ(rows.size(), 50u);
  std::set<std::string> names;
  for (const LegendaryWeapon& row : rows) names.insert(row.name);
  // Names are not unique, so a lookup by name could land on either of the two rows.
  EXPECT_EQ(names.size(), 49u);  // "[Maelstrom]" stands twice

  itemStatRollLow = 3;
  itemStatRollHigh = 9;
  keystoneGuardianFight = 0;
  const struct {
    int row;
    // Negative bonuses stand for values derived from the random engine, decoded below: -1 is (e %
    // 10 + 3) × 5, -2 is e % 30 + 9, and -3 is twice that. Rows 1, 21 and 41 turn an ATK of 100
    // into 185, row 11 into 275, and rows 32 and 50 into 150.
    double damage, bonus1, bonus2;  // from an ATK of 100 and an engine value e
  } cases[] = {{1, 185, 5, -1},  {11, 275, 5, 5},  {21, 185, -2, 5},
               {41, 185, -2, 5}, {32, 150, -3, 5}, {50, 150, -3, 5}};
  for (const auto& c : cases) {
    newWeaponDamage = 100;
    diceEngine.state = diceStateFor({{50, c.row}});
    randomEngine.state = 777;
    // e is read from a copy of the engine, so peeking at it does not change the state the
    // legendary roll uses.
    MinStdEngine copy = randomEngine;
    const std::uint32_t e = copy.next();
    makeOfferedWeaponLegendary();
    EXPECT_EQ(newWeaponRarity, "orange");
    EXPECT_EQ(newWeaponPrefix, "Legendary");
    EXPECT_EQ(newWeaponName, rows[c.row - 1].name);
    EXPECT_EQ(newWeaponType, rows[c.row - 1].type);
    EXPECT_EQ(newWeaponMainStat, rows[c.row - 1].word);
    EXPECT_EQ(newWeaponSecondStat, "VIT");
    EXPECT_EQ(newWeaponDamage, c.damage) << c.row;
    // For example, if e = 47 then groupC = 47 % 30 + 9 = 26, a -3 bonus becomes 52, and a -1 bonus
    // becomes (7 + 3) × 5 = 50.
    const double groupC = e % 30 + 9;
    const double bonus1 = c.bonus1 == -2 ? groupC : c.bonus1 == -3 ? 2 * groupC : c.bonus1;
    const double bonus2 = c.bonus2 == -1 ? (e % 10 + 3) * 5 : c.bonus2;
    EXPECT_EQ(newWeaponBonus1, bonus1) << c.row;
    EXPECT_EQ(newWeaponBonus2, bonus2) << c.row;
    // The real engine must end exactly where the copy did after one draw, so the legendary roll
    // takes exactly one value from it.
    EXPECT_EQ(randomEngine.state, copy.state) << "one engine step per legendary weapon";
  }

  // A keystone guardian's legendary on a d4 of 3 is "Ascendant", its bonuses half again.
  keystoneGuardianFight = 1;
  newWeaponDamage = 100;
  diceEngine.state = diceStateFor({{50, 11}, {4, 3}});
  makeOfferedWeaponLegendary();
  EXPECT_EQ(newWeaponPrefix, "Ascendant");
  // Row 11's bonuses of 5 become 7, which is 5 × 1.5 = 7.5 truncated.
  EXPECT_EQ(newWeaponBonus1, 7);
  EXPECT_EQ(newWeaponBonus2, 7);
  newWeaponDamage = 100;
  diceEngine.state = diceStateFor({{50, 11}, {4, 2}});
  makeOfferedWeaponLegendary();
  EXPECT_EQ(newWeaponPrefix, "Legendary");
}

TEST_F(WeaponRolls, OfferedWeaponKeepsItsFloorsAndTheStartingWeaponIsPlain) {
  newWeaponType = "Sword";
  newWeaponName = "Gladius";
  for (int seed = 1; seed <= 40; ++seed) {
    seedAllEngines(seed);
    // The loop covers player levels 1 to 8 across 40 seeds. For every roll, damage and both
    // bonuses stay at least 1, and the two stats differ.
    playerLevel = 1 + seed % 8;
    rollOfferedWeapon();
    EXPECT_GE(newWeaponDamage, 1);
    EXPECT_GE(newWeaponBonus1, 1);
    EXPECT_GE(newWeaponBonus2, 1);
    EXPECT_NE(newWeaponMainStat, newWeaponSecondStat);
  }

  // A new character's starting weapon: a quarter of the same roll's ATK, white, "Normal",
  // bonuses 1; its type and name stay, a legendary one's included.
  for (int seed = 1; seed <= 60; ++seed) {
    // The first roll, made with the slot flag at 1, gives the full ATK. The second roll uses the
    // same seed and lastRoll with the flag at 0, so any difference comes from the starting-weapon
    // rule. For example, a full ATK of 30 gives int(30 / 4) = 7, and a full ATK of 3 is raised to
    // the floor of 1.
    slotJustLoaded = 1;
    seedAllEngines(seed);
    newWeaponType = "Sword";
    newWeaponName = "Gladius";
    lastRoll = 2;  // the faction-tag roll the drop leaves
    rollOfferedWeapon();
    const double full = newWeaponDamage;
    const std::string name = newWeaponName;
    slotJustLoaded = 0;
    seedAllEngines(seed);
    newWeaponType = "Sword";
    newWeaponName = "Gladius";
    lastRoll = 2;  // the faction-tag roll the drop leaves
    rollOfferedWeapon();
    EXPECT_EQ(newWeaponRarity, "white");
    EXPECT_EQ(newWeaponPrefix, "Normal");
    EXPECT_EQ(newWeaponBonus1, 1);
    EXPECT_EQ(newWeaponBonus2, 1);
    EXPECT_EQ(newWeaponName, name);
    EXPECT_EQ(newWeaponDamage, std::max(1.0, static_cast<double>(static_cast<int>(full / 4))))
        << seed;
  }
}

TEST_F(WeaponRolls, BlacksmithMightAndMasteryRaiseTheAttack) {
  // The same engines with and without the forge's quarter, then with a mastery of 40.
  newWeaponType = "Axe";
  zoneTier = 10;
  seedAllEngines(3);
  lastRoll = 2;
  rollOfferedWeapon();
  const std::string prefix = newWeaponPrefix;
  const double plain = newWeaponDamage;
  // Prefixes change the ATK, so the comparisons below hold only when seed 3 rolls "Normal".
  if (prefix != "Normal") GTEST_SKIP() << "seed 3 now rolls a prefix that changes the ATK";
  // Each run reseeds and resets lastRoll, and only one bonus flag is set at a time. An Axe gains
  // exactly 10 with a mastery of 40, and doubles with mightOfChampions at 2.
  seedAllEngines(3);
  lastRoll = 2;
  blacksmithWeaponBonus = 1;
  rollOfferedWeapon();
  EXPECT_GT(newWeaponDamage, plain);
  seedAllEngines(3);
  lastRoll = 2;
  blacksmithWeaponBonus = 0;
  heavyMastery = 40;
  rollOfferedWeapon();
  EXPECT_EQ(newWeaponDamage, plain + 10);
  seedAllEngines(3);
  lastRoll = 2;
  heavyMastery = 0;
  mightOfChampions = 2;
  rollOfferedWeapon();
  EXPECT_EQ(newWeaponDamage, plain * 2);
}

}  // namespace
