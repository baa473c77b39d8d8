/*
 * Holds the rolls every offer screen shares, passing their results through globals rather than
 * return values. rollItemStats fills the three stat rolls, which the bonus tables read through
 * pointers, so it has to run before each bonus value is drawn; rollBonusStats keeps that order.
 * rollItemRarity resets newItemBonus, sets itemQualityRoll for rollItemBonus to read afterwards,
 * and takes each grade's small term from whatever lastRoll holds.
 */
#include "items/item_rolls.h"

#include "items/item_model.h"
#include "runtime/delays.h"
#include "runtime/random.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/story.h"

namespace {
// A wait of a few milliseconds that divides the low roll by a small die.
void shortWait() {
  rollSides2 = randomMod(6, 1);
  rollConfiguredDie2();
  // A low roll of 12 and a face of 3 give a wait of toInt32(12 / 3 * 0.5) = 2.
  delay(toInt32(itemStatRollLow / lastRoll2 * 0.5));
}

struct BonusBand {
  int upTo;        // the highest face of the band
  double divisor;  // the zone tier's share: Z / divisor
  double constant;
  double* statRoll;
};

double bonusFrom(const BonusBand (&bands)[6], int face) {
  for (const BonusBand& band : bands) {
    // Bands are checked in order, so a face takes the first band whose upTo it does not exceed;
    // with zoneTier 9, face 12 of the first table gives truncated(9 / 4) + 2 = 4 plus
    // itemStatRollLow.
    if (face <= band.upTo)
      return truncated(zoneTier / band.divisor) + band.constant + *band.statRoll;
  }
  return 0;
}

const BonusBand kFirstBonus[6] = {
    {10, 4, 1, &itemStatRollLow}, {14, 4, 2, &itemStatRollLow}, {17, 4, 3, &itemStatRollLow},
    {19, 4, 4, &itemStatRollLow}, {20, 3, 5, &itemStatRollMid}, {21, 2, 6, &itemStatRollHigh},
};
const BonusBand kSecondBonus[6] = {
    {100, 4, 1, &itemStatRollLow}, {149, 4, 2, &itemStatRollLow}, {169, 4, 3, &itemStatRollLow},
    {189, 4, 4, &itemStatRollLow}, {199, 3, 5, &itemStatRollMid}, {210, 2, 6, &itemStatRollHigh},
};

constexpr const char* kStatWords[5] = {"VIT", "STR", "INT", "DEX", "WIS"};
}  // namespace

int itemLevel() {
  return atLeastOne(playerLevel);
}

void rollItemStats() {
  const int level = itemLevel();
  itemStatRollLow = randomMod(level, 1);
  shortWait();
  int a = randomMod(level);
  int b = randomMod(level);
  // With a = 3 and b = 2, the mid roll is (3 + 1) / 2 + 2 + 1 = 5 in integer division, and the
  // high roll below with the same draws is 2 + 4 + 2 = 8.
  itemStatRollMid = saturatingAdd(saturatingAdd((a + 1) / 2, b), 1);
  shortWait();
  a = randomMod(level);
  b = randomMod(level);
  itemStatRollHigh = saturatingAdd(saturatingAdd((a + 1) / 2, saturatingMul(2, b)), 2);
  shortWait();
}

double firstBonusValueFor(int face) {
  return bonusFrom(kFirstBonus, face);
}

double secondBonusValueFor(int face) {
  return bonusFrom(kSecondBonus, face);
}

double rollFirstBonusValue() {
  return firstBonusValueFor(randomMod(21, 1));
}

double rollSecondBonusValue() {
  return secondBonusValueFor(randomMod(210, 1));
}

std::string rollFirstStatWord() {
  return firstStatWordFor(randomMod(500, 1));
}

std::string firstStatWordFor(int face) {
  if (face >= 400) return "VIT";
  if (face >= 300) return "STR";
  if (face >= 200) return "INT";
  if (face >= 100) return "DEX";
  return "WIS";
}

std::string rollSecondStatWord(const std::string& first) {
  std::string word;
  do {
    word = kStatWords[uniformInt(diceEngine, 1, 5) - 1];
  } while (word == first);
  return word;
}

std::string rollItemRarity(const RarityRules& rules, double tier, double& bonus1, double& bonus2) {
  newItemBonus = 0;
  itemQualityRoll = uniformInt(diceEngine, 1, 20);
  if (rules.specialFightRaise && fightId != 0 && itemQualityRoll <= 10)
    itemQualityRoll += uniformInt(diceEngine, 1, 10);
  return rarityForQuality(rules, tier, bonus1, bonus2);
}

std::string rarityForQuality(const RarityRules& rules, double tier, double& bonus1,
                             double& bonus2) {
  // Quality 1-9 is white, 10-14 yellow, 15-18 blue, 19 green and 20 up purple.
  if (itemQualityRoll <= 9) {
    bonus1 = truncated(0.5 * bonus1);
    bonus2 = truncated(0.5 * bonus2);
    bool upgraded = false;
    if (rules.upgrade == RarityUpgrade::Keystone && inKeystonePortals == 1) {
      rollD2();
      upgraded = lastRoll == 2;
    }
    if (rules.upgrade == RarityUpgrade::SoulShardCraft && inCraftingMenu == 1 &&
        craftingSoulShards >= 100)
      upgraded = true;
    if (!upgraded) return "white";
    newItemBonus += lastRoll + 5;
    // An upgraded white item gets back roughly the values halved above: 7 becomes 3 and then 6.
    // For the keystone upgrade lastRoll is the d2's 2, so newItemBonus grows by 7.
    bonus1 = truncated(bonus1) * 2;
    bonus2 = truncated(bonus2) * 2;
    return "yellow";
  }
  if (itemQualityRoll <= 14) {
    newItemBonus += lastRoll + 5;
    return "yellow";
  }
  if (itemQualityRoll <= 18) {
    newItemBonus += lastRoll + 10 + rules.blue * tier;
    return "blue";
  }
  if (itemQualityRoll == 19) {
    newItemBonus += lastRoll + 10 + rules.green * tier;
    if (rules.upgrade == RarityUpgrade::Keystone && inKeystonePortals == 1) {
      rollD2();
      if (lastRoll == 2) return "purple";
    }
    return "green";
  }
  newItemBonus += lastRoll + 10 + rules.purple * tier;
  return "purple";
}

void rollItemBonus() {
  if (craftedItem != 0 || premiumDrop != 0) return;
  const int roll = uniformInt(diceEngine, 1, itemLevel());
  newItemBonus += roll;
  // A green or purple quality counts the same roll twice.
  if (itemQualityRoll >= 19) newItemBonus += roll;
}

void addPremiumItemBonus() {
  if (premiumDrop != 1 || craftedItem != 0) return;
  // Example: highestZoneTier 2, playerLevel 10 and itemStatMultiplier 20 give lastRoll + 10 + 10 +
  // 2.2 * 10 * 3 = lastRoll + 86.
  newItemBonus +=
      lastRoll + 10 + 5 * highestZoneTier + 2.2 * playerLevel * (0.05 * itemStatMultiplier + 2);
}

int completedActsInOrder() {
  const double* const flags[] = {&act1Complete, &act2Complete, &act3Complete, &act4Complete};
  int acts = 0;
  for (const double* flag : flags) {
    // Flags 1, 1, 0, 1 give 2: the loop stops at the first act not marked 1.
    if (*flag != 1) break;
    ++acts;
  }
  return acts;
}

int rarityColor(const std::string& word, bool knowsOrange) {
  if (word == "white") return 15;
  if (word == "yellow") return 14;
  if (word == "blue") return 11;
  if (word == "green") return 10;
  if (word == "purple") return 13;
  if (word == "orange" && knowsOrange) return 16;
  return 15;
}

void raiseToOne(double& value) {
  if (value < 1) value = 1;
}

void rollBonusStats(double& firstBonus, std::string& firstWord, double& secondBonus,
                    std::string& secondWord, void (*afterFirstWord)()) {
  // A second rollItemStats runs before the first word, so the second bonus value reads fresh stat
  // rolls rather than the ones the first bonus used.
  rollItemStats();
  firstBonus = rollFirstBonusValue();
  rollItemStats();
  firstWord = rollFirstStatWord();
  if (afterFirstWord) afterFirstWord();
  secondBonus = rollSecondBonusValue();
  secondWord = rollSecondStatWord(firstWord);
}

void addCraftedShardBonus(double& firstBonus) {
  // 120 shards add truncated(120 / 5) = 24 to the first bonus and 120 * (0.05 * itemStatMultiplier
  // + 2) to the item bonus.
  firstBonus += truncated(craftingSoulShards / 5);
  newItemBonus += craftingSoulShards * (0.05 * itemStatMultiplier + 2);
}

void addSurvivalBonuses(double& firstBonus, double& secondBonus) {
  if (survivalModeActive != 1) return;
  firstBonus += rollDie(toInt32(10 * itemLevel()));
  secondBonus += rollDie(toInt32(10 * itemLevel()));
}
