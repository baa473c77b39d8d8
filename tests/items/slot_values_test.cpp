/*
 * Checks the numbers that armour, shields and charms are built from. These are base defence or
 * block from level, zone, difficulty and completed acts; weight and quality scaling; prefixes with
 * their floors and cap; and soul shards on crafted armour. Hand-set inputs and worked expectations
 * test the single steps. Seeded whole rolls check that floors, caps and distinct stats hold across
 * many inputs.
 */
#include <gtest/gtest.h>

#include "items/armour_offer.h"
#include "items/charm_offer.h"
#include "items/item_model.h"
#include "items/item_test_support.h"
#include "items/shield_offer.h"
#include "runtime/random.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/equipment.h"
#include "state/story.h"

namespace {

class SlotValues : public ItemTest {
 protected:
  // Sets act flags in story order: acts = 2 raises acts one and two and clears three and four.
  void setActs(int acts) {
    double* flags[] = {&act1Complete, &act2Complete, &act3Complete, &act4Complete};
    for (int i = 0; i < 4; ++i) *flags[i] = i < acts ? 1 : 0;
  }
};

TEST_F(SlotValues, ArmourDefenceByDifficultyActsAndWeight) {
  playerLevel = 10;
  zoneTier = 1;
  lastRoll = 5;  // the base-name roll
  newItemBonus = 7;
  setActs(0);
  EXPECT_EQ(armourDefenseBeforeWeight(), 5);  // int((10 + 5 + 7) x 0.25)
  setActs(2);
  // (22 + 40) x 0.25 = 15.5, truncated to 15.
  EXPECT_EQ(armourDefenseBeforeWeight(), 15);  // + 40 inside the quarter
  difficultyTier = 2;
  setActs(0);
  // The Inferno difficulty adds 100 inside the quarter: (22 + 100) x 0.25 = 30, and the level then
  // adds 10.
  EXPECT_EQ(armourDefenseBeforeWeight(), 40);  // int(122 x 0.25) + level 10
  // Flags out of story order count their leading acts only (here none).
  act2Complete = act3Complete = 1;
  EXPECT_EQ(armourDefenseBeforeWeight(), 40);

  // These results fit truncating division by 5, 3 and 2 for Light, Medium and Heavy. 4 Light gives
  // 0 before any floor.
  EXPECT_EQ(armourDefenseForWeight(40, "Light"), 8);
  EXPECT_EQ(armourDefenseForWeight(40, "Medium"), 13);
  EXPECT_EQ(armourDefenseForWeight(40, "Heavy"), 20);
  EXPECT_EQ(armourDefenseForWeight(4, "Light"), 0);
}

TEST_F(SlotValues, ArmourPrefixesAndTheirFloor) {
  const struct {
    int face;
    const char* word;
    double defense, bonus;  // from DEF 10 and a first bonus of 7
  } cases[] = {{1, "Greater", 12, 7}, {4, "Greater", 12, 7},     {2, "Lesser", 8, 7},
               {5, "Lesser", 8, 7},   {3, "Blessed", 10, 10},    {6, "Blessed", 10, 10},
               {7, "Mending", 10, 7}, {14, "Meditative", 10, 7}, {15, "Normal", 10, 7},
               {28, "Normal", 10, 7}};
  // Faces 1 and 4 raise DEF by a fifth and 2 and 5 lower it by a fifth. Faces 3 and 6 lift the
  // first bonus to 10. From 15 upward the prefix is Normal.
  for (const auto& c : cases) {
    newArmourDefense = 10;
    newArmourBonus1 = 7;
    applyArmourPrefix(c.face);
    EXPECT_EQ(newArmourPrefix, c.word) << c.face;
    EXPECT_EQ(newArmourDefense, c.defense) << c.face;
    EXPECT_EQ(newArmourBonus1, c.bonus) << c.face;
  }
  // A Light armour whose DEF came out 0 ends at 1, "Lesser" or not.
  newArmourDefense = 0;
  // Lesser would shrink 0 further, but the floor applies after the prefix.
  applyArmourPrefix(2);
  EXPECT_EQ(newArmourDefense, 1);
  EXPECT_EQ(armourPrefixDescription("Deflecting"), "Reduces incoming damage by 5%.");
  EXPECT_EQ(armourPrefixDescription("Normal"), "");
}

TEST_F(SlotValues, ShieldBlockBaseDivisorsCapAndPrefix) {
  playerLevel = 10;
  zoneTier = 2;
  lastRoll = 4;  // the name roll
  newItemBonus = 6;
  const struct {
    int acts;
    double difficulty, block;
  } bases[] = {{0, 0, 7},       // int((20 + 4 + 6) x 0.25)
               {1, 0, 12 + 4},  // K 20 inside, C 4 after
               {3, 0, 22 + 16},
               {4, 0, 27 + 20},
               {0, 2, 32 + 24 + 10},  // Inferno: K 100, C 24, then the level
               {4, 2, 52 + 38 + 10}};
  for (const auto& b : bases) {
    // With zone tier 2 the zone gives 20, so the first case is (20 + 4 + 6) x 0.25 = 7.5,
    // truncated to 7.
    setActs(b.acts);
    difficultyTier = b.difficulty;
    EXPECT_EQ(shieldBlockBeforeWeight(), b.block) << b.acts << " " << b.difficulty;
  }
  EXPECT_EQ(shieldBlockForWeight(100, "Light"), 5);
  EXPECT_EQ(shieldBlockForWeight(100, "Medium"), 8);
  EXPECT_EQ(shieldBlockForWeight(100, "Heavy"), 16);
  // 600 Heavy would exceed 30 before the cap.
  EXPECT_EQ(shieldBlockForWeight(600, "Heavy"), 30);  // capped
  EXPECT_EQ(shieldBlockForWeight(17, "Light"), 0);

  // The prefix comes after the cap: "Greater" lifts 30 to 36; the floor is 1.
  newShieldBlock = 30;
  applyShieldPrefix(1);
  // 30 plus a fifth is 36, so the prefix can take block above the weight cap.
  EXPECT_EQ(newShieldBlock, 36);
  newShieldBlock = 0;
  applyShieldPrefix(5);
  EXPECT_EQ(newShieldPrefix, "Lesser");
  EXPECT_EQ(newShieldBlock, 1);
  newShieldBonus1 = 5;
  // Face 6 adds 2 to the first shield bonus here, taking 5 to 7.
  applyShieldPrefix(6);
  EXPECT_EQ(newShieldBonus1, 7);
  applyShieldPrefix(20);
  EXPECT_EQ(newShieldPrefix, "Normal");
}

TEST_F(SlotValues, CharmDefenceQualitiesAndPrefixes) {
  playerLevel = 10;
  zoneTier = 8;
  lastRoll = 6;  // the name's kind roll
  newItemBonus = 10;
  setActs(0);
  // Zone tier 8 gives 80: (80 + 6 + 10) x 0.25 = 24.
  EXPECT_EQ(charmDefenseBeforeQuality(), 24);  // int((80 + 6 + 10) x 0.25)
  difficultyTier = 2;
  setActs(4);
  // (96 + 180) x 0.25 = 69, then the level adds 10.
  EXPECT_EQ(charmDefenseBeforeQuality(), 69 + 10);  // K 180, then the level

  const struct {
    const char* quality;
    double defense, bonus;  // from DEF 96 and bonuses of 5
  } qualities[] = {{"Dull", 8, 8}, {"Plain", 9, 9}, {"Shiny", 12, 10}};
  for (const auto& q : qualities) {
    newCharmQuality = q.quality;
    newCharmDefense = 96;
    newCharmBonus1 = newCharmBonus2 = 5;
    // From bonuses of 5, Dull gives 8, Plain 9 and Shiny 10. Both bonuses change alike.
    applyCharmQuality();
    EXPECT_EQ(newCharmDefense, q.defense) << q.quality;
    EXPECT_EQ(newCharmBonus1, q.bonus) << q.quality;
    EXPECT_EQ(newCharmBonus2, q.bonus) << q.quality;
  }
  newCharmQuality = "Dull";
  newCharmBonus1 = 0;
  // A zero bonus stays at least 1 after the quality is applied.
  applyCharmQuality();
  EXPECT_EQ(newCharmBonus1, 1);

  const struct {
    int face;
    const char* word;
    int color;
  } faces[] = {{1, "Fire", 12},    {2, "Ice", 11},     {3, "Lightning", 14},
               {4, "Greater", 15}, {6, "Blessed", 15}, {19, "Spudly", 15},
               {23, "Voodoo", 15}, {24, "Normal", 15}, {46, "Normal", 15}};
  for (const auto& f : faces) {
    newCharmDefense = 10;
    applyCharmPrefix(f.face);
    EXPECT_EQ(newCharmPrefix, f.word) << f.face;
    EXPECT_EQ(charmPrefixColor(newCharmPrefix), f.color) << f.face;
  }
  newCharmDefense = 10;
  applyCharmPrefix(4);
  // Greater lifts 10 by a fifth to 12.
  EXPECT_EQ(newCharmDefense, 12);
  newCharmDefense = 1;
  applyCharmPrefix(5);
  // At DEF 1 the floor holds it at 1 after face 5.
  EXPECT_EQ(newCharmDefense, 1);
  // The stat prefixes describe themselves on a charm as they do on armour and shields.
  EXPECT_EQ(charmPrefixDescription("Greater"), "Bonus defense roll.");
  EXPECT_EQ(charmPrefixDescription("Lesser"), "Reduced defense roll.");
  EXPECT_EQ(charmPrefixDescription("Blessed"), "Bonus stat roll.");
  EXPECT_EQ(charmPrefixDescription("Tetra"), "Gain 2% FREEZE, 2% BURN, 2% SHOCK, 2% BLEED chance.");
  EXPECT_EQ(charmPrefixDescription(""), "");
}

TEST_F(SlotValues, WholeRollsKeepTheirFloorsAndCaps) {
  // Sixty seeds vary level, zone, difficulty and weight, so the floors and caps are checked across
  // many inputs.
  for (int seed = 1; seed <= 60; ++seed) {
    seedAllEngines(seed);
    playerLevel = 1 + seed * 5;
    zoneTier = 1 + seed % 30;
    difficultyTier = seed % 3 == 0 ? 2 : 0;
    newArmourWeight = seed % 2 ? "Light" : "Heavy";
    rollOfferedArmour();
    EXPECT_GE(newArmourDefense, 1);
    EXPECT_GE(newArmourBonus1, 1);
    EXPECT_NE(newArmourStat1, newArmourStat2);

    newShieldWeight = seed % 2 ? "Heavy" : "Light";
    rollOfferedShield();
    EXPECT_GE(newShieldBlock, 1);
    // 36 is the cap of 30 raised by Greater's fifth. Any other prefix stays at 30 or below.
    EXPECT_LE(newShieldBlock, 36);
    if (newShieldPrefix != "Greater") {
      EXPECT_LE(newShieldBlock, 30);
    }
    EXPECT_NE(newShieldStat1, newShieldStat2);

    newCharmQuality = "Dull";
    rollOfferedCharm();
    EXPECT_GE(newCharmDefense, 1);
    EXPECT_GE(newCharmBonus2, 1);
    EXPECT_NE(newCharmStat1, newCharmStat2);
  }
}

TEST_F(SlotValues, CraftedItemsTakeTheirSoulShards) {
  // Soul shards add a fifth to the first bonus and weigh into the DEF bonus.
  craftedItem = 1;
  craftingSoulShards = 50;
  itemStatMultiplier = 1;
  newArmourWeight = "Heavy";
  seedAllEngines(4);
  craftingArmour = 0;
  rollOfferedArmour();
  const double plainBonus = newItemBonus;
  // The same seed is rolled twice, once plain and once as crafting armour, so the two rolls differ
  // only by the shards.
  const double plainFirst = newArmourBonus1;
  const std::string prefix = newArmourPrefix;
  seedAllEngines(4);
  craftingArmour = 1;
  rollOfferedArmour();
  // 50 shards x 2.05 adds 102.5 to the item bonus.
  EXPECT_DOUBLE_EQ(newItemBonus, plainBonus + 50 * 2.05);
  // A Blessed prefix changes the first bonus itself, so the +10 (50 shards / 5) is only checked
  // otherwise.
  if (prefix != "Blessed") {
    EXPECT_EQ(newArmourBonus1, plainFirst + 10);
  }
}

}  // namespace
