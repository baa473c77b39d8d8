#include <string>

#include "creation/starting_augment.h"
#include "creation_test_support.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/character.h"
#include "state/settings.h"

namespace {

class AugmentTest : public CreationTest {
 protected:
  // Every augment but the Old Potato starts locked, and nothing is equipped.
  void SetUp() override {
    CreationTest::SetUp();
    bodyType = "Muscular";
    tutorialOn = 1;
    equippedAugment = 0;
    augmentOldPotatoUnlocked = 1;
    for (double* flag :
         {&augmentFieryCrossUnlocked, &augmentDivineRelicUnlocked, &augmentDarkEffigyUnlocked,
          &augmentCrustedIdolUnlocked, &augmentGustyTrophyUnlocked, &augmentFrozenOrbUnlocked}) {
      *flag = 0;
    }
  }
};

TEST_F(AugmentTest, FreshAccountOffersOnlyTheOldPotato) {
  runUntilWaiting(chooseStartingAugment);
  EXPECT_EQ(row(0), frame());
  EXPECT_EQ(row(13), frame());
  EXPECT_EQ(row(14), "  Select Augment:" + std::string(44, ' ') + "[W]hat is this?");
  EXPECT_EQ(colourAt(62, 14), 11);
  EXPECT_EQ(row(15), frame());
  EXPECT_EQ(row(16), " [1] Old Potato   : This spud doesn't do much of anything.");
  // The colon sits at index 18, lining up the descriptions under one column.
  EXPECT_EQ(row(16).find(':'), 18u);
  EXPECT_EQ(colourAt(2, 16), 10);
  EXPECT_EQ(colourAt(20, 16), 7);
  for (int i = 2; i <= 7; ++i) {
    EXPECT_EQ(row(15 + i), " [" + std::to_string(i) + "] ?????");
    EXPECT_EQ(colourAt(2, 15 + i), 7);
  }
  EXPECT_EQ(row(23), frame());
  EXPECT_EQ(row(24), ">");

  // Locked numbers, letters, 0, 8, 10 and an empty line are each refused without a sound. Only "1"
  // equips, and it plays the single selection sound.
  keys("2\n7\nA\na\n0\n8\n10\n\n1\n");
  chooseStartingAugment();
  EXPECT_EQ(equippedAugment, 1);
  EXPECT_EQ(selectionSounds(), 1);
}

TEST_F(AugmentTest, UnlockedRowsAndTheFirstWordDecides) {
  augmentFieryCrossUnlocked = augmentDivineRelicUnlocked = augmentDarkEffigyUnlocked = 1;
  augmentCrustedIdolUnlocked = augmentGustyTrophyUnlocked = 1;
  runUntilWaiting(chooseStartingAugment);
  EXPECT_EQ(row(17),
            " [2] Fiery Cross  : If RAGE meter is maxed, critical attacks will bleed enemy.");
  EXPECT_EQ(row(21), " [6] Gusty Trophy : Gains 20% chance to confuse enemy during Reposition.");
  EXPECT_EQ(row(22), " [7] ?????");
  for (int y = 16; y <= 21; ++y) EXPECT_EQ(row(y).find(':'), 18u) << y;

  // Locked 7 is refused. In "  3 5" the leading blanks are skipped and the first number, 3, is
  // taken.
  keys("7\n  3 5\n");
  chooseStartingAugment();
  EXPECT_EQ(equippedAugment, 3);
  keys("6\n");
  chooseStartingAugment();
  EXPECT_EQ(equippedAugment, 6);
}

TEST_F(AugmentTest, FrozenOrbOnlyWhenItsFlagIsOne) {
  augmentFrozenOrbUnlocked = 2;  // shown, but only exactly 1 may be taken
  keys("7\n");
  runUntilWaiting(chooseStartingAugment);
  // A flag of 2 is enough to show the name in the row.
  EXPECT_EQ(row(22).substr(0, 17), " [7] Frozen Orb  ");
  augmentFrozenOrbUnlocked = 1;
  keys("7\n");
  chooseStartingAugment();
  EXPECT_EQ(equippedAugment, 7);
}

TEST_F(AugmentTest, HelpPageWithOrWithoutTheHint) {
  tutorialOn = 0;
  runUntilWaiting(chooseStartingAugment);
  // With the tutorial off, the header hint is gone, and the cells up to column 63 are blank.
  EXPECT_EQ(row(14), "  Select Augment:");
  EXPECT_EQ(terminal.cellRow(14).substr(0, 63), "  Select Augment:" + std::string(46, ' '));
  for (const char* key : {"w", "W"}) {
    keys(std::string(key) + "\n");
    runUntilWaiting(chooseStartingAugment);
    EXPECT_EQ(row(2), "    Augments");
    EXPECT_EQ(colourAt(4, 2), 10);
    EXPECT_NE(row(24).find("Press any key to continue..."), std::string::npos);
    expectRowsWithin79();
  }
  // One key leaves the help page and returns to the menu, where "1" then equips the Old Potato.
  keys("w\nk1\n");
  chooseStartingAugment();
  EXPECT_EQ(equippedAugment, 1);
}

}  // namespace
