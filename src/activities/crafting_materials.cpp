#include "activities/crafting_materials.h"

#include <string>

#include "loot/material_pictures.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/inventory.h"
#include "state/settings.h"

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
  *material.count += pair ? 2 : 1;
  runConsoleCommand("CLS");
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
  stopAndForgetMusic();
  effectChannel.playEffect("GIItemGet", soundEffectsOff);
  if (survivalModeActive == 1) return;
  rollD3();
  const int kind = static_cast<int>(lastRoll);
  delay(kind);
  if (kind == 1) giveScrapMetal();
  if (kind == 2) giveRawHide();
  if (kind == 3) giveWoodSplint();
  if (inCraftingMenu != 1) {
    rollD20();
    if (lastRoll == 5) giveRandomMaterial();
  }
}
