/*
 * Turns a crafting-material drop into a reward. One number from 1 to 101 in materialRoll picks
 * from a fixed table; the matching inventory count grows, and a framed picture with a rarity tag
 * is shown. rollCraftingMaterialDrop wraps this with the drop animation, a possible augment unlock
 * and both saves.
 */
#include "loot/material_drops.h"

#include <iterator>
#include <string>

#include "loot/artifact_pieces.h"
#include "loot/item_drop_roll.h"
#include "loot/material_pictures.h"
#include "progression/augments.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/layout.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/conversions.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/rules.h"
#include "state/story.h"

double materialRoll = 0;

namespace {
// One band of the table, tested from the top; the silver keys take everything below.
struct MaterialBand {
  int lowest;
  double* count;
  double amount;
  void (*draw)();
  const char* text;
  const char* tag;
};
// Each band starts at its lowest roll: 96-100 palladium, 86-95 mithril, 66-85 a diamond, then
// 61-65, 56-60 and 51-55 give two of a basic material. A roll of 70 skips the first two bands and
// lands on diamonds.
constexpr MaterialBand kBands[] = {
    {96, &palladium, 1, drawPalladiumOreArt, "  LOOT: You have obtained a PALLADIUM ORE!",
     " (Ultra Rare)"},
    {86, &mithril, 1, drawMithrilOreArt, "  LOOT: You have obtained a MITHRIL ORE!", " (Rare)"},
    {66, &diamonds, 1, drawDiamondArt, "  LOOT: You have obtained a DIAMOND!", " (Uncommon)"},
    {61, &scrapMetal, 2, drawScrapMetalArt, "  LOOT: You have obtained two SCRAP METALS!",
     " [Crafting Material]"},
    {56, &rawHide, 2, drawRawHideArt, "  LOOT: You have obtained two RAW HIDES!",
     " [Crafting Material]"},
    {51, &woodSplints, 2, drawWoodSplintArt, "  LOOT: You have obtained two WOOD SPLINTS!",
     " [Crafting Material]"},
};
static_assert(std::size(kBands) == 6);
constexpr int kArtifactRoll = 101;
constexpr int kXOrbLowest = 46;

void showReward(void (*draw)(), const std::string& text, const char* tag) {
  printFrameLine();
  draw();
  printFrameLine();
  out() << text;
  setTextColor(7);
  out() << tag << "\n";
  setTextColor(15);
  printFrameLine();
  delay(250);
  pauseForKey();
}
}  // namespace

void rollCraftingMaterial() {
  if (materialRoll >= kArtifactRoll) {
    giveArtifactPiece();
    return;
  }
  runConsoleCommand("CLS");
  for (const MaterialBand& band : kBands) {
    // The bands run from the highest lower bound down, so the first bound the roll reaches marks
    // its band.
    if (materialRoll < band.lowest) continue;
    *band.count += band.amount;
    showReward(band.draw, band.text, band.tag);
    return;
  }
  // Rolls from 46 to 50 give an X-orb; anything under 46 falls through to silver keys.
  if (materialRoll >= kXOrbLowest) {
    // The text names what the grant really gives: a third of the level's span.
    const double exp = truncated(levelExpSpan / 3);
    xOrbs += 1;
    grantBonusExp();
    showReward(
        drawXOrbArt,
        "  LOOT: You have obtained an X-ORB! Gained " + std::to_string(toInt32(exp)) + " EXP!",
        " (Ultra Rare)");
    return;
  }
  // Difficulty tier 2 doubles the silver keys.
  if (difficultyTier == 2) {
    silverKeys += 2;
    showReward(drawSilverKeyArt, "  LOOT: You have obtained two SILVER KEYS!", " (Common)");
  } else {
    silverKeys += 1;
    showReward(drawSilverKeyArt, "  LOOT: You have obtained a SILVER KEY!", " (Common)");
  }
}

void rollCraftingMaterialDrop() {
  fightId = 0;
  playItemDropRoll();
  // Augments roll only outside premium drops and only in modes 2 and 4. premiumDrop is cleared
  // below, so the flag affects this drop alone.
  if (premiumDrop == 0 && (gameModeCode == "2" || gameModeCode == "4")) rollAugmentUnlock();
  materialRoll = randomMod(101, 1);
  rollCraftingMaterial();
  premiumDrop = 0;
  // Both files are written after the counts change, so the reward is kept.
  saveMainFile();
  saveCharacterFile();
  returnToCurrentLocation(kMaterialDropReturn);
}
