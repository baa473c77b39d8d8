/*
 * Drives the armour offer through full screens on top of ItemTest. startArmour seeds every engine
 * and sets the offered armour's weight, name and lastRoll. wearOldArmour puts a known armour in
 * the worn fields and adds its VIT and INT bonuses to the attributes and max MP, as equipping
 * would have. Each test queues keys, runs offerArmor under runUntilJump, and checks the name it
 * returns ("hub", "crafting", or empty when the offer returns to its caller). It then reads
 * device->waits, the screens shown at each key wait, along with the equipment, attribute, material
 * and effect globals.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/armour_offer.h"
#include "items/item_model.h"
#include "items/item_test_support.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/equipment.h"
#include "state/hub_state.h"
#include "state/inventory.h"

namespace {

constexpr const char* kFrame =
    "+-----------------------------------------------------------------------------+";
// Spare keys for the pauses that follow a choice.
const std::string kManyKeys(30, 'k');

class ArmourOfferPlay : public ItemTest {
 protected:
  void startArmour(int seed) {
    seedAllEngines(seed);
    newArmourWeight = "Medium";
    newArmourName = "Chain Mail";
    lastRoll = 3;
  }
  // Wears a known armour: VIT 4 and INT 6, already in the attributes and MP.
  void wearOldArmour() {
    armorName = "Ring Mail";
    armorDefense = 3;
    armorPrefix = "Normal";
    armorColor = "blue";
    armorWeight = "Medium";
    armorBonus1 = 4;
    armorBonus1Kind = "VIT";
    armorBonus2 = 6;
    armorBonus2Kind = "INT";
    armorVitality = 4;
    armorIntelligence = 6;
    vitality += 4;
    intelligence += 6;
    playerMaxMp += 6;
  }
};

TEST_F(ArmourOfferPlay, ScreenShowsNewAgainstOldAndRedrawsWithoutRolling) {
  startArmour(11);
  // The "?" help pages take the two "k" keys, and " eq" is rejected. On the last line the first
  // word "e" equips, as the armorName check confirms.
  keys("x\n?\nkk eq\n  e more words\n" + kManyKeys);  // two page screens
  EXPECT_EQ(runUntilJump(offerArmor), "hub");

  const auto& waits = device->waits;
  ASSERT_GE(waits.size(), 6u);
  const ShownScreen& first = waits[0];
  EXPECT_EQ(first.row(0), kFrame);
  EXPECT_EQ(first.row(1), "");
  EXPECT_EQ(first.row(14), kFrame);
  EXPECT_EQ(first.row(15), "");
  // The offer line shows bonus1 with stat2's word and bonus2 with stat1's word.
  const std::string offered =
      "  New Armor: " + newArmourPrefix + " " + newArmourName +
      " (Medium) [DEF: " + std::to_string(static_cast<int>(newArmourDefense)) + "] [+" +
      std::to_string(static_cast<int>(newArmourBonus1)) + " " + newArmourStat2 + ", +" +
      std::to_string(static_cast<int>(newArmourBonus2)) + " " + newArmourStat1 + "]";
  EXPECT_EQ(first.row(16), offered);
  EXPECT_EQ(first.row(18), "  Old Armor: Empty Slot (N/A) [DEF: 0] [+0 ___, +0 ___]");
  EXPECT_EQ(first.row(21), "                            [E] Equip    [S] Salvage");
  EXPECT_EQ(first.row(22), std::string(69, ' ') + "[?] Help");
  EXPECT_EQ(first.row(23), kFrame);
  EXPECT_EQ(first.row(24), ">");
  // The new DEF beats the empty slot's: green; the old one is red.
  const std::size_t defAt = first.row(16).find("[DEF: ") + 6;
  EXPECT_EQ(first.color[16][defAt], colorOf(10));
  EXPECT_EQ(first.color[18][first.row(18).find("[DEF: ") + 6], colorOf(12));
  // Column 70 is inside the help label, and columns 29 and 42 are inside the Equip and Salvage
  // labels.
  EXPECT_EQ(first.color[22][70], colorOf(16));
  EXPECT_EQ(first.color[21][29], colorOf(11));
  EXPECT_EQ(first.color[21][42], colorOf(12));

  // A wrong word redraws the same offer; "?" shows the armour page, then the offer again;
  // "eq" is not "e".
  EXPECT_EQ(waits[1].rows, first.rows);
  EXPECT_NE(waits[2].rows, first.rows);
  EXPECT_NE(waits[3].rows, first.rows);
  EXPECT_EQ(waits[4].rows, first.rows);
  EXPECT_EQ(waits[5].rows, first.rows);
  EXPECT_EQ(armorName, newArmourName);
}

TEST_F(ArmourOfferPlay, EquipIntoAnEmptySlotRefillsAndGivesNoMaterial) {
  startArmour(12);
  oldItemSalvaged = 1;  // left from an earlier screen: it must not pay for the empty slot
  playerHp = 5;
  playerMp = 1;
  // A snapshot of the attributes, used to prove that equipping adds exactly the new bonuses.
  const double before[5] = {vitality, strength, intelligence, dexterity, wisdom};
  const double maxMp = playerMaxMp;
  keys("e\n" + kManyKeys);
  EXPECT_EQ(runUntilJump(offerArmor), "hub");
  EXPECT_EQ(oldItemSalvaged, 0);
  EXPECT_EQ(materials(), 0);
  EXPECT_EQ(effectCount("GIItemGet"), 0);
  EXPECT_EQ(effectCount("GIItemEquip"), 1);

  EXPECT_EQ(armorName, newArmourName);
  EXPECT_EQ(armorDefense, newArmourDefense);
  EXPECT_EQ(armorColor, newArmourRarity);
  EXPECT_EQ(armorWeight, "Medium");
  EXPECT_EQ(armorBonus1Kind, newArmourStat2);
  EXPECT_EQ(armorBonus2Kind, newArmourStat1);
  const double* fields[5] = {&armorVitality, &armorStrength, &armorIntelligence, &armorDexterity,
                             &armorWisdom};
  const char* words[5] = {"VIT", "STR", "INT", "DEX", "WIS"};
  const double* attributes[5] = {&vitality, &strength, &intelligence, &dexterity, &wisdom};
  for (int i = 0; i < 5; ++i) {
    // Bonus1 belongs to stat2's word and bonus2 to stat1's word; any other stat gets nothing.
    const double expected = newArmourStat2 == words[i]   ? newArmourBonus1
                            : newArmourStat1 == words[i] ? newArmourBonus2
                                                         : 0;
    EXPECT_EQ(*fields[i], expected) << words[i];
    EXPECT_EQ(*attributes[i], before[i] + expected) << words[i];
  }
  // Max MP rises by the new INT bonus, and both MP and HP are refilled to their maximums.
  EXPECT_EQ(playerMaxMp, maxMp + armorIntelligence);
  EXPECT_EQ(playerMp, playerMaxMp);
  EXPECT_EQ(playerHp, playerMaxHp);
  // Attack is recomputed as twice STR, truncated.
  EXPECT_EQ(playerAttack, static_cast<int>(strength * 2));
  // Only the equip screen's centred message, with no salvage note.
  bool centred = false;
  for (const ShownScreen& screen : device->waits) {
    // The message is centred with 33 leading spaces on row 22.
    if (screen.rows[22] == std::string(33, ' ') + "Item Equipped!") centred = true;
  }
  EXPECT_TRUE(centred);
}

TEST_F(ArmourOfferPlay, EquipOverWornArmourTakesItsContributionsOffFirst) {
  wearOldArmour();
  // Base values without the worn armour's contributions: VIT 4, INT 6 and MP 6.
  const double vit = vitality - 4, mp = playerMaxMp - 6, intel = intelligence - 6;
  startArmour(13);
  inCraftingMenu = 1;  // no second material, and the return re-enters the crafting menu
  keys("e\n" + kManyKeys);
  EXPECT_EQ(runUntilJump(offerArmor), "crafting");
  EXPECT_EQ(oldItemSalvaged, 0) << "the return's reset clears it";
  EXPECT_EQ(effectCount("GIItemGet"), 1);
  // Equipping over a worn armour salvages it, giving a material and one GIItemGet effect.
  EXPECT_GT(materials(), 0);
  // Only the new armour's bonuses remain on top of the base values.
  EXPECT_EQ(vitality, vit + armorVitality);
  EXPECT_EQ(intelligence, intel + armorIntelligence);
  EXPECT_EQ(playerMaxMp, mp + armorIntelligence);
  bool noted = false;
  for (const ShownScreen& screen : device->waits) {
    if (screen.rows[22] == "                      Item Equipped! (Salvaging Old Item)") {
      noted = true;
      // Column 22 starts "Item Equipped!" and column 40 lies inside the salvage note.
      EXPECT_EQ(screen.color[22][22], colorOf(10));
      EXPECT_EQ(screen.color[22][40], colorOf(7));
    }
  }
  EXPECT_TRUE(noted);
}

TEST_F(ArmourOfferPlay, SalvageLeavesTheWornArmourAndGivesAMaterial) {
  wearOldArmour();
  const double vit = vitality;
  startArmour(14);
  inCraftingMenu = 1;
  // An uppercase "S" is also accepted as salvage.
  keys("S\n" + kManyKeys);
  EXPECT_EQ(runUntilJump(offerArmor), "crafting");
  // Salvaging the new armour leaves the worn one and its VIT untouched.
  EXPECT_EQ(armorName, "Ring Mail");
  EXPECT_EQ(vitality, vit);
  EXPECT_EQ(effectCount("GIItemSalvage"), 1);
  EXPECT_EQ(effectCount("GIItemGet"), 1);
  bool shown = false;
  for (const ShownScreen& screen : device->waits) {
    if (screen.rows[22] == std::string(33, ' ') + "Item Salvaged!") shown = true;
  }
  EXPECT_TRUE(shown);
}

TEST_F(ArmourOfferPlay, EqualDefenceIsRedOnBothLinesAndAStartingCharacterReturns) {
  startArmour(15);
  slotJustLoaded = 0;  // before the starting weapon: the offer returns to its caller
  inCraftingMenu = 1;  // exactly one material panel
  keys("s\nkk");
  // With slotJustLoaded at 0, the offer returns to its caller rather than jumping, so the name is
  // empty.
  EXPECT_EQ(runUntilJump(offerArmor), "");
  // Reseeding with 15 in the second run rolls this same defence again.
  const double rolled = newArmourDefense;

  device->waits.clear();
  // The worn defence now equals the new one, and the equal value is shown in red on both lines.
  armorDefense = rolled;
  armorName = "Scale Mail";
  startArmour(15);
  keys("s\nkk");
  runUntilJump(offerArmor);
  ASSERT_EQ(newArmourDefense, rolled);
  const ShownScreen& screen = device->waits.front();
  EXPECT_EQ(screen.color[16][screen.row(16).find("[DEF: ") + 6], colorOf(12));
  EXPECT_EQ(screen.color[18][screen.row(18).find("[DEF: ") + 6], colorOf(12));
}

}  // namespace
