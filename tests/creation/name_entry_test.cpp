/*
 * Checks character naming and the overwrite prompt. characterNameError returns an empty string for
 * an accepted name, or the message shown after the prompt. The name cases cover three rules: the 2
 * to 10 length limit, the reserved exact word "Dead", and characters that a file name or plain
 * ASCII text cannot hold. Debug mode lifts only the length limit. The screen tests check that only
 * the first word of a line is kept and that a blank first line keeps "Unnamed". They also check
 * that each error fits on the prompt row and how the back key behaves, both normally and in debug
 * mode.
 */
#include "creation/name_entry.h"

#include <string>

#include "creation/back_to_slots.h"
#include "creation_test_support.h"
#include "front/build_info.h"
#include "state/character.h"

namespace {

class NameEntryTest : public CreationTest {
 protected:
  void SetUp() override {
    CreationTest::SetUp();
    className = "Paladin";
    bodyType = "Thin";
    characterName = "Unnamed";
    nameEntryError = "";
    debugMode = 0;
  }
  const std::string kLengthError = "(Must be between 2 and 10 letters)";
};

TEST_F(NameEntryTest, NameRules) {
  struct Case {
    std::string name;
    double debug;
    bool accepted;
  };
  // Length counts characters: two and ten pass, one and eleven fail. "Dead" is rejected only in
  // that exact case, so "dead" and "Deadly" pass.
  const Case cases[] = {
      {"Al", 0, true},
      {"Abcdefghij", 0, true},
      {"Abcdefghijk", 0, false},
      {"B", 0, false},
      {"A", 0, false},
      {"", 0, false},
      {"Unnamed", 0, true},
      {"123", 0, true},
      {"x-ray_9!", 0, true},
      {"Dead", 0, false},
      {"dead", 0, true},
      {"Deadly", 0, true},
      {"Bob/Al", 0, false},
      {"C:drive", 0, false},
      {"back\\up", 0, false},
      {"why?", 0, false},
      {"st*r", 0, false},
      {"\"quo\"", 0, false},
      {"<tag>", 0, false},
      {"pi|pe", 0, false},
      {"esc\x1b", 0, false},
      {"caf\xc3\xa9", 0, false},
      {"tab\tx", 0, false},
      // The developer switch lifts the length rule, never the file-name one.
      {"a", 1, true},
      {"x", 1, true},
      {"Abcdefghijk", 1, true},
      {std::string(30, 'w'), 1, true},
      {"Dead", 1, false},
      {"a/b", 1, false},
  };
  for (const Case& c : cases) {
    debugMode = c.debug;
    EXPECT_EQ(characterNameError(c.name).empty(), c.accepted)
        << "'" << c.name << "' debug " << c.debug;
  }
  debugMode = 0;
  EXPECT_EQ(characterNameError("B"), kLengthError);
  EXPECT_EQ(characterNameError("Abcdefghijk"), kLengthError);
}

TEST_F(NameEntryTest, ScreenRowsAndAcceptedName) {
  runUntilWaiting(enterCharacterName);
  EXPECT_EQ(row(0), frame());
  EXPECT_EQ(row(13), frame());
  EXPECT_EQ(row(14), "");
  EXPECT_EQ(row(21), frame());
  EXPECT_EQ(row(22), "  Character Name?");
  EXPECT_EQ(row(23), frame());
  EXPECT_EQ(row(24), ">");
  EXPECT_EQ(terminal.row, 24);

  // Only the first word is kept, and an accepted name plays no sound.
  keys("   Mira  the Bold\n");
  enterCharacterName();
  EXPECT_EQ(characterName, "Mira");
  EXPECT_TRUE(audioLog().empty());
}

TEST_F(NameEntryTest, EmptyFirstLineKeepsUnnamed) {
  keys("   \n");
  enterCharacterName();
  EXPECT_EQ(characterName, "Unnamed");
}

TEST_F(NameEntryTest, RejectedNameShowsTheErrorUntilAGoodOne) {
  keys("Abcdefghijk\n\n");
  runUntilWaiting(enterCharacterName);
  // A rejected name leaves characterName empty, and the prompt repeats with the grey error
  // starting at column 18.
  EXPECT_EQ(characterName, "");
  EXPECT_EQ(row(22), "  Character Name? " + kLengthError);
  EXPECT_EQ(colourAt(18, 22), 7);
  // "A" is too short and "Dead" is reserved, so "Good" is the first name accepted. The last error
  // message stays stored after the accepted name.
  keys("A\nDead\nGood\n");
  enterCharacterName();
  EXPECT_EQ(characterName, "Good");
  EXPECT_EQ(nameEntryError, "(That name marks an empty slot)");  // kept until the slot screen
}

TEST_F(NameEntryTest, EveryErrorFitsThePromptRow) {
  // One name per rule: too long, reserved and a file-name character. Each message must fit on the
  // prompt row.
  for (const char* name : {"Abcdefghijk", "Dead", "a/b"}) {
    runConsoleCommand("CLS");
    nameEntryError = characterNameError(name);
    keys("");
    runUntilWaiting(enterCharacterName);
    expectRowsWithin79();
  }
}

TEST_F(NameEntryTest, BackWordOnlyLowerCaseAAndNotInDebug) {
  keys("a\n");
  EXPECT_THROW(enterCharacterName(), BackToSlotSelect);
  debugMode = 1;
  keys("a\n");
  // In debug mode "a" is not a back key but a valid one-letter name.
  enterCharacterName();
  EXPECT_EQ(characterName, "a");
}

TEST_F(NameEntryTest, OverwritePrompt) {
  runUntilWaiting(confirmOverwrite);
  for (int y = 0; y < 21; ++y) EXPECT_EQ(row(y), "") << y;
  EXPECT_EQ(row(21), frame());
  EXPECT_EQ(row(22), "  Overwrite previous character?   [1] Yes  [A] No");
  EXPECT_EQ(colourAt(35, 22), 10);
  EXPECT_EQ(row(23), frame());
  EXPECT_EQ(row(24), ">");

  // "11", "yes", "Y" and an empty line are each rejected, so only the final "1" confirms. The
  // prompt plays no sound.
  keys("11\nyes\nY\n\n1\n");
  confirmOverwrite();
  EXPECT_TRUE(audioLog().empty());
  for (const char* word : {"a", "A"}) {
    keys(std::string(word) + "\n");
    EXPECT_THROW(confirmOverwrite(), BackToSlotSelect) << word;
  }
}

}  // namespace
