/*
 * Checks the appearance picker in character creation. The tests cover the screen layout, default
 * face parts for each class and gender, the coin toss for the Other gender, single-part rerolls,
 * the selection sound for each word, and the back keys. Each test queues typed lines with keys()
 * before calling chooseAppearance, then reads the stored face parts and gender letter.
 */
#include "creation/appearance.h"

#include <string>

#include "creation/back_to_slots.h"
#include "creation_test_support.h"
#include "pictures/picture_generator.h"
#include "runtime/random.h"
#include "state/account.h"
#include "state/character.h"

namespace {

class AppearanceTest : public CreationTest {
 protected:
  void SetUp() override {
    CreationTest::SetUp();
    className = "Barbarian";
    gender = "Male";
    // The saved flag starts at 0 so the back-key test can see it become 1.
    anyCharacterSaved = 0;
  }
  void expectStoredFace(int top, int middle, int bottom, const std::string& letter) {
    EXPECT_EQ(playerFacePart1, top);
    EXPECT_EQ(playerFacePart2, middle);
    EXPECT_EQ(playerFacePart3, bottom);
    EXPECT_EQ(playerFaceGender, letter);
  }
};

TEST_F(AppearanceTest, ScreenRowsAndTheDefaultFace) {
  runUntilWaiting(chooseAppearance);
  EXPECT_EQ(row(0), frame());
  EXPECT_EQ(row(13), frame());
  EXPECT_EQ(row(14), "  Choose Appearance:" + std::string(41, ' ') + "[F] to Finalize");
  EXPECT_EQ(colourAt(62, 14), 11);
  EXPECT_EQ(row(15), frame());
  EXPECT_EQ(row(16), " [1] Set Defaults");
  EXPECT_EQ(row(20), " [5] Randomize Bottom");
  EXPECT_EQ(colourAt(2, 18), 10);
  EXPECT_EQ(row(21), "");
  EXPECT_EQ(row(22), "");
  EXPECT_EQ(row(23), frame());
  EXPECT_EQ(row(24), ">");
  expectRowsWithin79();
  // The Barbarian Male default face is already stored before any word is typed.
  expectStoredFace(11, 11, 14, "m");

  keys("f\n");
  chooseAppearance();
  expectStoredFace(11, 11, 14, "m");
  EXPECT_EQ(selectionSounds(), 1);
}

TEST_F(AppearanceTest, DefaultLooksByClassAndGender) {
  const struct {
    const char* className;
    const char* gender;
    int top, middle, bottom;
    const char* letter;
  } cases[] = {
      {"Barbarian", "Female", 16, 7, 44, "f"}, {"Paladin", "Male", 2, 4, 13, "m"},
      {"Paladin", "Female", 8, 7, 26, "f"},    {"Assassin", "Female", 19, 9, 30, "f"},
      {"Wizard", "Male", 1, 4, 3, "m"},  // the top of 12 folds to 1
      {"Wizard", "Female", 15, 5, 26, "f"},    {"Druid", "Male", 4, 10, 15, "m"},
      {"Ranger", "Female", 4, 3, 37, "f"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.className) + " " + c.gender);
    className = c.className;
    gender = c.gender;
    keys("F\n");
    chooseAppearance();
    expectStoredFace(c.top, c.middle, c.bottom, c.letter);
    // faceChoice1 carries the same top value that was stored.
    EXPECT_EQ(faceChoice1, c.top);
  }
}

// For Other, each Set Defaults picks the male or the female Druid face. Twelve seeds must produce
// both.
TEST_F(AppearanceTest, OtherGenderTossesACoinOnEverySetDefaults) {
  gender = "Other";
  className = "Druid";
  bool sawMale = false;
  bool sawFemale = false;
  for (int seed = 1; seed <= 12; ++seed) {
    seedAllEngines(seed);
    keys("1\n123\n");
    chooseAppearance();
    const bool male = playerFaceGender == "m";
    if (male) {
      sawMale = true;
      expectStoredFace(4, 10, 15, "m");
    } else {
      sawFemale = true;
      expectStoredFace(7, 4, 33, "f");
    }
  }
  EXPECT_TRUE(sawMale);
  EXPECT_TRUE(sawFemale);
}

TEST_F(AppearanceTest, RerollKeysRedrawOnlyTheirPieces) {
  gender = "Female";
  className = "Assassin";  // 19, 9, 30
  // Each call starts again from the class face. That is why the top is back at 19 after the bottom
  // reroll.
  for (int seed = 1; seed <= 8; ++seed) {
    seedAllEngines(seed);
    // Key 3 redraws only the top, within 1 to 19, and keeps the middle at 9 and the bottom at 30.
    keys("3\nf\n");
    chooseAppearance();
    EXPECT_GE(playerFacePart1, 1);
    EXPECT_LE(playerFacePart1, 19);
    EXPECT_EQ(playerFacePart2, 9);
    EXPECT_EQ(playerFacePart3, 30);
    keys("5\nx\nf\n");  // a wrong word keeps the drawn bottom
    chooseAppearance();
    EXPECT_EQ(playerFacePart1, 19);
    EXPECT_EQ(playerFacePart2, 9);
    // The bottom reroll stays within 1 to 48 and is mirrored in faceChoice3.
    EXPECT_GE(playerFacePart3, 1);
    EXPECT_LE(playerFacePart3, 48);
    EXPECT_EQ(faceChoice3, playerFacePart3);
    keys("2\nf\n");
    chooseAppearance();
    EXPECT_EQ(playerFaceGender, "f");  // scrambling never changes the letter
  }
  // Set Defaults after a scramble gives the class's face back.
  keys("2\n1\nF\n");
  chooseAppearance();
  expectStoredFace(19, 9, 30, "f");
}

// All five words play a sound, including the unknown "x", "6" and the empty line. The top and
// bottom keep their defaults.
TEST_F(AppearanceTest, EveryWordPlaysTheSelectionSound) {
  keys("x\n6\n\n4\nf\n");
  chooseAppearance();
  EXPECT_EQ(selectionSounds(), 5);
  EXPECT_EQ(playerFacePart1, 11);
  EXPECT_EQ(playerFacePart3, 14);
}

TEST_F(AppearanceTest, BackKeysMarkACharacterSaved) {
  // Either case of "a" leaves by throwing BackToSlotSelect after marking a character as saved.
  for (const char* word : {"a", "A"}) {
    anyCharacterSaved = 0;
    keys(std::string(word) + "\n");
    EXPECT_THROW(chooseAppearance(), BackToSlotSelect);
    EXPECT_EQ(anyCharacterSaved, 1);
  }
}

}  // namespace
