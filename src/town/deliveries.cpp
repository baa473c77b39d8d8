/*
 * Runs the Blacksmith's delivery missions from a fixed table of four commodities, each tied to the
 * player's carried count and a cap on the amount asked. runBlacksmithMission chooses by
 * blacksmithQuestActive and blacksmithQuestCounter: an inactive mission with counter 2 is
 * announced with a rolled opening and reason, and an active one is handed in once enough goods are
 * carried. Handing in subtracts the goods, closes the delivery, sets the counter to 1 and saves
 * before the reward runs.
 */
#include "town/deliveries.h"

#include <array>
#include <string>

#include "items/loot_drops.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character_file.h"
#include "state/conversions.h"
#include "state/inventory.h"
#include "state/settings.h"
#include "state/town.h"
#include "story/blacksmith_gift_line.h"
#include "talk/townsfolk_portraits.h"
#include "town/blacksmith.h"

namespace {

struct Commodity {
  const char* word;
  double* carried;
  int mostAsked;
};

const std::array<Commodity, 4>& commodities() {
  static const std::array<Commodity, 4> rows = {{
      {"Silver Key", &silverKeys, 4},
      {"Diamond", &diamonds, 2},
      {"Mithril", &mithril, 1},
      {"Palladium", &palladium, 1},
  }};
  return rows;
}

// Matches the exact word against the table; a word outside it gives nullptr, which both callers
// treat as carrying none.
double* carriedFor(const std::string& word) {
  for (const Commodity& row : commodities()) {
    if (word == row.word) return row.carried;
  }
  return nullptr;
}

constexpr std::array<const char*, 5> kOpenings = {
    "> I'm currently in need of ", "> I'm looking for ", "> I'm in search of ", "> I'm needing ",
    "> I've been looking for ",
};

constexpr std::array<const char*, 10> kReasons = {
    "> It's for a project that I'm working on out back.",
    "> I've been trying to build a shack in the yard.",
    "> My wife had been looking for one.",
    "> I've tried looking everywhere around here!",
    "> I would go and get it myself, but I'm stuck here.",
    "> I don't like to go outside much, so I'm stuck here.",
    "> It's so hard finding those these days.",
    "> Those are so hard to find for a homebody like myself.",
    "> It's for Gladius' birthday. Shh, don't tell him!",
    "> I honestly haven't been able to find one for ages!",
};

void activateMission() {
  rollBlacksmithQuestMaterial();
  blacksmithQuestActive = 1;
  runConsoleCommand("CLS");
  effectChannel.playEffect("GINewEvent", soundEffectsOff);
  rollD5();
  drawBlacksmithPage(kOpenings[static_cast<std::size_t>(lastRoll) - 1] +
                     std::to_string(toInt32(blacksmithQuestAmount)) + " " + blacksmithQuestItem +
                     ". Please let me know if you have some!");
  delay(500);
  pauseForKey();
  runConsoleCommand("CLS");
  rollD10();
  drawBlacksmithPage(kReasons[static_cast<std::size_t>(lastRoll) - 1]);
  pauseForKey();
}

void handInDelivery() {
  double* carried = carriedFor(blacksmithQuestItem);
  // Too few goods or an unknown word leaves every counter and flag as it was; only the refusal
  // sound plays.
  if (carried == nullptr || *carried < blacksmithQuestAmount) {
    effectChannel.playEffect("GINo", soundEffectsOff);
    return;
  }
  *carried -= blacksmithQuestAmount;
  // The goods and the closed delivery reach the file together, so a quit before the reward
  // never leaves the goods taken and the delivery still asking for them.
  blacksmithQuestActive = 0;
  blacksmithQuestCounter = 1;
  saveCharacterFile();
  premiumDrop = 1;
  runBlacksmithQuestHandIn();
  // The premium reward's offer returns to the forge through the return to where the player
  // was; a weapon keeps the forge's damage bonus.
  rollRewardDrop();
}

}  // namespace

void rollBlacksmithQuestMaterial() {
  if (blacksmithQuestActive != 0) return;
  // The amount is drawn before the commodity and capped after it: a draw of 3 that lands on
  // Diamond becomes 2, and Mithril or Palladium always end at 1.
  blacksmithQuestAmount = uniformInt(diceEngine, 1, 4);
  rollSides = 4;
  rollConfiguredDie();
  const Commodity& row = commodities()[static_cast<std::size_t>(lastRoll) - 1];
  blacksmithQuestItem = row.word;
  if (blacksmithQuestAmount > row.mostAsked) blacksmithQuestAmount = row.mostAsked;
  blacksmithQuestActive = 1;
}

double carriedQuestGoods() {
  const double* carried = carriedFor(blacksmithQuestItem);
  return carried != nullptr ? *carried : 0;
}

void runBlacksmithMission() {
  if (blacksmithQuestActive == 0 && blacksmithQuestCounter == 2) {
    activateMission();
  } else if (blacksmithQuestActive == 1) {
    handInDelivery();
  }
}
