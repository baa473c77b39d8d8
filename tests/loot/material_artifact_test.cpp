/*
 * Covers the crafting-material drop and the artifact pieces. rewardFor pins materialRoll, runs
 * rollCraftingMaterial and returns the message row of the last panel. Band tests use it to read
 * the text and the counter that rose. rollCraftingMaterialDrop adds to the roll by clearing the
 * fight flags, possibly rolling an augment, and jumping back. giveArtifactPiece raises the
 * artifact count and shows its picture; from the fourth piece on, it opens a viewer that offers a
 * sale. runUntilJump names the screen the code jumps to.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/item_test_support.h"
#include "loot/artifact_pieces.h"
#include "loot/material_drops.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/inventory.h"
#include "state/story.h"

namespace {

// Forty filler keys, enough for the pauses the drop and the screens after it show.
const std::string kManyKeys(40, 'k');

class MaterialDrops : public ItemTest {
 protected:
  // The panel's message row after rollCraftingMaterial.
  std::string rewardFor(double roll) {
    // The earlier waits are cleared and one key is queued for this panel's pause, so back() is
    // this roll's panel.
    device->waits.clear();
    materialRoll = roll;
    keys("k");
    rollCraftingMaterial();
    return device->waits.back().row(22);
  }
};

TEST_F(MaterialDrops, BandEdgesGiveTheirRewards) {
  const struct {
    double roll;
    double* count;
    double added;
    const char* text;
  } bands[] = {
      {1, &silverKeys, 1, "  LOOT: You have obtained a SILVER KEY! (Common)"},
      {45, &silverKeys, 1, "  LOOT: You have obtained a SILVER KEY! (Common)"},
      {51, &woodSplints, 2, "  LOOT: You have obtained two WOOD SPLINTS! [Crafting Material]"},
      {55, &woodSplints, 2, "  LOOT: You have obtained two WOOD SPLINTS! [Crafting Material]"},
      {56, &rawHide, 2, "  LOOT: You have obtained two RAW HIDES! [Crafting Material]"},
      {60, &rawHide, 2, "  LOOT: You have obtained two RAW HIDES! [Crafting Material]"},
      {61, &scrapMetal, 2, "  LOOT: You have obtained two SCRAP METALS! [Crafting Material]"},
      {65, &scrapMetal, 2, "  LOOT: You have obtained two SCRAP METALS! [Crafting Material]"},
      {66, &diamonds, 1, "  LOOT: You have obtained a DIAMOND! (Uncommon)"},
      {85, &diamonds, 1, "  LOOT: You have obtained a DIAMOND! (Uncommon)"},
      {86, &mithril, 1, "  LOOT: You have obtained a MITHRIL ORE! (Rare)"},
      {95, &mithril, 1, "  LOOT: You have obtained a MITHRIL ORE! (Rare)"},
      {96, &palladium, 1, "  LOOT: You have obtained a PALLADIUM ORE! (Ultra Rare)"},
      {100, &palladium, 1, "  LOOT: You have obtained a PALLADIUM ORE! (Ultra Rare)"},
  };
  // Each band is tried at both of its edges: 1 to 45 gives a silver key, 51 to 55 wood, 56 to 60
  // hide, 61 to 65 scrap, 66 to 85 a diamond, 86 to 95 mithril and 96 to 100 palladium. The
  // counter must rise by the stated amount.
  for (const auto& b : bands) {
    const double before = *b.count;
    EXPECT_EQ(rewardFor(b.roll), b.text) << b.roll;
    EXPECT_EQ(*b.count, before + b.added) << b.roll;
  }
  const ShownScreen& panel = device->waits.back();
  EXPECT_EQ(panel.row(0).size(), 79u);
  EXPECT_EQ(panel.row(21).size(), 79u);
  EXPECT_EQ(panel.row(23).size(), 79u);
  EXPECT_EQ(panel.color[22][2], colorOf(15));
  // Adding 2 to the position of " (Ultra" lands on its 'U', so this reads the colour of the rarity
  // label, while column 2 is the LOOT text.
  EXPECT_EQ(panel.color[22][panel.row(22).find(" (Ultra") + 2], colorOf(7));

  difficultyTier = 2;
  // From here on, this local named keys hides the fixture's keys() in this test's body. rewardFor
  // still queues its key from its own scope.
  const double keys = silverKeys;
  // At difficulty tier 2 the silver-key band doubles: 45 gives two keys, and the message becomes
  // plural.
  EXPECT_EQ(rewardFor(45), "  LOOT: You have obtained two SILVER KEYS! (Common)");
  EXPECT_EQ(silverKeys, keys + 2);
}

TEST_F(MaterialDrops, TheXOrbNamesTheExperienceItGrants) {
  levelExpSpan = 91;
  playerExp = 100;
  for (double roll : {46.0, 50.0}) {
    const double exp = playerExp;
    // Rolls 46 and 50 mark the edges of the X-orb band. With these level values each orb adds 30
    // EXP.
    EXPECT_EQ(rewardFor(roll), "  LOOT: You have obtained an X-ORB! Gained 30 EXP! (Ultra Rare)");
    EXPECT_EQ(playerExp, exp + 30);
  }
  EXPECT_EQ(xOrbs, 2);
}

TEST_F(MaterialDrops, TheDropSavesClearsItsFlagsAndReturns) {
  fightId = 1003;
  premiumDrop = 1;
  gameModeCode = "2";
  // Away from any location, so no screen draws (and rolls) after the drop.
  const std::uint32_t dice = diceEngine.state;
  keys(kManyKeys);
  EXPECT_EQ(runUntilJump(rollCraftingMaterialDrop), "hub");
  EXPECT_EQ(fightId, 0);
  EXPECT_EQ(premiumDrop, 0);
  EXPECT_EQ(diceEngine.state, dice) << "a premium drop makes no augment roll";
  // The roll's upper edge is 101, the value that gives an artifact piece.
  EXPECT_GE(materialRoll, 1);
  EXPECT_LE(materialRoll, 101);

  // Classic without a premium drop rolls for an augment.
  dropKeys();
  premiumDrop = 0;
  const std::uint32_t before = diceEngine.state;
  keys(kManyKeys);
  runUntilJump(rollCraftingMaterialDrop);
  // Classic, game mode "2", without a premium drop, advances the dice engine. Softcore, mode "1",
  // leaves it where it was.
  EXPECT_NE(diceEngine.state, before);
  // Softcore never does.
  dropKeys();
  gameModeCode = "1";
  const std::uint32_t softcore = diceEngine.state;
  keys(kManyKeys);
  runUntilJump(rollCraftingMaterialDrop);
  EXPECT_EQ(diceEngine.state, softcore);
}

using ArtifactPieces = MaterialDrops;

TEST_F(ArtifactPieces, PiecesOneToThreeRevealAndReturn) {
  for (double count : {1.0, 2.0, 3.0}) {
    device->waits.clear();
    inMarket = 1;
    keys("ka\n");  // the piece's key, then the market's back key
    // Each call adds one piece and keeps the market flag. The picture's row 2 contains "o-." for
    // one and two pieces but not for three.
    EXPECT_EQ(runUntilJump(giveArtifactPiece), "hub");
    EXPECT_EQ(artifacts, count);
    EXPECT_EQ(inMarket, 1);
    const ShownScreen& screen = device->waits.front();
    EXPECT_EQ(screen.row(20), "  You have obtained a mysterious artifact.");
    EXPECT_EQ(screen.row(2).find("o-.") == std::string::npos, count == 3) << count;
  }
  // The top roll of the material table is a piece too.
  artifacts = 1;
  // The roll 101 goes to the artifact path and raises the count from 1 to 2.
  materialRoll = 101;
  keys("ka\n");
  EXPECT_EQ(runUntilJump(rollCraftingMaterial), "hub");
  EXPECT_EQ(artifacts, 2);
}

TEST_F(ArtifactPieces, TheFourthPieceOpensTheViewerAndTheSale) {
  artifacts = 3;
  playerLevel = 37;
  gold = 100;
  inCraftingMenu = 1;  // no extra materials; the viewer's order returns to the crafting menu
  // The answers "2" and the empty line each redraw the viewer, and "1" sells. Gold goes from 100
  // to 100 + 7400 = 7500, the count resets to 0, and nine more item effects follow the piece's
  // one.
  keys("2\n\n1\n" + kManyKeys);
  EXPECT_EQ(runUntilJump(giveArtifactPiece), "crafting");
  EXPECT_EQ(gold, 7500);
  EXPECT_EQ(artifacts, 0);
  EXPECT_EQ(effectCount("GIItemGet"), 1 + 9);
  const ShownScreen& viewer = device->waits.front();
  EXPECT_EQ(viewer.row(1), "                                  >> Artifact <<");
  EXPECT_EQ(viewer.row(20), " [1] Sell Artifact (+7400 Gold + A TON of Crafting Materials)");
  EXPECT_EQ(viewer.color[20][2], colorOf(11));
  // In " [1] Sell", column 2 is the digit, in colour 11, and column 5 is the 'S' of the text, in
  // colour 10.
  EXPECT_EQ(viewer.color[20][5], colorOf(10));
  // Other answers, an empty line included, draw the viewer again below.
  EXPECT_EQ(device->waits[1].row(1), viewer.row(1));
  EXPECT_EQ(device->waits.size() >= 3, true);
}

TEST_F(ArtifactPieces, ACountAlreadyCompleteShowsTheNoticeAndADieOfFiveGivesAPiece) {
  artifacts = 4;
  keys("k");
  EXPECT_EQ(runUntilJump(giveArtifactPiece), "hub");
  // A count that is already complete still rises by one and still shows the notice.
  EXPECT_EQ(artifacts, 5);
  EXPECT_EQ(device->waits.back().row(20), "  You have obtained a mysterious artifact.");

  // A d6 of 4 gives nothing and no screen name, while a d6 of 5 gives a piece and returns to the
  // hub.
  diceEngine.state = diceStateFor({{6, 4}});
  EXPECT_EQ(runUntilJump(rollArtifactDrop), "");
  EXPECT_EQ(artifacts, 5);
  diceEngine.state = diceStateFor({{6, 5}});
  keys("k");
  EXPECT_EQ(runUntilJump(rollArtifactDrop), "hub");
  EXPECT_EQ(artifacts, 6);
}

}  // namespace
