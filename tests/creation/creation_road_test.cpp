/*
 * Drives the whole chain of creation screens with one key script per test and checks the character
 * that results. runCreationRoad calls the screens in the new-game order. Between the body-type
 * screen and name entry it does the reset and the Ranger's starting values itself, so the recorded
 * body-type shift lands on class values. The tests check the final attributes, name, face, race,
 * mode and mana, and that each script is used up exactly. They also check that a back key on a
 * late screen unwinds as BackToSlotSelect through every earlier call.
 */
#include <filesystem>
#include <string>

#include "creation/appearance.h"
#include "creation/back_to_slots.h"
#include "creation/backstory.h"
#include "creation/class_preview.h"
#include "creation/game_mode.h"
#include "creation/gender_body.h"
#include "creation/name_entry.h"
#include "creation/origin_menus.h"
#include "creation/starting_augment.h"
#include "creation_test_support.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/character.h"
#include "state/resets.h"
#include "state/settings.h"
#include "state/story.h"

namespace {

// The creation screens in the order the new-game road calls them, with the road's own steps
// reduced to what the screens rely on.
void runCreationRoad() {
  className = "Ranger";
  showClassPreview();
  chooseGender();
  chooseBodyType();
  characterName = "Unnamed";
  // The reset zeroes the attributes (the gender-body tests see strength 0 after it), so the shift
  // chosen at chooseBodyType is given again at applyBodyTypeShift.
  resetNewCharacter();
  className = "Ranger";
  // These are the Ranger's starting values. A Thin body (+1 dexterity, -1 vitality) turns 13/27/29
  // into strength 13, vitality 26 and dexterity 30, as the first test expects.
  strength += 13;
  vitality += 27;
  dexterity += 29;
  applyBodyTypeShift();
  // 60 MP is the base the survival test sees doubled to 120.
  playerMaxMp = playerMp = 60;
  enterCharacterName();
  chooseStartingAugment();
  chooseAppearance();
  chooseOrigin();
  chooseGameMode();
  // The backstory runs only when offered; a survival run skips it, so its script ends at the
  // game-mode line.
  if (backstoryIsOffered()) showBackstory();
}

class CreationRoadTest : public CreationTest {
 protected:
  void SetUp() override {
    CreationTest::SetUp();
    std::filesystem::create_directory("Data");
    lunaticModeUnlocked = 2;
    survivalModeUnlocked = 2;
    dialogueDisabled = 0;
  }
};

TEST_F(CreationRoadTest, OneScriptMakesAWholeCharacter) {
  // The class preview takes "x" and "2" before gender and body type both take "2" (Female, Thin).
  // Then come the name, augment 1, appearance "f", origin 1, race 1 with "k" on the confirmation
  // page, mode key 3 (code "4") and "k" for the backstory.
  keys("x\n2\n2\n2\nSelka\n1\nf\n1\n1\nk3\nk");
  runCreationRoad();
  EXPECT_EQ(gender, "Female");
  EXPECT_EQ(bodyType, "Thin");
  EXPECT_EQ(dexterity, 30);
  EXPECT_EQ(vitality, 26);
  EXPECT_EQ(strength, 13);
  EXPECT_EQ(characterName, "Selka");
  EXPECT_EQ(equippedAugment, 1);
  EXPECT_EQ(playerFaceGender, "f");
  EXPECT_EQ(playerFacePart3, 37);
  EXPECT_EQ(raceName, "Human");
  EXPECT_EQ(gameModeCode, "4");
  EXPECT_EQ(zoneLevel, 25);
  EXPECT_EQ(device->keysLeft(), 0u);
  EXPECT_EQ(row(20), "  This is your story.");
}

TEST_F(CreationRoadTest, SurvivalSkipsTheBackstory) {
  // This script picks Male, Medium, the name "123", origin 2 with race 2, and mode key 4, which is
  // survival.
  keys("x\n2\n1\n3\n123\n1\nf\n2\n2\nk4\n");
  runCreationRoad();
  EXPECT_EQ(gameModeCode, "3");
  EXPECT_EQ(playerMaxMp, 120);
  EXPECT_EQ(device->keysLeft(), 0u);
}

// Going back from deep in the road unwinds to the caller every time, however often.
TEST_F(CreationRoadTest, BackKeysUnwindEveryTime) {
  // Every pass stops with "a" on the game-mode screen after the race is confirmed, and every pass
  // must throw and use up its whole script.
  for (int i = 0; i < 300; ++i) {
    keys("x\n2\n1\n3\nRolf\n1\nf\n1\n1\nk\na\n");
    EXPECT_THROW(runCreationRoad(), BackToSlotSelect);
    EXPECT_EQ(device->keysLeft(), 0u);
  }
  EXPECT_EQ(raceName, "Human");
  // The race chosen before the back key stays set, and the back path on the game-mode screen sets
  // anyCharacterSaved to 1.
  EXPECT_EQ(anyCharacterSaved, 1);
}

}  // namespace
