#include <gtest/gtest.h>

#include <fstream>

#include "progression/character_screen.h"
#include "progression/levels.h"
#include "progression/point_screens.h"
#include "progression_test_support.h"
#include "state/abilities.h"
#include "state/character_file.h"
#include "state/main_save.h"

namespace {

// A character levels up, leaves its points for later, then spends them through the character
// screen's pages, looks at every page, and finds them spent after a reload.
class CharacterPagesPlay : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    device->keepScreens();
    playerExp = 60;  // a level-1 character's threshold
    statPoints = passiveSkillPoints = masteryPoints = 0;
    bonusAttack = 0;
  }
  int screensShowing(const std::string& text) const {
    return countScreensShowing(device->keptScreens(), text);
  }
};

TEST_F(CharacterPagesPlay, LevelUpSpendOnEveryPageSaveAndReload) {
  // The level-up screen, then every page left for later: the mastery page then goes home.
  keys("k1\nA\nA\nA\n");
  EXPECT_THROW(checkLevelUp(), HubJump);
  ASSERT_EQ(playerLevel, 2);
  EXPECT_EQ(statPoints, 3);  // one of the four went to Vitality at once
  EXPECT_EQ(passiveSkillPoints, 1);
  EXPECT_EQ(masteryPoints, 1);
  const double vitalityAfterLevel = vitality;

  // The character screen: three Strength and one Dexterity would be four; three points
  // remain, so the page ends after the third. Then the passive page's ATTACK line, the
  // mastery page's Range line, the detailed sheet (five screens for a Ranger) and back.
  keys(
      "3\n2\n2\n4\n4\n2\n5\n5\nc\nkkkkk"
      "a\n");
  EXPECT_THROW(showCharacterScreen(), HubJump);
  EXPECT_EQ(statPoints, 0);
  EXPECT_EQ(passiveSkillPoints, 0);
  EXPECT_EQ(masteryPoints, 0);
  EXPECT_EQ(strength, 12);
  EXPECT_EQ(dexterity, 11);
  EXPECT_EQ(rangeMastery, 1);
  EXPECT_EQ(passiveAttackPoints, 1);
  EXPECT_EQ(passiveAttackRanks, 2.5);
  EXPECT_EQ(bonusAttack, 1 + 2.5);  // the Ranger's Dexterity point and the ATTACK point
  EXPECT_GE(screensShowing("] Range Mastery [Bow/Crossbow] >"), 1);
  EXPECT_GE(screensShowing("<1>  <Tier 1> [0% chance to BLEED ENEMIES ] [2]"), 1);

  // Forget the character, as a new run would, and read it back from its file.
  const std::string path = *currentCharacterFilePath();
  resetNewCharacter();
  std::ifstream file(path);
  ASSERT_TRUE(loadCharacterFile(file));
  EXPECT_EQ(playerLevel, 2);
  EXPECT_EQ(statPoints, 0);
  EXPECT_EQ(passiveSkillPoints, 0);
  EXPECT_EQ(masteryPoints, 0);
  EXPECT_EQ(vitality, vitalityAfterLevel);
  EXPECT_EQ(strength, 12);
  EXPECT_EQ(dexterity, 11);
  EXPECT_EQ(rangeMastery, 1);
  EXPECT_EQ(passiveAttackPoints, 1);
  EXPECT_EQ(passiveAttackRanks, 2.5);
  EXPECT_EQ(bonusAttack, 3.5);
}
}  // namespace
