/*
 * Pins the shape of the game's text pictures: row counts, widths, the blank rows above and below,
 * the outermost drawn columns, and the colours. Table pictures, such as weaponPicture and
 * armourPicture, are turned into strings by toRows. Drawing routines are captured from a cleared
 * console by printedBy. extentOf then measures either kind the same way. printedBy sets colour 12
 * before drawing, so a routine that sets no colour shows 12, and tests check that routines reset
 * the text colour to 15.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "front/studio_splash.h"
#include "items/equip_screens.h"
#include "items/item_test_support.h"
#include "loot/armour_reveal.h"
#include "loot/artifact_pictures.h"
#include "loot/chest_art.h"
#include "loot/equipped_weapon_art.h"
#include "loot/gold_crate.h"
#include "loot/material_pictures.h"
#include "loot/merchant_pictures.h"
#include "loot/soul_shards.h"
#include "loot/stash_gifts.h"
#include "loot/weapon_reveal.h"
#include "pictures/picture_generator.h"
#include "runtime/terminal.h"
#include "state/equipment.h"

namespace {

// above counts the blank rows before the first drawn row, drawn counts the rows from the first
// drawn row to the last inclusive, and below counts the blank rows after it. left and right start
// at 1000 and -1, so the first drawn cell replaces both.
struct Extent {
  int above = 0, drawn = 0, below = 0, left = 1000, right = -1;
};

Extent extentOf(const std::vector<std::string>& rows) {
  Extent e;
  int first = -1, last = -1;
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    // A row of only spaces, or an empty row, counts as blank.
    const std::size_t at = rows[y].find_first_not_of(' ');
    if (at == std::string::npos) continue;
    if (first < 0) first = y;
    last = y;
    e.left = std::min(e.left, static_cast<int>(at));
    e.right = std::max(e.right, static_cast<int>(rows[y].find_last_not_of(' ')));
  }
  e.above = first;
  e.drawn = last - first + 1;
  e.below = static_cast<int>(rows.size()) - 1 - last;
  return e;
}

// Copies a table's C strings into strings, so table pictures and captured ones can both go through
// extentOf.
std::vector<std::string> toRows(std::span<const char* const> rows) {
  return {rows.begin(), rows.end()};
}

class Pictures : public ItemTest {
 protected:
  // The rows a picture routine prints on a cleared console, and the colour it leaves.
  template <class Fn>
  std::vector<std::string> printedBy(Fn&& draw) {
    terminal.clear();
    setTextColor(12);
    draw();
    std::vector<std::string> rows;
    // It keeps rows up to the cursor's final row, capped at 25, so the row count shows how far the
    // routine moved the cursor. Each captured row is the console's full row of cells.
    for (int y = 0; y < terminal.row && y < 25; ++y) rows.push_back(terminal.cellRow(y));
    return rows;
  }
};

TEST_F(Pictures, WeaponCatalogueFollowsItsTable) {
  const struct {
    const char* type;
    int count, drawnLo, drawnHi, aboveLo, aboveHi, belowLo, belowHi, left, right;
  } types[] = {
      {"Axe", 11, 5, 10, 1, 3, 0, 3, 14, 66},      {"Maul", 15, 6, 10, 0, 3, 1, 3, 14, 66},
      {"Crossbow", 10, 7, 11, 0, 2, 0, 2, 19, 60}, {"Bow", 10, 4, 7, 2, 4, 2, 3, 14, 65},
      {"Dagger", 13, 3, 7, 2, 4, 2, 5, 24, 55},    {"Sword", 22, 4, 9, 1, 4, 1, 3, 5, 74},
      {"Polearm", 15, 3, 11, 0, 4, 0, 4, 7, 72},   {"Staff", 10, 5, 11, 0, 3, 0, 3, 9, 70},
      {"Mace", 16, 4, 9, 1, 3, 1, 4, 16, 63},      {"Wand", 10, 3, 9, 1, 4, 1, 4, 23, 57},
  };
  int pictures = 0, rows = 0;
  for (const auto& t : types) {
    ASSERT_EQ(weaponPictureCount(t.type), t.count) << t.type;
    // left and right are gathered over all of one type's pictures, so each type's outermost
    // columns are checked together.
    int left = 1000, right = -1;
    for (int n = 1; n <= t.count; ++n) {
      const auto picture = toRows(weaponPicture(t.type, n));
      // Staff picture 3 is the only one with 10 rows, and it has a fixed layout of 3 blank rows, 5
      // drawn and 2 blank.
      const bool shortStaff = std::string(t.type) == "Staff" && n == 3;
      ASSERT_EQ(picture.size(), shortStaff ? 10u : 11u) << t.type << " " << n;
      for (const std::string& r : picture) {
        EXPECT_GE(r.size(), 60u);
        EXPECT_LE(r.size(), 79u);
      }
      const Extent e = extentOf(picture);
      if (shortStaff) {
        EXPECT_EQ(e.above, 3);
        EXPECT_EQ(e.drawn, 5);
        EXPECT_EQ(e.below, 2);
      } else {
        EXPECT_GE(e.drawn, t.drawnLo) << t.type << " " << n;
        EXPECT_LE(e.drawn, t.drawnHi) << t.type << " " << n;
        EXPECT_GE(e.above, t.aboveLo) << t.type << " " << n;
        EXPECT_LE(e.above, t.aboveHi) << t.type << " " << n;
        EXPECT_GE(e.below, t.belowLo) << t.type << " " << n;
        EXPECT_LE(e.below, t.belowHi) << t.type << " " << n;
      }
      left = std::min(left, e.left);
      right = std::max(right, e.right);
      ++pictures;
      rows += static_cast<int>(picture.size());
    }
    EXPECT_EQ(left, t.left) << t.type;
    EXPECT_EQ(right, t.right) << t.type;
  }
  EXPECT_EQ(pictures, 132);
  // The catalogue holds 11 + 15 + 10 + 10 + 13 + 22 + 15 + 10 + 16 + 10 = 132 pictures, and 132 ×
  // 11 = 1452 rows, minus one for the short Staff, gives 1451.
  EXPECT_EQ(rows, 1451);
  EXPECT_EQ(weaponPictureCount("Fists"), 0);
  // A type with no pictures, or a number past the last picture, gives an empty result.
  EXPECT_TRUE(weaponPicture("Sword", 23).empty());
}

TEST_F(Pictures, ArmourPicturesKeepTheirColumnsAndRows) {
  const int spans[3][6][2] = {
      {{31, 48}, {33, 46}, {32, 47}, {29, 48}, {29, 50}, {32, 47}},
      {{33, 49}, {32, 47}, {32, 47}, {30, 49}, {32, 47}, {30, 49}},
      {{31, 49}, {30, 49}, {30, 49}, {29, 50}, {29, 50}, {29, 50}},
  };
  const char* weights[3] = {"Light", "Medium", "Heavy"};
  for (int w = 0; w < 3; ++w) {
    for (int die = 1; die <= 6; ++die) {
      const auto picture = toRows(armourPicture(weights[w], die));
      ASSERT_EQ(picture.size(), 11u);
      const Extent e = extentOf(picture);
      EXPECT_EQ(e.left, spans[w][die - 1][0]) << weights[w] << " " << die;
      EXPECT_EQ(e.right, spans[w][die - 1][1]) << weights[w] << " " << die;
      EXPECT_LE(e.right - e.left + 1, 22);
      // Only these weight and die pairs start drawing on row 0. All the others leave one blank row
      // above, and none leave blank rows below.
      const bool allDrawn = (w == 0 && die == 6) || (w == 1 && die >= 4) || (w == 2 && die == 4);
      EXPECT_EQ(e.above, allDrawn ? 0 : 1) << weights[w] << " " << die;
      EXPECT_EQ(e.below, 0);
    }
  }
  // A die past 6, or a lower-case weight, matches nothing and gives an empty picture.
  EXPECT_TRUE(armourPicture("Light", 7).empty());
  EXPECT_TRUE(armourPicture("light", 1).empty());
}

TEST_F(Pictures, EquippedWeaponBoxIsGreenAndTwelveLinesHigh) {
  for (const char* type :
       {"Sword", "Dagger", "Bow", "Crossbow", "Wand", "Staff", "Mace", "Maul", "Axe", "Polearm"}) {
    weaponType = type;
    const auto rows = printedBy(drawWeaponArt);
    ASSERT_EQ(rows.size(), 13u) << type;
    EXPECT_EQ(terminal.cell(0, 1).fg, colorOf(10));
    // Rows 1 and 12 are the same frame line. The picture sits between them on rows 2 to 11, and
    // the frame is drawn in colour 10.
    EXPECT_EQ(rows[1].substr(0, 79), rows[12].substr(0, 79));
    EXPECT_FALSE(extentOf(std::vector<std::string>(rows.begin() + 2, rows.begin() + 12)).drawn < 1)
        << type;
    EXPECT_EQ(textColor, 15);
    EXPECT_EQ(equippedWeaponPicture(type).size(), 10u);
  }
  weaponType = "N/A";
  const auto empty = printedBy(drawWeaponArt);
  ASSERT_EQ(empty.size(), 13u);
  // An unknown type still prints the frame, with blank rows where the picture would be.
  for (int y = 2; y < 12; ++y) EXPECT_EQ(empty[y], std::string(80, ' '));
  weaponType = "sword";
  EXPECT_TRUE(equippedWeaponPicture(weaponType).empty());
}

TEST_F(Pictures, LootPanelsFillTheirTwentyRows) {
  const struct {
    void (*draw)();
    int above, drawn, below, color;
  } materials[] = {{drawSilverKeyArt, 5, 10, 5, 15},  {drawXOrbArt, 3, 14, 3, 16},
                   {drawWoodSplintArt, 1, 17, 2, 7},  {drawRawHideArt, 4, 12, 4, 7},
                   {drawScrapMetalArt, 2, 15, 3, 7},  {drawDiamondArt, 3, 13, 4, 11},
                   {drawMithrilOreArt, 1, 18, 1, 10}, {drawPalladiumOreArt, 0, 20, 0, 13}};
  for (const auto& m : materials) {
    const auto rows = printedBy(m.draw);
    ASSERT_EQ(rows.size(), 20u);
    const Extent e = extentOf(rows);
    EXPECT_EQ(e.above, m.above);
    EXPECT_EQ(e.drawn, m.drawn);
    EXPECT_EQ(e.below, m.below);
    EXPECT_LE(e.right, 78);
    // The colour is read at the picture's leftmost column on its second drawn row. Each panel's
    // above, drawn and below add up to 20.
    EXPECT_EQ(terminal.cell(e.left, m.above + 1).fg, colorOf(m.color));
    EXPECT_EQ(textColor, 15);
  }

  const auto display = printedBy(drawMerchantWeaponArt);
  ASSERT_EQ(display.size(), 20u);
  EXPECT_EQ(display[0], std::string(80, ' '));
  // The merchant weapon art sets no colour of its own, so it keeps the 12 that printedBy left.
  EXPECT_EQ(terminal.cell(extentOf(display).left, 1).fg, colorOf(12)) << "the caller's colour";
  const auto ring = printedBy(drawMerchantRingArt);
  ASSERT_EQ(ring.size(), 20u);
  const Extent r = extentOf(ring);
  EXPECT_EQ(r.above, 4);
  EXPECT_EQ(r.drawn, 11);
  EXPECT_EQ(r.below, 5);
  EXPECT_LE(r.right, 73);
  EXPECT_EQ(textColor, 15);

  const auto equipped = printedBy(drawItemEquippedArt);
  ASSERT_EQ(equipped.size(), 20u);
  const Extent box = extentOf(equipped);
  EXPECT_EQ(box.above, 2);
  EXPECT_EQ(box.drawn, 16);
  EXPECT_EQ(box.below, 2);
  const auto salvaged = printedBy(drawItemSalvagedArt);
  ASSERT_EQ(salvaged.size(), 20u);
  // Every row of the salvaged art has a drawn cell between columns 17 and 29. On rows 2 to 17 the
  // equipped box starts between columns 25 and 34.
  for (int y = 0; y < 20; ++y) {
    const std::size_t at = salvaged[y].find_first_not_of(' ');
    EXPECT_GE(at, 17u);
    EXPECT_LE(at, 29u);
    if (y >= 2 && y <= 17) {
      const std::size_t boxAt = equipped[y].find_first_not_of(' ');
      EXPECT_GE(boxAt, 25u);
      EXPECT_LE(boxAt, 34u);
    }
  }
}

// Every picture with stated columns spans exactly them: its first and its last drawn column.
TEST_F(Pictures, PicturesSpanTheirStatedColumns) {
  // The crate's two pages: a frame line, then the picture's 20 rows.
  keys("  ");
  showGoldCrate();
  ASSERT_EQ(device->waits.size(), 2u);
  // Each page is taken as rows 1 to 20 of its wait, skipping the frame line on row 0.
  const auto crateRows = [this](int page) {
    const std::vector<std::string>& shown = device->waits[page].rows;
    return std::vector<std::string>(shown.begin() + 1, shown.begin() + 21);
  };
  const struct {
    const char* name;
    std::vector<std::string> rows;
    int left, right;
  } pictures[] = {
      {"artifact, one piece", printedBy(drawArtifactOnePiece), 26, 57},
      {"artifact, two pieces", printedBy(drawArtifactTwoPieces), 26, 57},
      {"artifact, three pieces", printedBy(drawArtifactThreePieces), 26, 55},
      {"artifact, four pieces", printedBy(drawArtifactFourPieces), 26, 55},
      {"open chest", printedBy(drawOpenChestArt), 19, 57},
      {"closed gold crate", crateRows(0), 26, 54},
      {"opened gold crate", crateRows(1), 26, 60},
      {"soul shard", printedBy(drawSoulShardArt), 16, 67},
      {"closed gift box", printedBy(drawClosedGiftBox), 26, 54},
      {"open gift box", printedBy(drawOpenGiftBox), 22, 58},
      {"raw hide", printedBy(drawRawHideArt), 17, 62},
      {"credits hide", printedBy(drawCreditsHide), 17, 62},
  };
  for (const auto& p : pictures) {
    const Extent e = extentOf(p.rows);
    EXPECT_EQ(e.left, p.left) << p.name;
    EXPECT_EQ(e.right, p.right) << p.name;
  }
}

TEST_F(Pictures, TheRawHideIsTheCreditsHide) {
  const auto item = printedBy(drawRawHideArt);
  const auto credits = printedBy(drawCreditsHide);
  ASSERT_EQ(item.size(), 20u);
  ASSERT_EQ(credits.size(), 15u);
  // The item panel's 4 blank rows put its 12 drawn rows at 4 to 15. The 15-row credits version has
  // the same 12 rows at 2 to 13.
  EXPECT_EQ(std::vector<std::string>(item.begin() + 4, item.begin() + 16),
            std::vector<std::string>(credits.begin() + 2, credits.begin() + 14));
}

TEST_F(Pictures, ArtifactStagesShareTheirRows) {
  const auto one = printedBy(drawArtifactOnePiece);
  const auto two = printedBy(drawArtifactTwoPieces);
  const auto three = printedBy(drawArtifactThreePieces);
  const auto four = printedBy(drawArtifactFourPieces);
  for (const auto* stage : {&one, &two, &three, &four}) ASSERT_EQ(stage->size(), 16u);
  EXPECT_EQ(extentOf(one).drawn, 14);
  EXPECT_EQ(extentOf(three).drawn, 16);
  for (int y = 0; y < 7; ++y) EXPECT_EQ(two[y], one[y]);
  EXPECT_NE(two[8], one[8]);
  // Stage three moves the shared top of stage two up by two rows, and stage four keeps stage
  // three's top and bottom rows and changes its middle.
  for (int y = 0; y < 6; ++y) EXPECT_EQ(three[y], two[y + 2]);
  for (int y = 0; y < 7; ++y) EXPECT_EQ(four[y], three[y]);
  EXPECT_EQ(four[15], three[15]);
  EXPECT_NE(four[12], three[12]);
  EXPECT_EQ(terminal.cell(extentOf(four).left, 5).fg, colorOf(10));
  EXPECT_EQ(textColor, 15);
  // Five or more pieces show the complete artifact; none show nothing.
  EXPECT_EQ(printedBy([] { drawArtifactForCount(5); }), four);
  EXPECT_TRUE(printedBy([] { drawArtifactForCount(0); }).empty());
  // A count of 0 draws nothing, and so does a count that is not a whole number.
  EXPECT_TRUE(printedBy([] { drawArtifactForCount(2.5); }).empty());
}

TEST_F(Pictures, CharmAndShieldPicturesAreElevenRowsAndRemembered) {
  for (int variant = 1; variant <= 6; ++variant) {
    for (bool charm : {true, false}) {
      const auto rows = printedBy([&] {
        if (charm) {
          pictureGenerator.drawCharmPicture(variant, 50);
        } else {
          pictureGenerator.drawShieldPicture(variant, 50);
        }
      });
      ASSERT_EQ(rows.size(), 11u);
      EXPECT_LE(extentOf(rows).right, 78);
      // Each charm or shield call is 11 rows high, stays within column 78, and stores the variant
      // it drew in choice1.
      EXPECT_EQ(pictureGenerator.choice1, variant);
    }
  }
}

}  // namespace
