#include "items/loot_drops.h"

#include <gtest/gtest.h>

#include <string>

#include "items/item_model.h"
#include "items/item_test_support.h"
#include "runtime/random.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/town.h"

namespace {

// Answers for the pauses, then the forge the offer ends at is left for the hub.
const std::string kManyKeys = std::string(40, 'k') + "\na\n";

using LootDrops = ItemTest;

TEST_F(LootDrops, EachDieFaceRunsItsSlot) {
  // The first screen each kind shows tells which roll ran; at the forge no animation comes
  // first, so the first key wait is the offer itself (or the material panel).
  inBlacksmith = 1;
  blacksmithShopOffer = 0;
  const struct {
    void (*dispatch)();
    int sides, face;
    const char* line;  // the start of row 16 (the offered item) or row 22 (a material)
  } cases[] = {
      {rollLootDrop, 5, 1, "  New Weapon: "},
      {rollLootDrop, 5, 2, "  New Armor: "},
      {rollLootDrop, 5, 3, "  New Charm: "},
      {rollLootDrop, 5, 4, "  New Shield: "},
      {rollLootDrop, 5, 5, "  LOOT: "},
      {rollBattleLootDrop, 4, 1, "  New Weapon: "},
      {rollBattleLootDrop, 4, 4, "  New Shield: "},
      {rollRewardDrop, 4, 2, "  New Armor: "},
      {rollRewardDrop, 4, 3, "  New Charm: "},
  };
  for (const auto& c : cases) {
    dropKeys();
    device->waits.clear();
    inBlacksmith = 1;
    diceEngine.state = diceStateFor({{c.sides, c.face}});
    keys("s\n" + kManyKeys);
    runUntilJump(c.dispatch);
    ASSERT_FALSE(device->waits.empty());
    const ShownScreen& first = device->waits.front();
    const std::string& text =
        std::string(c.line).rfind("  LOOT", 0) == 0 ? first.row(22) : first.row(16);
    EXPECT_EQ(text.rfind(c.line, 0), 0u) << c.sides << " " << c.face << ": " << text;
  }
}

TEST_F(LootDrops, RewardLootClosesAnOpenDelivery) {
  blacksmithQuestActive = 1;
  blacksmithQuestCounter = 2;
  inBlacksmith = 1;
  diceEngine.state = diceStateFor({{4, 4}});
  keys("s\n" + kManyKeys);
  runUntilJump(rollRewardDrop);
  EXPECT_EQ(blacksmithQuestActive, 0);
  EXPECT_EQ(blacksmithQuestCounter, 1) << "no new delivery on offer before the daily refresh";
}

TEST_F(LootDrops, ADropAwayFromTheForgeCountsTheFindAndAShopOfferNeedsTheForge) {
  const double found = lifetimeItemsFound;
  blacksmithShopOffer = 1;  // without the forge the ordinary offer runs
  diceEngine.state = diceStateFor({{5, 1}});
  keys("k" + std::string("s\n") + kManyKeys);
  runUntilJump(rollLootDrop);
  EXPECT_EQ(lifetimeItemsFound, found + 1);
  bool offer = false;
  for (const ShownScreen& screen : device->waits) {
    if (screen.row(16).rfind("  New Weapon: ", 0) == 0 &&
        screen.row(21).find("Salvage") != std::string::npos)
      offer = true;
  }
  EXPECT_TRUE(offer);
}

}  // namespace
