/*
 * Plays the weapon-offer screen from start to finish. Each test sets up a worn weapon and an
 * offered one, queues keystrokes and runs offerWeapon until it jumps to a named screen. It then
 * checks the recorded screens, the player's stats, the audio effects and the save files.
 * startWeapon seeds every engine and fixes the offered type, name and faction tag, so a seed
 * always gives the same roll. seedForPrefix searches for a seed instead of hard-coding one, which
 * lets a test ask for a prefix. The long tail of keys after each choice feeds the pauses the offer
 * shows after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "items/item_model.h"
#include "items/item_test_support.h"
#include "items/weapon_offer.h"
#include "items/weapon_prefixes.h"
#include "runtime/audio.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/equipment.h"
#include "state/hub_state.h"
#include "state/inventory.h"

namespace {

// Thirty filler keys appended after a choice, so every later pause has input to read.
const std::string kManyKeys(30, 'k');

class WeaponOfferPlay : public ItemTest {
 protected:
  // Reseeds all engines, then fixes the offered weapon's type, name and faction tag and sets
  // lastRoll to 1. A given seed therefore reproduces the same offered weapon each time this
  // precedes a roll.
  void startWeapon(int seed) {
    seedAllEngines(seed);
    newWeaponType = "Sword";
    newWeaponName = "Gladius";
    newWeaponFactionTag = "[NEU]";
    lastRoll = 1;
  }
  // A seed whose offered weapon rolls the given prefix.
  int seedForPrefix(const std::string& prefix) {
    // Tries seeds 1 to 4999 in order and returns the first whose roll has the wanted prefix. Each
    // try calls startWeapon, which reseeds, so a later startWeapon with the returned seed rolls
    // that prefix again. If no seed matches, the test is marked failed but carries on with seed 1.
    for (int seed = 1; seed < 5000; ++seed) {
      startWeapon(seed);
      rollOfferedWeapon();
      if (newWeaponPrefix == prefix) return seed;
    }
    ADD_FAILURE() << "no seed rolls " << prefix;
    return 1;
  }
  // Equips a worn "Saber" and also adds its +3 STR, +2 INT and +2 max MP to the player. This
  // matches what equipping would have added, so a swap can be checked to remove exactly these
  // amounts.
  void wearSword(const std::string& prefix) {
    weaponName = "Saber";
    weaponType = "Sword";
    weaponPrefix = prefix;
    weaponColor = "yellow";
    weaponDamage = 9;
    weaponBonus1 = 3;
    weaponBonus1Kind = "STR";
    weaponBonus2 = 2;
    weaponBonus2Kind = "INT";
    weaponStrength = 3;
    weaponIntelligence = 2;
    strength += 3;
    intelligence += 2;
    playerMaxMp += 2;
    weaponValue = 1;  // imbued
    weaponFactionTag = "[BRO]";
  }
};

TEST_F(WeaponOfferPlay, OfferLinesShowTagPrefixNameAndColours) {
  wearSword("Burning");
  startWeapon(21);
  keys("e\n" + kManyKeys);
  EXPECT_EQ(runUntilJump(offerWeapon), "hub");
  const ShownScreen& screen = device->waits.front();
  const std::string& offered = screen.row(16);
  // Only the start of the row up to "[ATK: " is compared, because the damage and bonuses depend on
  // the roll. Column 15 falls inside the faction tag and column 20 on the prefix's first letter.
  EXPECT_EQ(offered.rfind("  New Weapon: [NEU] " + newWeaponPrefix + " " + newWeaponName + " (" +
                              newWeaponType + ") [ATK: ",
                          0),
            0u)
      << offered;
  EXPECT_EQ(screen.color[16][15], colorOf(10)) << "the player's own faction";
  EXPECT_EQ(screen.color[16][20], colorOf(weaponPrefixColor(newWeaponPrefix)));
  EXPECT_EQ(screen.row(18), "  Old Weapon: [BRO] Burning Saber (Sword) [ATK: 9] [+3 STR, +2 INT]");
  EXPECT_EQ(screen.color[18][15], colorOf(7)) << "another faction";
  EXPECT_EQ(screen.color[18][20], colorOf(12)) << "Burning";
  EXPECT_EQ(screen.color[18][28], colorOf(14)) << "the yellow name";
  const std::string description = weaponPrefixDescription(newWeaponPrefix);
  // A prefix with a description puts it on row 2, padded with size / 2 + 40 - size spaces so that
  // it is centred near column 40. A prefix with an empty description is not checked.
  if (!description.empty()) {
    EXPECT_EQ(screen.row(2),
              std::string(description.size() / 2 + 40 - description.size(), ' ') + description);
  }
}

TEST_F(WeaponOfferPlay, EquipSwapsContributionsRepricesAndClearsTheImbue) {
  wearSword("Normal");
  // The stats as they were before the worn sword's contributions, so the swap can be checked to
  // remove the old bonuses and add the new ones.
  const double str = strength - 3, intel = intelligence - 2, mp = playerMaxMp - 2;
  startWeapon(22);
  inCraftingMenu = 1;  // no second material; weapons have no crafting-menu return
  // The upper-case E equips just as the lower-case e does in the other tests.
  keys("E\n" + kManyKeys);
  EXPECT_EQ(runUntilJump(offerWeapon), "hub");
  EXPECT_EQ(weaponName, newWeaponName);
  EXPECT_EQ(weaponFactionTag, "[NEU]");
  EXPECT_EQ(weaponValue, 0);
  // The imbue cost is rolled, so only its range is checked: from 1001 + 100 × level to 2000 + 100
  // × level.
  EXPECT_GE(imbueCost, 1001 + 100 * playerLevel);
  EXPECT_LE(imbueCost, 2000 + 100 * playerLevel);
  EXPECT_EQ(strength, str + weaponStrength);
  EXPECT_EQ(intelligence, intel + weaponIntelligence);
  // Max MP follows the weapon's intelligence, the same link wearSword keeps with its +2 INT and +2
  // MP.
  EXPECT_EQ(playerMaxMp, mp + weaponIntelligence);
  // Attack is recomputed from the new strength and truncated to a whole number.
  EXPECT_EQ(playerAttack, static_cast<int>(strength * attackPerStrength));
  EXPECT_EQ(effectCount("GIItemGet"), 1);
}

TEST_F(WeaponOfferPlay, BountifulWeaponsSalvageForFourMaterials) {
  // Equipping over a worn "Bountiful" weapon.
  wearSword("Bountiful");
  // The offer is forced to be "Normal", so the four item effects can only come from the worn
  // Bountiful weapon.
  startWeapon(seedForPrefix("Normal"));
  inCraftingMenu = 1;
  keys("e\n" + kManyKeys);
  runUntilJump(offerWeapon);
  EXPECT_EQ(effectCount("GIItemGet"), 4);

  // Salvaging a "Bountiful" offer.
  dropKeys();
  audioLog().clear();
  startWeapon(seedForPrefix("Bountiful"));
  inCraftingMenu = 1;
  keys("s\n" + kManyKeys);
  runUntilJump(offerWeapon);
  EXPECT_EQ(newWeaponPrefix, "Bountiful");
  EXPECT_EQ(effectCount("GIItemGet"), 4);

  // Fists give nothing, whatever flag an earlier screen left.
  dropKeys();
  audioLog().clear();
  weaponName = "Fists";
  weaponPrefix = "Bountiful";
  oldItemSalvaged = 1;
  // A snapshot of the material total, used to show that salvaging Fists adds nothing.
  const double before = materials();
  startWeapon(seedForPrefix("Normal"));
  inCraftingMenu = 1;
  keys("e\n" + kManyKeys);
  runUntilJump(offerWeapon);
  EXPECT_EQ(effectCount("GIItemGet"), 0);
  EXPECT_EQ(materials(), before);
}

TEST_F(WeaponOfferPlay, OnlyTheFirstWordCounts) {
  startWeapon(23);
  // The answer "eq" is refused because its first word is not "e", and the empty line is refused as
  // well. Each refusal redraws an identical screen. The third answer's first word, after its
  // leading spaces, is "s", so the offer is salvaged and "now" is ignored.
  keys("eq\n\n   s   now\n" + kManyKeys);
  EXPECT_EQ(runUntilJump(offerWeapon), "hub");
  EXPECT_EQ(weaponName, "Fists");
  EXPECT_EQ(device->waits[0].rows, device->waits[1].rows);
  EXPECT_EQ(device->waits[1].rows, device->waits[2].rows);
  EXPECT_EQ(effectCount("GIItemSalvage"), 1);
}

TEST_F(WeaponOfferPlay, TheStartingWeaponCompletesTheNewCharacter) {
  slotJustLoaded = 0;
  inBlacksmith = 1;  // the opening scene stands at the forge; the offer ignores it
  startWeapon(24);
  keys("e\n" + kManyKeys);
  EXPECT_EQ(runUntilJump(offerWeapon), "hub");
  // A new character's slot flag goes from 0 to 1, and the starting weapon comes out white,
  // "Normal", with both bonuses at 1.
  EXPECT_EQ(slotJustLoaded, 1);
  EXPECT_EQ(inBlacksmith, 1) << "no reset and no return to the forge";
  EXPECT_EQ(weaponColor, "white");
  EXPECT_EQ(weaponPrefix, "Normal");
  EXPECT_EQ(weaponBonus1, 1);
  EXPECT_EQ(weaponBonus2, 1);
  EXPECT_TRUE(std::filesystem::exists("Data/savefilep_korvane.dat"));
  EXPECT_TRUE(std::filesystem::exists("Data/mainsave_korvane.dat"));
}

TEST_F(WeaponOfferPlay, ASurvivalCharactersFirstWeaponUnlocksEverything) {
  survivalModeActive = 1;
  gameModeCode = "3";
  // Both chain flags are set beforehand, so the later checks show that the offer resets them to 0.
  for (double* flag : {&chainStarterUsed1, &chainLinkerUsed2}) *flag = 1;
  startWeapon(25);
  // The offer's pauses, then the Mantra, the Guardian's mode and the heal perk are chosen.
  keys("e\n" + kManyKeys + "\n1\n2\n3\n");
  EXPECT_EQ(runUntilJump(offerWeapon), "hub");
  EXPECT_EQ(mantraType, "Reckoning");
  EXPECT_EQ(guardianChoice, 2);
  EXPECT_EQ(healPerk, "Aether Grasp");
  for (double flag : {guardianOwned, riposteUnlocked, barrierUnlocked, chronoCaptureUnlocked,
                      mantraUnlocked, sacrificeUnlocked, manaEmbraceUnlocked, adrenalSmashUnlocked,
                      freezingSwapUnlocked, ultUnlocked})
    EXPECT_EQ(flag, 1);
  EXPECT_EQ(chainStarterUsed1, 0);
  EXPECT_EQ(chainLinkerUsed2, 0);
  EXPECT_EQ(materials(), 0);
  // A survival character ends with no materials, and this save file is not written.
  EXPECT_FALSE(std::filesystem::exists("Data/savefilep_korvane.dat"));
}

TEST_F(WeaponOfferPlay, FromALocationTheOfferReturnsThere) {
  inMarket = 1;
  inBlacksmith = 1;
  startWeapon(26);
  keys("s\n" + kManyKeys + "\na\n");  // the forge is then left for the hub
  EXPECT_EQ(runUntilJump(offerWeapon), "hub");
  // With both location flags set, the offer goes back to the forge: the forge flag stays, while
  // the market flag and the shown-art flag are cleared.
  EXPECT_EQ(inBlacksmith, 1);
  EXPECT_EQ(inMarket, 0);
  EXPECT_EQ(weaponArtShown, 0) << "the forge forgets the picture";
}

}  // namespace
