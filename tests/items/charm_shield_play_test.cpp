/*
 * Tests the shield and charm offers, charm name generation, and whether the worn charm's rarity
 * survives a save and reload. Offer tests seed the engines, set the offer's inputs, run it under
 * runUntilJump, and read the first key-wait screen and the equipment globals. Name tests use
 * diceStateFor to script the next dice rolls as pairs of sides and face, so that each empty face
 * and its reroll can be followed. The reload test writes the character file, then loads it again
 * both in full and cut to its first 470 lines.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "items/charm_names.h"
#include "items/charm_offer.h"
#include "items/item_model.h"
#include "items/item_test_support.h"
#include "items/shield_offer.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/equipment.h"
#include "state/inventory.h"

namespace {

const std::string kManyKeys(30, 'k');

using CharmShieldPlay = ItemTest;

TEST_F(CharmShieldPlay, ShieldLinesShowBlockInPercentAndAMarketFindGoesToTheHub) {
  seedAllEngines(41);
  inMarket = 1;
  lastRoll = 5;
  newShieldWeight = "Heavy";
  newShieldName = "Kite Shield";
  keys("e\n" + kManyKeys);
  EXPECT_EQ(runUntilJump(offerShield), "hub");
  EXPECT_EQ(inMarket, 1) << "no market in the shield's order, and no reset";
  const ShownScreen& screen = device->waits.front();
  EXPECT_EQ(
      screen.row(16).rfind("  New Shield: " + newShieldPrefix + " Kite Shield (Heavy) [BLOCK: " +
                               std::to_string(static_cast<int>(newShieldBlock)) + "%] [+",
                           0),
      0u)
      << screen.row(16);
  EXPECT_EQ(screen.row(18), "  Old Shield: Empty Slot (N/A) [BLOCK: 0%] [+0 ___, +0 ___]");
  // The "%" of the new block value shares the green of the value, which beats the empty slot.
  const std::size_t percent = screen.row(16).find("%]");
  EXPECT_EQ(screen.color[16][percent], colorOf(10));
  EXPECT_EQ(shieldName, "Kite Shield");
  EXPECT_EQ(shieldBlock, newShieldBlock);
  EXPECT_EQ(shieldWeightLabel, "Heavy");
}

TEST_F(CharmShieldPlay, CharmLinesColourTheirPrefixAndAMarketFindReturnsThere) {
  seedAllEngines(42);
  inMarket = 1;
  lastRoll = 7;
  newCharmQuality = "Shiny";
  newCharmName = "Chronostitch Amulet";
  charmName = "Omnigrind Charm";
  charmPrefix = "Fire";
  charmRarity = "purple";
  charmType = "Dull";
  // Pauses take any key; the market itself is left by its back key.
  std::string backKeys;
  for (int i = 0; i < 15; ++i) backKeys += "a\n";
  // "x" is rejected and redraws the offer, "s" salvages, and the "a" keys get through the pauses
  // and out of the market.
  keys("x\ns\n" + backKeys);
  EXPECT_EQ(runUntilJump(offerCharm), "hub");
  EXPECT_EQ(inMarket, 1);
  // The market find is not marked as crafted.
  EXPECT_EQ(craftedItem, 0);
  const ShownScreen& screen = device->waits.front();
  EXPECT_EQ(screen.row(18).rfind("  Old Charm: Fire Omnigrind Charm (Dull) [DEF: 0] [+", 0), 0u);
  // Column 13 is the first letter of the prefix after "  Old Charm: ", and column 18 is the first
  // letter of the name.
  EXPECT_EQ(screen.color[18][13], colorOf(12)) << "Fire is red";
  EXPECT_EQ(screen.color[18][18], colorOf(13)) << "a purple name";
  // The quality in brackets is followed by a single space and "[DEF: ".
  EXPECT_EQ(screen.row(16).find("(Shiny) [DEF: "), screen.row(16).find(" (Shiny)") + 1);
  EXPECT_EQ(device->waits[1].rows, screen.rows) << "a wrong word redraws the same charm";
  EXPECT_EQ(charmName, "Omnigrind Charm");
}

TEST_F(CharmShieldPlay, CharmNamesJoinThreePartsAndSkipEmptyFaces) {
  const auto heads = charmHeadFaces();
  const auto tails = charmTailFaces();
  // Each table has 100 faces; some words repeat and some faces are empty.
  ASSERT_EQ(heads.size(), 100u);
  ASSERT_EQ(tails.size(), 100u);
  ASSERT_EQ(charmKindFaces().size(), 10u);
  EXPECT_STREQ(heads[19], "Proto");
  EXPECT_STREQ(heads[38], "Proto");
  EXPECT_STREQ(heads[24], "Ionic");
  EXPECT_STREQ(heads[34], "Ionic");
  EXPECT_STREQ(heads[64], "");
  EXPECT_STREQ(heads[99], "Spice");
  EXPECT_STREQ(tails[30], "drill");
  EXPECT_STREQ(tails[40], "drill");
  EXPECT_STREQ(tails[53], "");
  EXPECT_STREQ(tails[97], "");
  EXPECT_STREQ(tails[99], "grasp");
  EXPECT_STREQ(charmKindFaces()[1], " Amulet");

  // A head die on its empty face is rolled again, so the name never keeps an old part.
  charmNameHead = "Stale";
  // The first d100 lands on 65, which is the empty heads[64], so the die is rolled again and lands
  // on 3.
  diceEngine.state = diceStateFor({{100, 65}, {100, 3}});
  rollCharmNameHead();
  EXPECT_EQ(charmNameHead, "Chrono");
  // Faces 54 and 98 are both empty tails, so only the third roll, 3, gives the tail.
  diceEngine.state = diceStateFor({{100, 54}, {100, 98}, {100, 3}});
  rollCharmNameTail();
  EXPECT_EQ(charmNameTail, "stitch");

  // Across 100 seeds the name is always head, tail and kind joined together, and lastRoll keeps
  // the d10 face that picked the kind.
  for (int seed = 1; seed <= 100; ++seed) {
    seedAllEngines(seed);
    buildCharmName();
    EXPECT_EQ(generatedCharmName, charmNameHead + charmNameTail + charmNameKind);
    EXPECT_FALSE(charmNameHead.empty());
    EXPECT_EQ(charmNameHead.find(' '), std::string::npos);
    EXPECT_FALSE(charmNameTail.empty());
    EXPECT_EQ(charmNameKind.front(), ' ');
    EXPECT_GE(lastRoll, 1);
    EXPECT_LE(lastRoll, 10);
    EXPECT_EQ(charmKindFaces()[static_cast<int>(lastRoll) - 1], charmNameKind);
  }
}

TEST_F(CharmShieldPlay, TheWornCharmsRaritySurvivesAReload) {
  charmName = "Hyperlens Token";
  charmRarity = "green";
  ASSERT_TRUE(saveCharacterFile());
  charmRarity = "white";
  charmName = "Slot";
  std::ifstream in("Data/savefilep_korvane.dat");
  ASSERT_TRUE(loadCharacterFile(in));
  EXPECT_EQ(charmRarity, "green");
  EXPECT_EQ(charmName, "Hyperlens Token");

  // A file written before the rarity had its line still loads; the charm's word is then
  // unknown and its name shows white.
  std::ifstream full("Data/savefilep_korvane.dat");
  std::string text, line;
  // Keeps only the first 470 lines, the layout of a file that has no rarity line.
  for (int i = 0; i < 470 && std::getline(full, line); ++i) text += line + "\n";
  full.close();
  std::ofstream("Data/savefilep_korvane.dat") << text;
  // The load must overwrite this gold value, which shows that the shortened file was still read.
  gold = 5;
  std::ifstream older("Data/savefilep_korvane.dat");
  ASSERT_TRUE(loadCharacterFile(older));
  EXPECT_EQ(charmName, "Hyperlens Token");
  EXPECT_EQ(charmRarity, "");
  EXPECT_NE(gold, 5);
}

}  // namespace
