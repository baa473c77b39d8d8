/*
 * Plays the crafting menu and its hammering minigame as a level 30 Barbarian, feeding key scripts
 * through LocationTest and checking terminal rows, colours, kept screens, sound effects and the
 * material counters. prepare() resets the character and sets both random engines to fixed states,
 * so each play rolls the same dice; several tests call it again part-way through to start clean.
 * Some tests call the minigame, the shard harvest, the progress bar or the material roll directly
 * instead of going through the menu. One test runs the hub and crafting anchors by hand to follow
 * a jump back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "activities/crafting_hammering.h"
#include "activities/crafting_kits.h"
#include "activities/crafting_materials.h"
#include "activities/crafting_menu.h"
#include "activities/crafting_state.h"
#include "runtime/audio.h"
#include "runtime/headless_device.h"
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
#include "state/settings.h"
#include "state/town.h"
#include "support/location_test.h"

namespace {

const std::string kFrame = "+" + std::string(77, '-') + "+";

// Drops trailing spaces so a padded result row can be found inside a kept screen: "Done  " becomes
// "Done", and a row of only spaces becomes empty.
std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The crafting menu of Brak, a level 30 Barbarian with the table built, played below the
// hub's anchor. Level-ups are kept out of the way.
class CraftingPlay : public LocationTest {
 protected:
  void SetUp() override {
    LocationTest::SetUp();
    prepare();
  }
  // Both engines get fixed states and the audio log is emptied, so effect counts and audio checks
  // see only the plays after this call.
  void prepare() {
    resetNewCharacter();
    resetBattleState();
    className = "Barbarian";
    characterName = "Brak";
    gameModeCode = "1";
    slotJustLoaded = 1;
    playerLevel = 30;
    expForNextLevel = 1e9;
    craftingTableBuilt = 1;
    craftingIntroSeen = 1;
    diceEngine.state = 777;
    randomEngine.state = 555;
    audioLog().clear();
  }
  bool playMenu(const std::string& script) { return playLocation(showCraftingMenu, script); }

  const std::vector<std::string>& screens() const { return device->keptScreens(); }
  static bool has(const std::string& screen, const std::string& text) {
    return screen.find(text) != std::string::npos;
  }
  // Counts the kept screens, from index from on, that contain text.
  int screensWith(const std::string& text, std::size_t from = 0) const {
    int count = 0;
    for (std::size_t i = from; i < screens().size(); ++i) count += has(screens()[i], text);
    return count;
  }
  // rowStarting gives a negative row when the header is absent.
  bool onMenu() const { return rowStarting("  CRAFTING:") >= 0; }
  bool audioHas(const std::string& piece) const {
    for (const std::string& line : audioLog()) {
      if (line.find(piece) != std::string::npos) return true;
    }
    return false;
  }

  // Light blows make at least 3 progress a turn and cost at most 3 durability of the 120 or
  // more a level 30 hero starts with: 30 of them always finish a craft. Blows left over fall
  // on the screens after it, where a "1" only redraws.
  static std::string lightBlows() { return repeat("1\n", 30); }
  static std::string repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
  }
};

TEST_F(CraftingPlay, MenuShowsTheFourNumbersAndItsRows) {
  rawHide = 2;
  woodSplints = 3;
  soulShards = 15;
  scrapMetal = 0;
  craftingBuffer = 7;
  itemStatMultiplier = 4;
  gold = 100000;
  EXPECT_FALSE(playMenu(""));
  EXPECT_EQ(inCraftingMenu, 1);
  EXPECT_EQ(craftingStock, 2);
  EXPECT_TRUE(audioHas("205_Craft"));

  // The header lists the hammer level, the skill (itemStatMultiplier), the stock and the buffer;
  // each material row shows held/needed, and the prompt sits on row 24, the last row.
  const int header = rowStarting("  CRAFTING:");
  ASSERT_GT(header, 0);
  EXPECT_EQ(row(header - 1), kFrame);
  EXPECT_EQ(row(header), "  CRAFTING:  Hammer[1]  Skill[4]  Stock[2]  Buffer[7]  [W]hat is this?");
  EXPECT_EQ(row(header + 1), kFrame);
  EXPECT_EQ(row(header + 2), " [1] Crafting Kits   [Requires: Commodities]");
  EXPECT_EQ(row(header + 3), " [2] Handcraft Armor [Requires: 2/3 Raw Hide]");
  EXPECT_EQ(row(header + 4), " [3] Handcraft Charm [Requires: 3/3 Wood Splint]");
  EXPECT_EQ(row(header + 5), " [4] Handcraft Mats  [Requires: 15/1 Soul Shard]");
  EXPECT_EQ(row(header + 6), " [5] Upgrade Hammer  [Cost: 100000g]");
  EXPECT_EQ(row(header + 7), " [A] Back");
  EXPECT_EQ(row(header + 8), kFrame);
  EXPECT_EQ(row(header + 9), ">");
  EXPECT_EQ(header + 9, 24);
  // Too few hides is grey, enough splints green; the affordable upgrade key is cyan.
  EXPECT_EQ(terminal.cell(22, header + 3).fg.r, colorOf(8).r);
  EXPECT_EQ(terminal.cell(22, header + 4).fg.g, colorOf(10).g);
  EXPECT_EQ(terminal.cell(2, header + 6).fg.b, colorOf(11).b);
  EXPECT_EQ(terminal.cell(20, header).fg.g, colorOf(14).g);  // the hammer level

  // Below level 25 the kits row is locked; at the top hammer level there is no upgrade.
  playerLevel = 24;
  hammerLevel = 5;
  EXPECT_FALSE(playMenu("1\n"));
  EXPECT_EQ(row(header + 2), " [1] Crafting Kits   [Unlocked @ Level 25]");
  EXPECT_EQ(row(header + 6), "");
  EXPECT_EQ(terminal.cell(2, header + 2).fg.r, colorOf(8).r);
  EXPECT_EQ(craftingKitPage, 0);
}

TEST_F(CraftingPlay, RefusalsRedrawAndTheUpgradeTakesExactlyItsPrice) {
  rawHide = 2;
  woodSplints = 2;
  soulShards = 0;
  // Keys 2, 3 and 4 are refused for missing hide, splints and shards, giving three error effects;
  // "B" and "6" add none and change nothing.
  EXPECT_FALSE(playMenu("2\n3\n4\nB\n6\n\n"));
  EXPECT_EQ(rawHide, 2);
  EXPECT_EQ(woodSplints, 2);
  EXPECT_EQ(effects("GINo"), 3);
  EXPECT_TRUE(onMenu());

  struct Case {
    double level, gold;
    double levelAfter, goldAfter;
  };
  // Level 1 pays exactly 100000 and is left with 0; level 2 is refused with 199999; level 4 pays
  // 400000 out of 450000; level 5 never upgrades. The upgrade effect plays only when the level
  // rose.
  for (const Case& c : {Case{1, 100000, 2, 0}, Case{2, 199999, 2, 199999},
                        Case{4, 450000, 5, 50000}, Case{5, 9000000, 5, 9000000}}) {
    hammerLevel = c.level;
    gold = c.gold;
    audioLog().clear();
    EXPECT_FALSE(playMenu("5\n"));
    EXPECT_EQ(hammerLevel, c.levelAfter) << c.level;
    EXPECT_EQ(gold, c.goldAfter) << c.level;
    EXPECT_EQ(effects("GITavernUpgrade"), c.levelAfter > c.level ? 1 : 0);
  }

  // "w" and "W" show the help pages; "a" and "A" go back, clearing the menu's flag.
  EXPECT_FALSE(playMenu("W\n" + std::string(8, ' ')));
  EXPECT_GT(screensWith("Crafting 101"), 0);
  for (const char* back : {"a\n", "A\n"}) {
    EXPECT_FALSE(playMenu(back));
    EXPECT_EQ(inCraftingMenu, 0);
  }
}

TEST_F(CraftingPlay, FirstHandcraftShowsTheBasicsOnce) {
  craftingIntroSeen = 0;
  // With six hides and the intro unseen, three hides are spent, the basics pages show, and the
  // play ends on the hammering screen.
  rawHide = 6;
  EXPECT_FALSE(playMenu("2\n" + std::string(6, ' ')));
  EXPECT_EQ(craftingIntroSeen, 1);
  EXPECT_EQ(rawHide, 3);
  EXPECT_EQ(craftingArmour, 1);
  EXPECT_EQ(newCraftPending, 0);
  EXPECT_GT(screensWith("Crafting 101"), 0);
  EXPECT_EQ(row(1), "  PROGRESS:");

  // A second craft after prepare() adds no basics screen and spends the other three hides.
  const int shown = screensWith("Crafting 101");
  prepare();
  craftingIntroSeen = 1;
  rawHide = 3;
  EXPECT_FALSE(playMenu("2\n"));
  EXPECT_EQ(screensWith("Crafting 101"), shown);
  EXPECT_EQ(rawHide, 0);
  EXPECT_EQ(row(1), "  PROGRESS:");
}

TEST_F(CraftingPlay, HammeringScreenShowsGaugesAndLockedRows) {
  soulShards = 1;
  itemStatMultiplier = 10;
  // One shard starts a materials craft; the durability row pads the rolled durability so "QUALITY:
  // 12" keeps its column.
  EXPECT_FALSE(playMenu("4\n"));
  EXPECT_EQ(soulShards, 0);
  EXPECT_EQ(craftingMats, 1);
  EXPECT_TRUE(audioHas("209_Hammering"));
  EXPECT_EQ(row(0), kFrame);
  EXPECT_EQ(row(1), "  PROGRESS:");
  EXPECT_EQ(row(2), kFrame);
  EXPECT_EQ(row(3), "  DURABILITY: " + std::to_string(static_cast<int>(hammeringDurability)) +
                        std::string(39, ' ') + "         QUALITY: 12");
  for (int y = 5; y <= 10; ++y) EXPECT_EQ(row(y), "");
  EXPECT_EQ(row(12), " [1] Light    [Low  Progress] [Low  Durability] [Neg  Heat] [Low  Quality]");
  EXPECT_EQ(row(16), " [Q] Quench   [Convert ALL Quality into Durability after reducing by 10%]");
  EXPECT_EQ(row(18), " [E] Enchant  [33% to Increase Quality by 10%, Durability REDUCED by 50]");
  EXPECT_EQ(row(19), " [ ] -Locked-");
  EXPECT_EQ(row(22), " [ ] -Locked-");
  EXPECT_EQ(row(23), kFrame);
  EXPECT_EQ(row(24), ">");
}

TEST_F(CraftingPlay, OverheatTurnsTheFrameRedAndHalvesDurability) {
  // A craft under way, its heat at 12 when the turn starts.
  craftingArmour = 1;
  newCraftPending = 0;
  // Starting a turn at heat 12 overheats: durability 41 halves to 20, truncated, and the frame,
  // the prompt and the durability (now below 25) turn red.
  hammeringHeat = 12;
  hammeringDurability = 41;
  hammeringQuality = 5;
  hammeringProgress = 0;
  hammeringOverheated = 0;
  // The unary plus turns the capture-less lambda into a plain function pointer for playLocation.
  EXPECT_FALSE(playLocation(
      +[] { runHammering(); }, ""));
  EXPECT_EQ(hammeringDurability, 20);
  EXPECT_EQ(hammeringOverheated, 1);
  EXPECT_EQ(row(3), "  DURABILITY: 20" + std::string(10, ' ') +
                        " OVERHEAT  OVERHEAT  OVERHEAT          QUALITY: 5");
  EXPECT_EQ(terminal.cell(0, 0).fg.g, colorOf(12).g);
  EXPECT_EQ(terminal.cell(0, 0).fg.r, colorOf(12).r);
  EXPECT_EQ(terminal.cell(0, 23).fg.r, colorOf(12).r);
  EXPECT_EQ(terminal.cell(0, 24).fg.g, colorOf(12).g);  // the prompt
  EXPECT_EQ(terminal.cell(14, 3).fg.g, colorOf(12).g);  // durability below 25 is red
}

TEST_F(CraftingPlay, FailedCraftBanksATenthOfItsQuality) {
  rawHide = 3;
  itemStatMultiplier = 10;
  craftingBuffer = 4;
  // Enchant costs 50 a blow: the third start finds no durability left.
  // Level 30 and skill 10 start at 120 to 129 durability: three Enchants leave none.
  EXPECT_FALSE(playMenu("2\nE\nE\nE\n \n"));
  EXPECT_EQ(effects("GINo"), 1);
  EXPECT_EQ(screensWith(trimmed(craftFailedRows()[0])), 1);
  EXPECT_EQ(rawHide, 0);
  // The buffer ends equal to a tenth of the final quality, truncated: a quality of 57 would leave
  // 5.
  EXPECT_EQ(craftingBuffer, std::trunc(hammeringQuality * 0.1));
  EXPECT_TRUE(onMenu());
  EXPECT_EQ(craftingArmour, 0);  // the menu's entry ran again
}

TEST_F(CraftingPlay, CraftsArmourThroughTheMinigameAndEquipsIt) {
  rawHide = 3;
  armorName = "Old Rags";
  // Thirty light blows finish the craft, "e" equips the armour, and six spaces pass the pages
  // after it.
  EXPECT_FALSE(playMenu("2\n" + lightBlows() + "e\n" + std::string(6, ' ')));
  EXPECT_EQ(screensWith(trimmed(craftSuccessRows()[0])), 1);
  EXPECT_GE(screensWith("Press any key to continue..."), 1);
  EXPECT_EQ(rawHide, 0);
  EXPECT_NE(armorName, "Old Rags");
  EXPECT_GT(playerExp, 0);
  EXPECT_EQ(craftedItem, 0);  // the way back reset the battle state
  EXPECT_TRUE(onMenu());
  EXPECT_EQ(inCraftingMenu, 1);
}

TEST_F(CraftingPlay, CraftsACharmThroughTheMinigameAndSalvagesIt) {
  woodSplints = 4;
  const std::string oldCharm = charmName;
  // The craft spends three splints, so the baseline leaves them out before the salvage adds its
  // material.
  const double materialsBefore = scrapMetal + rawHide + woodSplints - 3;
  EXPECT_FALSE(playMenu("3\n" + lightBlows() + "s\n" + std::string(6, ' ')));
  EXPECT_EQ(screensWith(trimmed(craftSuccessRows()[0])), 1);
  EXPECT_GT(screensWith("Shiny") + screensWith("Plain") + screensWith("Dull"), 0);
  EXPECT_EQ(charmName, oldCharm);
  // The salvage gives one material (two on a lucky d6) and never chains in the menu.
  const double gained = scrapMetal + rawHide + woodSplints - materialsBefore;
  EXPECT_GE(gained, 1);
  EXPECT_LE(gained, 2);
  EXPECT_TRUE(onMenu());
}

TEST_F(CraftingPlay, HarvestsASoulShardIntoMaterials) {
  soulShards = 2;
  hammerLevel = 5;
  playerLevel = 24;  // the blows left over only redraw the menu
  const std::size_t from = 0;
  EXPECT_FALSE(playMenu("4\n" + lightBlows()));
  EXPECT_EQ(screensWith(trimmed(craftSuccessRows()[0])), 1);
  // The harvest tier comes from the final quality and equals the number of item lines shown; each
  // item gives one or two materials, so the total lies between tier and twice tier.
  const int tier = soulShardHarvestTier(hammeringQuality);
  EXPECT_GE(tier, 2);
  EXPECT_EQ(soulShards, 1);
  EXPECT_EQ(
      screensWith("You have successfully harvested Crafting Materials from this Soul Shard!", from),
      1);
  EXPECT_EQ(screensWith("  ITEM: You have obtained ", from), tier);
  const double gained = scrapMetal + rawHide + woodSplints;
  EXPECT_GE(gained, tier);
  EXPECT_LE(gained, 2 * tier);
  EXPECT_TRUE(onMenu());
}

TEST_F(CraftingPlay, BrokenQualityShowsTheErrorAndGivesTheShardBack) {
  // A NaN quality makes harvestSoulShard show the error page and hand the shard back, taking
  // soulShards from 0 to 1.
  hammeringQuality = std::nan("");
  soulShards = 0;
  keys("   ");
  int entries = 0;
  try {
    // The crafting body calls the harvest only on its first entry; the jump back runs the body a
    // second time (entries 2), then the hub body adds 10, giving 12.
    runAnchored<HubJump>(hubAnchorDepth, [&] {
      runAnchored<CraftingJump>(craftingAnchorDepth, [&] {
        if (++entries == 1) harvestSoulShard();
      });
      entries += 10;
    });
  } catch (const KeysExhausted&) {
  }
  EXPECT_EQ(entries, 12);  // back at the crafting anchor, which then finished
  EXPECT_EQ(soulShards, 1);
  EXPECT_EQ(screensWith(std::string("[Error 99] Please report code to: ") + kSupportAddress), 1);
}

TEST_F(CraftingPlay, KitPagesSpendMaterialsAndComeBackAfterTheItem) {
  silverKeys = 2;
  diamonds = 1;
  mithril = 1;
  // Page one: the shield kit runs, the offer is salvaged and the page shows again.
  EXPECT_FALSE(playMenu("1\n1\ns\n" + std::string(6, ' ')));
  EXPECT_EQ(silverKeys, 0);
  EXPECT_EQ(diamonds, 0);
  EXPECT_EQ(mithril, 0);
  EXPECT_EQ(craftingKitPage, 1);
  EXPECT_EQ(inCraftingMenu, 0);
  EXPECT_EQ(row(rowStarting("    | Shield")),
            "    | Shield Crafting Kit         |   | Charm Crafting Kit                 |");
  EXPECT_EQ(row(24), ">");

  // With one key nothing is taken; "E" and "e" turn the page; "A" is the menu again.
  silverKeys = 1;
  diamonds = 1;
  palladium = 1;
  EXPECT_FALSE(playMenu("1\n1\n2\nE\n"));
  EXPECT_EQ(silverKeys, 1);
  EXPECT_EQ(diamonds, 1);
  EXPECT_EQ(craftingKitPage, 2);
  EXPECT_GE(rowStarting("    | Armor Crafting Kit"), 0);
  // [X] marks a requirement that is met (the palladium), [ ] one that is not (the second Silver
  // Key).
  EXPECT_GE(rowStarting("    |           1 Palladium   [X] |"), 0);
  EXPECT_GE(rowStarting("    |     Need: 2 Silver Keys [ ] |"), 0);
  EXPECT_FALSE(playMenu("1\ne\ne\nA\n"));
  EXPECT_EQ(craftingKitPage, 0);
  EXPECT_TRUE(onMenu());
}

TEST_F(CraftingPlay, CommodityKitGivesAMaterialDropAndReturnsToPageTwo) {
  scrapMetal = 3;
  // "e" turns to page two, whose key 2 spends the scrap metal on a material drop and comes back to
  // page two.
  EXPECT_FALSE(playMenu("1\ne\n2\n" + std::string(10, ' ')));
  EXPECT_EQ(premiumDrop, 0);
  EXPECT_EQ(craftingKitPage, 2);
  EXPECT_GE(rowStarting("    | Armor Crafting Kit"), 0);
  EXPECT_GE(screensWith("  LOOT: You have obtained "), 1);
}

TEST_F(CraftingPlay, ProgressBarRisesThroughSixtyOneFrames) {
  const std::vector<std::string> column = craftProgressColumn();
  ASSERT_EQ(column.size(), 86u);
  // 24 blank rows lead in before the bar rows. The play takes 61 frames of 15 to 20 ms, 915 to
  // 1220 ms in all, and leaves the last bar row on row 23 above a blank row 24.
  for (int i = 0; i < 24; ++i) EXPECT_EQ(column[i], "");
  EXPECT_EQ(column[24], std::string(33, ' ') + "[          ]");
  EXPECT_EQ(column[34], std::string(33, ' ') + "[||||||||||]");
  EXPECT_EQ(column[83], std::string(33, ' ') + "[|         ]");
  EXPECT_EQ(column[84], "");
  const int presents = device->presents;
  const auto before = device->nowMs();
  playCraftProgressBar();
  EXPECT_GE(device->nowMs() - before, 61 * 15);
  EXPECT_LT(device->nowMs() - before, 61 * 20);
  EXPECT_GT(device->presents, presents);
  EXPECT_EQ(row(24), "");
  EXPECT_EQ(row(23), std::string(33, ' ') + "[|         ]");
}

TEST_F(CraftingPlay, RandomMaterialChainsOutsideTheMenuOnly) {
  // Find dice that chain once: d3, d6, d20 of 5, then d3, d6, a d20 that misses.
  std::uint32_t chaining = 0;
  for (std::uint32_t state = 1; state < 500000 && chaining == 0; ++state) {
    MinStdEngine probe;
    // The probe is seeded the same way the result is stored, so diceEngine replays the found dice
    // exactly; a d20 of 5 adds a chained material.
    probe.state = state * 48271u % 2147483647u;
    uniformInt(probe, 1, 3);
    uniformInt(probe, 1, 6);
    if (uniformInt(probe, 1, 20) != 5) continue;
    uniformInt(probe, 1, 3);
    uniformInt(probe, 1, 6);
    if (uniformInt(probe, 1, 20) == 5) continue;
    chaining = state * 48271u % 2147483647u;
  }
  ASSERT_NE(chaining, 0u);

  keys(std::string(6, ' '));
  diceEngine.state = chaining;
  inCraftingMenu = 0;
  giveRandomMaterial();
  // Outside the menu the chain gives two items and uses two key presses; inside the menu the same
  // dice give one item and one press.
  EXPECT_EQ(effects("GIItemGet"), 2);
  EXPECT_EQ(device->keysLeft(), 4u);

  // In the menu the same dice give one.
  audioLog().clear();
  diceEngine.state = chaining;
  inCraftingMenu = 1;
  giveRandomMaterial();
  EXPECT_EQ(effects("GIItemGet"), 1);
  EXPECT_EQ(device->keysLeft(), 3u);

  // Survival: the sound, nothing given, nothing shown.
  const double before = scrapMetal + rawHide + woodSplints;
  // With survivalModeActive set to 2 the roll gives nothing, shows nothing and reads no keys.
  survivalModeActive = 2;
  giveRandomMaterial();
  EXPECT_EQ(scrapMetal + rawHide + woodSplints, before);
  EXPECT_EQ(device->keysLeft(), 3u);
}

}  // namespace
