/*
 * Tests printCharacterHeader, which fills twelve rows: an act tag, the name line, four equipment
 * rows, five attribute rows and a blank. The fixture arms the character with a two-bonus weapon
 * whose faction tag differs from the character's. Each case changes a few state fields, prints,
 * and checks the text through row or cellRow and the colours through textColored and colorIs.
 * Printing also has side effects the tests check: attributes below 1 are raised to 1, and a living
 * character's level is copied into levelAtDeath.
 */
#include "progression/character_header.h"

#include <gtest/gtest.h>

#include "progression_test_support.h"
#include "state/equipment.h"
#include "state/settings.h"
#include "state/story.h"

namespace {
class CharacterHeader : public ProgressionTest {
 protected:
  // The weapon carries [RES] while the character is [NEU], so the default case has no faction
  // match. weaponVitality and weaponStrength repeat the two bonus values so the detailed attribute
  // rows can split them off.
  void SetUp() override {
    ProgressionTest::SetUp();
    factionTag = "[NEU]";
    weaponFactionTag = "[RES]";
    weaponName = "Gale Sword";
    weaponPrefix = "Burning";
    weaponColor = "purple";
    weaponDamage = 42;
    weaponType = "Sword";
    weaponBonus1 = 3;
    weaponBonus1Kind = "VIT";
    weaponBonus2 = 2.5;
    weaponBonus2Kind = "STR";
    weaponVitality = 3;
    weaponStrength = 2.5;
  }
};

TEST_F(CharacterHeader, PrintsTwelveRowsOfANewlyArmedCharacter) {
  printCharacterHeader();
  // The act tag starts at column 72. Attribute values are zero-padded to three digits, so vitality
  // 20 prints as [020].
  EXPECT_EQ(row(0), std::string(72, ' ') + "[ACT 1]");
  EXPECT_EQ(row(1), "   NAME: Mira >> Lvl [1] Human Ranger <Softcore> [NEU]");
  EXPECT_EQ(row(2), "   WEAP: Burning Gale Sword [42] (Sword) [+3 VIT, +2.5 STR] [RES]");
  EXPECT_EQ(row(3), "   ARMR: Empty Slot [0] (N/A) [+0 ___, +0 ___]");
  EXPECT_EQ(row(4), "   SHLD: Empty Slot [0] (N/A) [+0 ___, +0 ___]");
  EXPECT_EQ(row(5), "   CHRM: Empty Slot [0] (N/A) [+0 ___, +0 ___]");
  EXPECT_EQ(row(6), "    VIT: [020]");
  EXPECT_EQ(row(7), "    STR: [010]");
  EXPECT_EQ(row(10), "    WIS: [010]");
  EXPECT_EQ(row(11), "");
  // The header leaves the cursor on row 12 and the text colour at 15 for whatever prints next.
  EXPECT_EQ(terminal.row, 12);
  EXPECT_EQ(textColor, 15);
  EXPECT_TRUE(textColored(2, "Burning", 12));
  EXPECT_TRUE(textColored(2, "Gale Sword", 13));
  EXPECT_TRUE(textColored(2, "42", 11));
  EXPECT_TRUE(textColored(1, "Softcore", 12));
}

TEST_F(CharacterHeader, ActTagFollowsTheActFlags) {
  struct Case {
    double a1, a2, a3, a4;
    const char* tag;
  };
  // Flags 1..k all equal to 1 give [ACT k+1]. A gap (1,0,1,0), a later act set without an earlier
  // one (1,0,0,1), or a flag of 2 prints no tag.
  const Case cases[] = {
      {0, 0, 0, 0, "[ACT 1]"}, {1, 0, 0, 0, "[ACT 2]"}, {1, 1, 0, 0, "[ACT 3]"},
      {1, 1, 1, 0, "[ACT 4]"}, {1, 1, 1, 1, "[ACT 5]"}, {1, 0, 0, 1, ""},
      {1, 0, 1, 0, ""},        {2, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    act1Complete = c.a1;
    act2Complete = c.a2;
    act3Complete = c.a3;
    act4Complete = c.a4;
    printCharacterHeader();
    const std::string tag = c.tag;
    // cellRow reads all 80 cells: 72 blanks, a seven-cell tag or seven blanks, and a blank last
    // column.
    EXPECT_EQ(terminal.cellRow(0), std::string(72, ' ') + (tag.empty() ? "       " : tag) + " ")
        << c.a1 << c.a2 << c.a3 << c.a4;
    if (!tag.empty()) {
      // A printed tag is grey, colour 8, from column 72.
      EXPECT_TRUE(colorIs(72, 0, 8));
    }
  }
}

TEST_F(CharacterHeader, MatchingFactionTagsMarkTheBonusInGreen) {
  weaponFactionTag = "[NEU]";
  printCharacterHeader();
  // A matching faction tag adds a green [+20% ATK] note at column 62 of the act row, and the
  // weapon damage brackets turn from [42] into <42>.
  EXPECT_EQ(columnOf(0, "[+20% ATK]"), 62);
  EXPECT_TRUE(textColored(0, "[+20% ATK]", 10));
  EXPECT_EQ(row(2), "   WEAP: Burning Gale Sword <42> (Sword) [+3 VIT, +2.5 STR] [NEU]");
  EXPECT_TRUE(textColored(2, "<", 10));
  EXPECT_TRUE(textColored(2, ">", 10));
  EXPECT_TRUE(textColored(2, "[NEU]", 10));
  EXPECT_TRUE(textColored(1, "[NEU]", 10));
}

TEST_F(CharacterHeader, DifferentFactionTagsStayGrey) {
  printCharacterHeader();
  // Without a match, the ten cells where the note would go stay blank and both brackets of [42]
  // are grey, colour 7.
  EXPECT_EQ(terminal.cellRow(0).substr(62, 10), std::string(10, ' '));
  const int damage = columnOf(2, "[42]");
  EXPECT_TRUE(colorIs(damage, 2, 7));
  EXPECT_TRUE(colorIs(damage + 3, 2, 7));
  EXPECT_TRUE(textColored(2, "[RES]", 7));
  EXPECT_TRUE(textColored(1, "[NEU]", 7));
}

TEST_F(CharacterHeader, ModeNamesHaveTheirColours) {
  // Softcore is red 12, Classic and Survival are green 10, and Lunatic or any name not listed is
  // white 15.
  const std::pair<const char*, int> cases[] = {
      {"Softcore", 12}, {"Classic", 10}, {"Survival", 10}, {"Lunatic", 15}, {"Other", 15}};
  for (const auto& [mode, color] : cases) {
    gameModeName = mode;
    printCharacterHeader();
    EXPECT_TRUE(textColored(1, std::string("<") + mode + ">", color)) << mode;
  }
}

// With the character alive, level 7 is copied into levelAtDeath. Once it is dead (level 0, hp 0),
// the stored 12 is kept and printed in place of the level, in colour 11.
TEST_F(CharacterHeader, KeepsTheLevelOfACharacterThatHasDied) {
  playerLevel = 7;
  printCharacterHeader();
  EXPECT_EQ(levelAtDeath, 7);
  playerLevel = 0;
  playerHp = 0;
  levelAtDeath = 12;
  printCharacterHeader();
  EXPECT_EQ(levelAtDeath, 12);
  EXPECT_NE(row(1).find(" >> Lvl [12] "), std::string::npos);
  EXPECT_TRUE(textColored(1, "12", 11));
}

// weaponValue 1 turns the damage colour from 11 to 16. A shield with a block value shows [15%]
// instead of [0]. Blue items use colour 11 and green ones 10, and an armour colour with no
// mapping, such as orange, falls back to white 15.
TEST_F(CharacterHeader, ItemValuesAndColours) {
  weaponValue = 1;  // imbued
  shieldBlock = 15;
  shieldColor = "blue";
  charmPrefix = "Ice";
  charmRarity = "green";
  armorPrefix = "Sturdy";
  armorColor = "orange";  // no orange armour: white
  printCharacterHeader();
  EXPECT_TRUE(textColored(2, "42", 16));
  EXPECT_NE(row(4).find("[15%]"), std::string::npos);
  EXPECT_TRUE(textColored(4, "15%", 11));
  EXPECT_TRUE(textColored(4, "Slot", 11));
  EXPECT_TRUE(textColored(5, "Ice", 11));
  EXPECT_TRUE(textColored(5, "Slot", 10));
  EXPECT_TRUE(textColored(3, "Sturdy Slot", 15));
  weaponValue = 0;
  shieldBlock = 0;
  printCharacterHeader();
  EXPECT_TRUE(textColored(2, "42", 11));
  EXPECT_NE(row(4).find("[0] "), std::string::npos);
}

// Values under 1, negatives and fractions such as 0.5 alike, are written back as 1 before the rows
// print.
TEST_F(CharacterHeader, RaisesAttributesBelowOne) {
  dexterity = 0;
  wisdom = -4;
  vitality = 0.5;
  weaponVitality = 0;
  printCharacterHeader();
  EXPECT_EQ(dexterity, 1);
  EXPECT_EQ(wisdom, 1);
  EXPECT_EQ(vitality, 1);
  EXPECT_EQ(row(9), "    DEX: [001]");
}

TEST_F(CharacterHeader, AttributeRowsShortAndDetailed) {
  struct Case {
    double vitality;
    double weaponVitality;
    double detailed;
    const char* row;
  };
  // Only detailedCharStatsOn equal to 1 is detailed; 2 prints the short row. The detailed row
  // splits the total into base and weapon part, so 15 with 3 from the weapon gives [012] + [003],
  // and no weapon part gives blanks. A weapon part above the total leaves a negative base padded
  // as [00-7]. Extra health is the total over five, truncated: 1234 gives 246%, 15 gives 3%, 5
  // gives 1%. Four digits widen the bracket.
  const Case cases[] = {
      {15, 3, 0, "    VIT: [015]"},
      {15, 3, 1, "    VIT: [012] + [003] --> 50 Health Per Point, 3% Extra Health"},
      {15, 0, 1, "    VIT: [015] + [   ] --> 50 Health Per Point, 3% Extra Health"},
      {1234, 0, 0, "    VIT: [1234]"},
      {1234, 66, 1, "    VIT: [1168] + [066] --> 50 Health Per Point, 246% Extra Health"},
      {5, 12, 0, "    VIT: [005]"},
      {5, 12, 1, "    VIT: [00-7] + [012] --> 50 Health Per Point, 1% Extra Health"},
      {15, 3, 2, "    VIT: [015]"},
  };
  for (const Case& c : cases) {
    vitality = c.vitality;
    weaponVitality = c.weaponVitality;
    weaponStrength = 0;
    detailedCharStatsOn = c.detailed;
    printCharacterHeader();
    EXPECT_EQ(row(6), c.row) << c.vitality << " " << c.detailed;
  }
}

TEST_F(CharacterHeader, DetailedExplanationsOfTheOtherAttributes) {
  detailedCharStatsOn = 1;
  strength = 37.5;
  wisdom = 23;
  printCharacterHeader();
  // Strength 37.5 with a 2.5 weapon part shows base 35. The heal on hit is the total truncated to
  // 37.
  EXPECT_EQ(row(7), "    STR: [035] + [002] --> 2 Attack Per Point, 37 Health Heal On Hit");
  EXPECT_EQ(row(8), "    INT: [010] + [   ] --> 0.5 Maximum Mana Pool Per Point");
  // Wisdom 23 has no weapon part and reports 4 regenerated per turn.
  EXPECT_EQ(row(10), "    WIS: [023] + [   ] --> 4 Health and Mana Regenerated Per Turn");
  // The explanation after the brackets is grey while the label and value stay white.
  EXPECT_TRUE(textColored(8, "--> 0.5 Maximum Mana Pool Per Point", 7));
  EXPECT_TRUE(textColored(8, "INT: [010]", 15));
}

TEST_F(CharacterHeader, DexterityExplanationByWeaponType) {
  struct Case {
    double dexterity;
    const char* type;
    const char* row;
  };
  // At DEX 100, swords and daggers give 44% crit and 19% evasion. Bows move ten points from crit
  // to evasion (34% and 29%). Staves get 34% and 19%. Maces and mauls never crit. DEX 0 is raised
  // to 1 first, which gives 1% evasion.
  const Case cases[] = {
      {100, "Sword", "    DEX: [100] + [   ] --> 44% Critical Chance, 19% Evasion"},
      {100, "Dagger", "    DEX: [100] + [   ] --> 44% Critical Chance, 19% Evasion"},
      {0, "Mace", "    DEX: [001] + [   ] --> 0% Crit (Mace/Maul), 1% Evasion"},
      {100, "Maul", "    DEX: [100] + [   ] --> 0% Crit (Mace/Maul), 19% Evasion"},
      {100, "Bow", "    DEX: [100] + [   ] --> 34% Critical Chance, 29% Evasion"},
      {100, "Staff", "    DEX: [100] + [   ] --> 34% Critical Chance, 19% Evasion"},
      // A DEX edited near the double's top: both percentages saturate, bonus or not (the row
      // runs past the 80 columns).
      {1e308, "Sword",
       "    DEX: [2147483647] + [   ] --> 2147483647% Critical Chance, 2147483647% Evasi"},
      {1e308, "Bow",
       "    DEX: [2147483647] + [   ] --> 2147483647% Critical Chance, 2147483647% Evasi"},
  };
  detailedCharStatsOn = 1;
  for (const Case& c : cases) {
    dexterity = c.dexterity;
    weaponType = c.type;
    printCharacterHeader();
    EXPECT_EQ(row(9), c.row) << c.type;
  }
}

// The sheet reuses the header rows, shows HP on row 12 and a prompt on row 24, and consumes the
// single key before returning.
TEST_F(CharacterHeader, TheCharacterSheetWaitsForAKey) {
  keys("x");
  showCharacterSheet();
  EXPECT_EQ(row(1), "   NAME: Mira >> Lvl [1] Human Ranger <Softcore> [NEU]");
  EXPECT_NE(row(12).find("HP: 1040 / 1040"), std::string::npos);
  EXPECT_EQ(row(24), " Press any key to continue...");
  EXPECT_EQ(device->keysLeft(), 0u);
}
}  // namespace
