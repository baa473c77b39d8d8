/*
 * Drives the blacksmith's screen with scripted keys and checks its menu text and colours, the
 * resets made on each pass, shop purchases and premium prices, imbuing, scrap redemption, the
 * Baboshka quest and leaving. The fixture gives each test a level-10 Paladin with no gold, an
 * unimbued 40-damage weapon, empty stock and no open delivery. Every screen is kept so tests can
 * read earlier ones back. play enters under the hub's jump anchor, so the forge's jump back to the
 * hub runs the same lambda again, which records the exit; running out of keys ends the run
 * instead.
 */
#include "town/blacksmith.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "items/item_test_support.h"
#include "runtime/audio.h"
#include "runtime/jumps.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/equipment.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/resets.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "support/headless.h"
#include "town/location_screens.h"

namespace {

// The header row, 79 characters wide; tests find each bracketed letter's column in it to check its
// colour.
const std::string kHeaderLine =
    "| BLACKSMITH:          [E] Mercenaries   [R] Imbue   [Q] Quest   [T] to Talk  |";

// A level-10 Paladin with a plain sword, standing in front of the forge.
class ForgeTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The save file that imbuing and the quest hand-in write goes under Data.
    std::filesystem::create_directory("Data");
    device->keepScreens();
    prepareTesterPaladin();
    gold = 0;
    weaponDamage = 40;
    weaponValue = 0;
    // The 1500 here is the cost the imbue tests pay and see quoted.
    imbueCost = 1500;
    scrapMetal = 0;
    blacksmithStock1 = blacksmithStock2 = blacksmithStock3 = 0;
    blacksmithQuestActive = 0;
    // Counter 1 with no active delivery shows "-No Active Missions-"; tests set 2 to get "Activate
    // Mission".
    blacksmithQuestCounter = 1;
  }

  // Enters the forge the way the hub does and plays keys until they run out or the forge is
  // left for the hub; says whether it was left.
  bool play(const std::string& script) {
    keys(script);
    bool entered = false;
    bool left = false;
    try {
      // The lambda runs on entry and again when the forge jumps back to the hub; the second run
      // only records that the forge was left.
      runAnchored<HubJump>(hubAnchorDepth, [&] {
        if (entered) {
          left = true;
          return;
        }
        entered = true;
        showBlacksmith();
      });
    } catch (const KeysExhausted&) {
    }
    return left;
  }

  std::vector<std::string> screen(int index) const {
    const auto& kept = device->keptScreens();
    std::vector<std::string> rows;
    // A negative index counts from the end, so -1 is the last kept screen.
    std::istringstream text(kept.at(index < 0 ? kept.size() + index : index));
    for (std::string line; std::getline(text, line);) rows.push_back(line);
    return rows;
  }
  // The forge's rows of a kept screen, from its header line to the prompt.
  std::vector<std::string> menuOf(const std::vector<std::string>& rows) const {
    for (std::size_t y = 0; y < rows.size(); ++y) {
      // Takes nine rows from the header, or fewer if the screen ends first; a screen without the
      // header gives an empty vector.
      if (rows[y].rfind("| BLACKSMITH:", 0) == 0)
        return {rows.begin() + y, rows.begin() + std::min(rows.size(), y + 9)};
    }
    return {};
  }
  // The console row on screen now that starts with text, or -1.
  int rowNow(const std::string& text) const {
    // Scans the console's 25 rows.
    for (int y = 0; y < 25; ++y) {
      if (row(y).rfind(text, 0) == 0) return y;
    }
    return -1;
  }
  // Finds a colour number's RGB by printing '#' at the bottom-right cell in that colour and
  // reading it back. The text colour and the cell are then restored, so the screen under test is
  // left as it was.
  static TCOD_ColorRGBA colorOf(int number) {
    const double saved = textColor;
    const TCOD_ConsoleTile tile = terminal.cell(79, 24);
    setTextColor(number);
    terminal.printText(79, 24, "#");
    const TCOD_ColorRGBA color = terminal.cell(79, 24).fg;
    setTextColor(static_cast<int>(saved));
    // cell() returns a const reference, so the saved tile is written back through const_cast.
    const_cast<TCOD_ConsoleTile&>(terminal.cell(79, 24)) = tile;
    return color;
  }
  // Alpha is ignored; only red, green and blue are compared.
  static bool sameColor(TCOD_ColorRGBA a, TCOD_ColorRGBA b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
  }
  void expectColor(std::size_t x, int y, int number) const {
    EXPECT_TRUE(sameColor(terminal.cell(static_cast<int>(x), y).fg, colorOf(number)))
        << "column " << x << " of row " << y << ": " << row(y);
  }
  int effects(const std::string& id) const {
    int count = 0;
    // Requiring "effect ", the id and a space at the start means "GINo" does not also count a
    // "GINewEvent" line.
    for (const auto& line : audioLog()) count += line.rfind("effect " + id + " ", 0) == 0;
    return count;
  }
  bool shown(const std::string& text) const {
    for (const std::string& kept : device->keptScreens()) {
      if (kept.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // The price on the last shop offer shown.
  int shownPrice() const {
    int price = -1;
    for (const std::string& kept : device->keptScreens()) {
      const auto at = kept.find("] Purchase (");
      if (at != std::string::npos) price = std::stoi(kept.substr(at + 12));
    }
    return price;
  }
};

TEST_F(ForgeTest, MenuRowsShowStockScrapAndMissions) {
  blacksmithStock1 = 1;
  blacksmithStock3 = 1;
  scrapMetal = 3;
  blacksmithQuestCounter = 2;
  play("");
  const auto menu = menuOf(screen(-1));
  ASSERT_EQ(menu.size(), 9u);
  EXPECT_EQ(menu[0], kHeaderLine);
  EXPECT_EQ(menu[0].size(), 79u);
  EXPECT_EQ(menu[1], "+" + std::string(77, '-') + "+");
  EXPECT_EQ(menu[2], " [1] View Item -or- [11] View Premium Item");
  EXPECT_EQ(menu[3], " [2] -Out Of Stock-");
  EXPECT_EQ(menu[4], " [3] View Item -or- [33] View Premium Item");
  // Shows scrapMetal over the two pieces a redemption needs: 3 pieces give [3/2].
  EXPECT_EQ(menu[5], " [4] Redeem Scrap Metal [3/2]");
  EXPECT_EQ(menu[6], " [5] Activate Mission");
  EXPECT_EQ(menu[7], " [A] Back");
  EXPECT_EQ(menu[8], "+" + std::string(77, '-') + "+");

  const int header = rowNow("| BLACKSMITH:");
  expectColor(kHeaderLine.find("[E]") + 1, header, 11);
  expectColor(kHeaderLine.find("[R]") + 1, header, 11);  // not imbued yet
  expectColor(kHeaderLine.find("[Q]") + 1, header, 11);
  expectColor(kHeaderLine.find("[T]") + 1, header, 11);
  expectColor(kHeaderLine.find("BLACK"), header, 15);
  // Row header+2 is slot 1 and header+3 the sold-out slot 2, drawn in colour 8; header+5 is the
  // scrap row and header+6 the mission row.
  expectColor(2, header + 2, 11);
  expectColor(21, header + 2, 11);
  expectColor(2, header + 3, 8);
  expectColor(2, header + 5, 11);
  expectColor(6, header + 5, 15);
  expectColor(6, header + 6, 10);
  EXPECT_EQ(inBlacksmith, 1);
  EXPECT_EQ(musicChannel.currentTrack, "Audio/203_Blacksmith.ogg");
}

// Two diamonds are asked for: carrying 1 colours the mission row 12, while carrying 2 or 5 colours
// it 10.
TEST_F(ForgeTest, MenuRowsGreyOutAndColourTheOpenDelivery) {
  weaponValue = 1;
  baboshkaQuestTaken = 1;
  scrapMetal = 1;
  const struct {
    double carried;
    int color;
  } cases[] = {{1, 12}, {2, 10}, {5, 10}};
  for (const auto& c : cases) {
    blacksmithQuestActive = 1;
    blacksmithQuestItem = "Diamond";
    blacksmithQuestAmount = 2;
    diamonds = c.carried;
    play("");
    const auto menu = menuOf(screen(-1));
    ASSERT_EQ(menu.size(), 9u);
    EXPECT_EQ(menu[5], " [4] Redeem Scrap Metal [1/2]");
    EXPECT_EQ(menu[6], " [5] Complete Quest: [Give 2 Diamond]");
    const int header = rowNow("| BLACKSMITH:");
    expectColor(kHeaderLine.find("[R]") + 1, header, 7);   // already imbued
    expectColor(kHeaderLine.find("[Q]") + 1, header, 12);  // a Baboshka is wanted
    // One scrap piece of the two needed greys the scrap row to colour 8.
    expectColor(2, header + 5, 8);
    expectColor(2, header + 6, c.color);
    expectColor(6, header + 6, c.color);
  }
  // Closing the delivery and setting the counter back to 1 brings back the no-missions row.
  blacksmithQuestActive = 0;
  blacksmithQuestCounter = 1;
  play("");
  const auto menu = menuOf(screen(-1));
  ASSERT_EQ(menu.size(), 9u);
  EXPECT_EQ(menu[6], " [5] -No Active Missions-");
}

// Each value is set nonzero before one pass, which must zero them all and set the base price to
// 550 and the weapon bonus to 1.
TEST_F(ForgeTest, EveryPassClearsThePriceArtAndFatigue) {
  offerPriceFactor = 800;
  weaponArtShown = armourArtShown = charmArtShown = weaponArtLocked = 1;
  fatigue = 4;
  blacksmithShopOffer = premiumShopOffer = 1;
  priceSpread = 20;
  priceDrift = 30;
  blacksmithPriceOn = 1;
  play("");
  for (double value : {offerPriceFactor, weaponArtShown, armourArtShown, charmArtShown,
                       weaponArtLocked, fatigue, blacksmithShopOffer, premiumShopOffer})
    EXPECT_EQ(value, 0);
  EXPECT_EQ(blacksmithBasePrice, 550);
  EXPECT_EQ(blacksmithWeaponBonus, 1);
}

TEST_F(ForgeTest, BuyingAShopWeaponPaysItsPriceAndEmptiesTheSlot) {
  blacksmithStock1 = 1;
  blacksmithStock2 = 1;
  gold = 100000;
  play("1\n1\nkkkkkk\n");  // answers the pauses; the rest is one word for the forge
  const int price = shownPrice();
  ASSERT_GT(price, 0);
  EXPECT_TRUE(shown("  Item purchased."));
  EXPECT_EQ(effects("GIItemBuy"), 1);
  // The gold spent must equal the price shown on the offer.
  EXPECT_EQ(static_cast<int>(100000 - gold), price);
  EXPECT_EQ(blacksmithStock1, 0);
  // Only the bought slot empties; slot 2 keeps its stock.
  EXPECT_EQ(blacksmithStock2, 1);
  EXPECT_EQ(weaponValue, 0);
  // Back at the forge, with the slot sold out; another word and the forge stays open.
  const auto menu = menuOf(screen(-1));
  ASSERT_EQ(menu.size(), 9u);
  EXPECT_EQ(menu[2], " [1] -Out Of Stock-");
  // Slot 1 is sold out, so its key is ignored, and the unknown word leaves the forge open until
  // the keys run out.
  EXPECT_FALSE(play("1\nxyz\n"));
  EXPECT_EQ(inBlacksmith, 1);
}

// Seed 11 is set before each view, so both views roll the same item and the premium price can be
// set against the plain one; each view is declined with a.
TEST_F(ForgeTest, PremiumCostsFiveTimesThePlainPriceOfTheSameSlot) {
  gold = 1000000;
  int prices[2] = {};
  const char* viewKeys[2] = {"2\na\nk", "22\na\nk"};
  for (int i = 0; i < 2; ++i) {
    blacksmithStock2 = 1;
    seedAllEngines(11);
    play(viewKeys[i]);
    prices[i] = shownPrice();
    EXPECT_EQ(blacksmithStock2, 0) << "declined, the slot is still used up";
    EXPECT_EQ(gold, 1000000);
  }
  EXPECT_GT(prices[0], 0);
  EXPECT_EQ(prices[1], 5 * prices[0]);
}

TEST_F(ForgeTest, WithoutGoldTheShopRefusesButUsesUpTheSlot) {
  blacksmithStock3 = 1;
  gold = 50;
  const std::string worn = weaponName;
  // 33 views slot 3's premium item; the buy fails for lack of gold, yet the slot is spent and the
  // worn weapon kept.
  play("33\n1\nk");
  EXPECT_TRUE(shown("  Not enough gold."));
  EXPECT_EQ(gold, 50);
  EXPECT_EQ(blacksmithStock3, 0);
  EXPECT_EQ(weaponName, worn);
  EXPECT_EQ(effects("GIItemBuy"), 0);
}

TEST_F(ForgeTest, AnEmptySlotIgnoresItsKeys) {
  play("1\n11\n");
  EXPECT_FALSE(shown("Purchase ("));
  // The first pass plus one redraw for each ignored key gives three screens.
  EXPECT_EQ(device->keptScreens().size(), 3u) << "three passes of the forge";
}

TEST_F(ForgeTest, ImbuingAddsATruncatedBonusOnce) {
  // With 1500 paid in each case, 94 damage becomes 108 and 5 becomes 10, leaving 0 and 500 gold.
  const struct { double damage, gold, expected; } cases[] = {{94, 1500, 108}, {5, 2000, 10}};
  for (const auto& c : cases) {
    weaponDamage = c.damage;
    weaponValue = 0;
    gold = c.gold;
    play("r\n1\nk");
    EXPECT_EQ(weaponDamage, c.expected);
    EXPECT_EQ(weaponValue, 1);
    EXPECT_EQ(gold, c.gold - 1500);
    EXPECT_TRUE(shown("> Your weapon's good to go! (" + std::to_string(int(c.damage)) + " -> " +
                      std::to_string(int(c.expected)) + " Attack)"));
  }
  // Each imbue saves once: two GISave effects and the character file under Data.
  EXPECT_EQ(effects("GISave"), 2);
  EXPECT_TRUE(std::filesystem::exists("Data/savefilep_korvane.dat"));
  play("r\nk");
  EXPECT_TRUE(shown("  Your weapon has already been imbued."));
  // The second imbue is refused, so damage stays at the last case's 10.
  EXPECT_EQ(weaponDamage, 10);
}

TEST_F(ForgeTest, ImbuingWithoutEnoughGoldStillOffersItInRed) {
  gold = 1499;
  play("r\nmaybe\n");
  // The offer appears even though gold is one short of the cost.
  const int price = rowNow("> Imbuing your weapon will cost 1500 of your 1499 gold.");
  ASSERT_GE(price, 0);
  expectColor(32, price, 12);
  expectColor(2, price + 2, 12);
  // +9 is the bonus quoted for the fixture's 40-damage weapon.
  EXPECT_EQ(row(price + 2), " [1] Yes! I'd love +9 damage! That sounds perfect!");
  expectColor(19, price + 2, 16);
  expectColor(20, price + 2, 16);
  expectColor(22, price + 2, 15);
  // Accepting anyway is refused: gold, the imbue flag and damage are unchanged.
  play("r\n1\nk");
  EXPECT_TRUE(shown("  Not enough gold."));
  EXPECT_EQ(gold, 1499);
  EXPECT_EQ(weaponValue, 0);
  EXPECT_EQ(weaponDamage, 40);
  play("r\nA\n");
  EXPECT_FALSE(menuOf(screen(-1)).empty()) << "[A] goes back to the forge";
}

// One piece plays GINo and spends nothing; two pieces are both spent, and the weapon-comparison
// screen follows with its "New Weapon" row at 16.
TEST_F(ForgeTest, ScrapMetalBuysAWeaponOnlyForTwoPieces) {
  scrapMetal = 1;
  play("4\n");
  EXPECT_EQ(effects("GINo"), 1);
  EXPECT_EQ(scrapMetal, 1);
  scrapMetal = 2;
  play("4\nk");
  EXPECT_EQ(scrapMetal, 0);
  EXPECT_EQ(rowNow("  New Weapon: "), 16) << "the ordinary new-versus-old offer";
}

TEST_F(ForgeTest, TheBaboshkaQuestIsTakenThenRewarded) {
  play("q\nk");
  EXPECT_EQ(baboshkaQuestTaken, 1);
  EXPECT_TRUE(shown("> I'm in need of a Baboshka. I can't seem to get enough of them!"));
  // Taking the quest sets its flag but writes no save file; handing it in with baboshkaFound
  // clears both flags, plays GIQuestDone and saves.
  EXPECT_FALSE(std::filesystem::exists("Data/savefilep_korvane.dat")) << "taking it saves nothing";
  baboshkaFound = 1;
  play("Q\nk");
  EXPECT_EQ(baboshkaQuestTaken, 0);
  EXPECT_EQ(baboshkaFound, 0);
  EXPECT_EQ(effects("GIQuestDone"), 1);
  EXPECT_TRUE(shown("> Thank you so much for bringing me a Baboshka!"));
  EXPECT_TRUE(std::filesystem::exists("Data/savefilep_korvane.dat"));
}

TEST_F(ForgeTest, TheBackKeyLeavesForTheHub) {
  for (const char* key : {"a\n", "A\n"}) {
    musicChannel.currentTrack.clear();
    EXPECT_TRUE(play(key));
    // Leaving by either case of a stores "0" in blacksmithInput.
    EXPECT_EQ(blacksmithInput, "0");
    EXPECT_EQ(musicChannel.currentTrack, "NULL") << "the leave walk stops the forge's track";
  }
  // Here the keys run out before the forge is left, and the "Who put you up to this?" line must
  // appear along the way.
  EXPECT_FALSE(play("b\nk\nt\na\n"));
  EXPECT_TRUE(shown("> Who put you up to this?"));
}

}  // namespace
