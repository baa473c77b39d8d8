/*
 * Checks the gender and body-type screens: their rows and colours, the keys each one accepts, and
 * the back key. It also checks the stat shift each body type applies and records in bodyTypeShift.
 * SetUp gives a Druid with every attribute at 10, so each shift shows as a plain difference from
 * 10. The last test shows the recorded shift surviving resetNewCharacter and being given again on
 * top of a class's starting values.
 */
#include "creation/gender_body.h"

#include <string>

#include "creation/back_to_slots.h"
#include "creation_test_support.h"
#include "state/character.h"
#include "state/resets.h"

namespace {

class GenderBodyTest : public CreationTest {
 protected:
  void SetUp() override {
    CreationTest::SetUp();
    className = "Druid";
    bodyType = "Medium";
    gender = "Male";
    strength = dexterity = vitality = 10;
  }
};

TEST_F(GenderBodyTest, GenderScreenRowsAndKeys) {
  runUntilWaiting(chooseGender);
  EXPECT_EQ(row(0), frame());
  EXPECT_EQ(row(13), frame());
  EXPECT_EQ(row(21), frame());
  EXPECT_EQ(row(22), "  Gender:  [1] Male   [2] Female   [3] Other");
  EXPECT_EQ(row(23), frame());
  EXPECT_EQ(row(24), ">");
  EXPECT_EQ(colourAt(12, 22), 10);

  const struct {
    const char* key;
    const char* gender;
  } cases[] = {{"1", "Male"}, {"2", "Female"}, {"3", "Other"}};
  for (const auto& c : cases) {
    audioLog().clear();
    keys(std::string(c.key) + "\n");
    chooseGender();
    EXPECT_EQ(gender, c.gender);
    EXPECT_EQ(selectionSounds(), 1);
  }
}

TEST_F(GenderBodyTest, WrongWordsAndEmptyLinesAskAgainAndOnlyLowerABacks) {
  // Only "2" is accepted here. A capital "A", an empty line, a line of spaces, "?", the word
  // "Male" and the out-of-range "4" all ask again, and only the accepted choice plays a sound.
  keys("A\n\n  \n?\nMale\n4\n2\n");
  chooseGender();
  EXPECT_EQ(gender, "Female");
  EXPECT_EQ(selectionSounds(), 1);
  keys("a\n");
  EXPECT_THROW(chooseGender(), BackToSlotSelect);
  // On the body-type screen a capital "A" is also rejected. The back key then leaves the
  // attributes untouched at 10.
  keys("A\na\n");
  EXPECT_THROW(chooseBodyType(), BackToSlotSelect);
  EXPECT_EQ(strength, 10);
}

TEST_F(GenderBodyTest, BodyTypeOptionsRowEndsWithTheHelpKey) {
  runUntilWaiting(chooseBodyType);
  const std::string options =
      "  Body Type:  [1] Tiny   [2] Thin   [3] Medium   [4] Muscular   [5] Thick  [?]";
  // The options row is 78 characters, so column 79 stays blank.
  EXPECT_EQ(options.size(), 78u);
  EXPECT_EQ(row(22), options);
  EXPECT_EQ(colourAt(75, 22), 7);
  // The "?" is orange (colour 16) between grey brackets.
  EXPECT_EQ(colourAt(76, 22), 16);
  EXPECT_EQ(colourAt(77, 22), 7);
  EXPECT_EQ(row(24), ">");
}

TEST_F(GenderBodyTest, EachBodyTypeShiftsOnceAndIsRecorded) {
  const struct {
    const char* line;
    const char* bodyType;
    double strength, dexterity, vitality;
  } cases[] = {
      {"1\n", "Tiny", 9, 11, 10},    {"x\n2\n", "Thin", 10, 11, 9},
      {"3\n", "Medium", 10, 10, 10}, {"1 5\n", "Tiny", 9, 11, 10},
      {"  5\n", "Thick", 10, 9, 11}, {"?\nk4\n", "Muscular", 11, 9, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    strength = dexterity = vitality = 10;
    audioLog().clear();
    keys(c.line);
    chooseBodyType();
    EXPECT_EQ(bodyType, c.bodyType);
    EXPECT_EQ(strength, c.strength);
    EXPECT_EQ(dexterity, c.dexterity);
    EXPECT_EQ(vitality, c.vitality);
    EXPECT_EQ(selectionSounds(), 1);
    // The recorded shift is the change from 10; for Thick that is strength 0, dexterity -1 and
    // vitality +1.
    EXPECT_EQ(bodyTypeShift.strength, c.strength - 10);
    EXPECT_EQ(bodyTypeShift.dexterity, c.dexterity - 10);
    EXPECT_EQ(bodyTypeShift.vitality, c.vitality - 10);
  }
}

TEST_F(GenderBodyTest, HelpKeyShowsTheBodyTypesPageThenTheScreenAgain) {
  keys("?\n");
  runUntilWaiting(chooseBodyType);
  EXPECT_EQ(row(2), std::string(35, ' ') + "Body Types");
  EXPECT_EQ(row(4), std::string(21, ' ') + "Tiny     : +1 Dexterity, -1 Strength.");
  EXPECT_EQ(row(8), std::string(21, ' ') + "Thick    : +1 Vitality, -1 Dexterity.");
  EXPECT_NE(row(24).find("Press any key to continue..."), std::string::npos);
  // The help page waits for any key, and after "k" the body-type prompt row is drawn again.
  keys("?\nk");
  runUntilWaiting(chooseBodyType);
  EXPECT_EQ(row(22).substr(0, 14), "  Body Type:  ");
}

// The new-game road resets the attributes after this step; the recorded shift is given
// again on top of the class's starting values.
TEST_F(GenderBodyTest, MuscularBarbarianStartsWithOneMoreStrength) {
  className = "Barbarian";
  keys("4\n");
  chooseBodyType();
  resetNewCharacter();
  EXPECT_EQ(strength, 0);
  strength += 30;  // the Barbarian's starting values
  vitality += 30;
  dexterity += 9;
  // Barbarian values 30/9/30 plus the Muscular shift (+1 strength, -1 dexterity) give 31, 8 and
  // 30.
  applyBodyTypeShift();
  EXPECT_EQ(strength, 31);
  EXPECT_EQ(dexterity, 8);
  EXPECT_EQ(vitality, 30);
  EXPECT_EQ(bodyType, "Muscular");
}

}  // namespace
