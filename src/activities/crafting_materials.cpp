#include "activities/crafting_materials.h"

#include <iterator>
#include <string>

#include "explore/outcome_panels.h"
#include "loot/material_pictures.h"
#include "runtime/audio.h"
#include "runtime/banners.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/settings.h"

const char* const kSupportAddress = "forge-reports@korvane.example";

namespace {
struct MaterialGrant {
  double* count;
  const char* one;  // the message for one piece
  const char* two;  // and for two
  void (*draw)();
};

void grant(const MaterialGrant& material) {
  rollD6();
  const bool pair = lastRoll == 3;
  runConsoleCommand("CLS");
  *material.count += pair ? 2 : 1;
  printFrameLine();
  material.draw();
  printFrameLine();
  out() << (pair ? material.two : material.one);
  setTextColor(7);
  out() << " [Crafting Material]\n";
  setTextColor(15);
  printFrameLine();
  delay(250);
  pauseForKey();
}

// The harvest's tiers, tested from the top: the first bound above the quality wins.
struct HarvestTier {
  double below;
  int materials;
};
constexpr HarvestTier kHarvestTiers[] = {
    {20, 1},  {30, 2},  {40, 3},  {50, 4},   {100, 5},  {150, 6},
    {200, 7}, {300, 8}, {400, 9}, {500, 10}, {600, 11},
};
static_assert(std::size(kHarvestTiers) == 11);
constexpr int kTopHarvestTier = 12;
}  // namespace

void giveScrapMetal() {
  grant({&scrapMetal, "  ITEM: You have obtained one SCRAP METAL!",
         "  ITEM: You have obtained two SCRAP METALS!", drawScrapMetalArt});
}

void giveRawHide() {
  grant({&rawHide, "  ITEM: You have obtained one RAW HIDE!",
         "  ITEM: You have obtained two RAW HIDES!", drawRawHideArt});
}

void giveWoodSplint() {
  grant({&woodSplints, "  ITEM: You have obtained one WOOD SPLINT!",
         "  ITEM: You have obtained two WOOD SPLINTS!", drawWoodSplintArt});
}

void giveRandomMaterial() {
  // Each bonus link starts over from the top; a loop keeps a long run of luck off the stack.
  for (;;) {
    stopAndForgetMusic();
    effectChannel.playEffect("GIItemGet", soundEffectsOff);
    if (survivalModeActive != 0) return;
    rollD3();
    const int kind = toInt32(lastRoll);
    delay(kind);
    if (kind == 1) giveScrapMetal();
    if (kind == 2) giveRawHide();
    if (kind == 3) giveWoodSplint();
    if (inCraftingMenu != 0) return;
    rollD20();
    if (lastRoll != 5) return;
  }
}

int soulShardHarvestTier(double quality) {
  if (quality != quality) return 0;  // not a number: no tier can be told
  for (const HarvestTier& tier : kHarvestTiers) {
    if (quality < tier.below) return tier.materials;
  }
  return kTopHarvestTier;
}

void showSoulShardHarvested() {
  runConsoleCommand("CLS");
  printFrameLine();
  printGreenBanner();
  printFrameLine();
  printCentered("You have successfully harvested Crafting Materials from this Soul Shard!");
  printFrameLine();
  pauseForKey();
}

void harvestSoulShard() {
  const int tier = soulShardHarvestTier(hammeringQuality);
  if (tier == 0) {
    // The craft's quality is broken: say so, and hand back the shard it was made from.
    soulShards += 1;
    eventMessage = std::string("[Error 99] Please report code to: ") + kSupportAddress;
    showBadOutcome();
    jumpToCraftingMenu();
  }
  showSoulShardHarvested();
  for (int i = 0; i < tier; ++i) giveRandomMaterial();
  jumpToCraftingMenu();
}
