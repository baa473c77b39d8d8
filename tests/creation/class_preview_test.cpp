/*
 * Checks the class preview. The tests cover the intro screen and its music, the typing hint that
 * appears after a refused word, the words that advance to the perk question, the back keys, and
 * both answers to that question.
 */
#include "creation/class_preview.h"

#include <string>

#include "creation/back_to_slots.h"
#include "creation_test_support.h"
#include "state/character.h"
#include "state/settings.h"

namespace {

class ClassPreviewTest : public CreationTest {
 protected:
  void SetUp() override {
    CreationTest::SetUp();
    className = "Barbarian";
    bodyType = "Medium";
    musicOff = 0;
  }
  const std::string kHint = "Press \"X\" on your keyboard. Press \"Enter\".";
};

TEST_F(ClassPreviewTest, IntroductionWithoutHintThenWithHintAfterAWrongWord) {
  runUntilWaiting(showClassPreview);
  // With music on, the first audio entry loops the creation track at volume 80.
  EXPECT_EQ(audioLog().front(), "music Audio/103_Creation.ogg loop volume 80");
  EXPECT_EQ(row(0), frame());
  EXPECT_EQ(row(1), "");
  // Row 2 stays blank in every cell until a word is refused.
  EXPECT_EQ(terminal.cellRow(2), std::string(80, ' '));
  // The prompt's X sits at column 29 of row 15, in colour 10.
  EXPECT_EQ(terminal.cellRow(15)[29], 'X');
  EXPECT_EQ(colourAt(29, 15), 10);
  EXPECT_EQ(row(16), frame());
  EXPECT_EQ(row(18), "  You are a Barbarian, and enjoy copious amounts of STRENGTH and VITALITY!");
  EXPECT_EQ(row(23), frame());
  EXPECT_EQ(row(24), ">");

  // "q" is refused, which puts the hint on row 2 from column 19 in colour 12.
  keys("q\n");
  runUntilWaiting(showClassPreview);
  EXPECT_EQ(row(2), std::string(19, ' ') + kHint);
  EXPECT_EQ(colourAt(19, 2), 12);
  // The hint stays through an empty line.
  keys("q\n\n");
  runUntilWaiting(showClassPreview);
  EXPECT_EQ(row(2), std::string(19, ' ') + kHint);
  EXPECT_EQ(row(24), ">");
}

TEST_F(ClassPreviewTest, AcceptedWordsLeadToThePerkQuestionWithoutSound) {
  // These words all advance to the perk question, and none of them plays a selection sound.
  for (const char* word : {"X", "x", "Z", "z", "C", "c", "123", "1", "x 2"}) {
    SCOPED_TRACE(word);
    audioLog().clear();
    keys(std::string(word) + "\n");
    runUntilWaiting(showClassPreview);
    EXPECT_EQ(row(0), frame());
    EXPECT_EQ(row(13), frame());
    EXPECT_EQ(row(15), "  The more pain I'm in, the bigger my muscles get.");
    EXPECT_EQ(row(21), frame());
    EXPECT_EQ(row(22), "  View Detailed Perks?   [1] Yes  [2] No");
    // The cell row holds one blank after "No" within its first 41 cells.
    EXPECT_EQ(terminal.cellRow(22).substr(0, 41), "  View Detailed Perks?   [1] Yes  [2] No ");
    EXPECT_EQ(colourAt(26, 22), 10);
    EXPECT_EQ(row(23), frame());
    EXPECT_EQ(row(24), ">");
    EXPECT_EQ(selectionSounds(), 0);
  }
}

TEST_F(ClassPreviewTest, BackKeysOnlyOnTheIntroduction) {
  for (const char* word : {"a", "A"}) {
    keys(std::string(word) + "\n");
    EXPECT_THROW(showClassPreview(), BackToSlotSelect) << word;
  }
  // On the perk question "A" only redraws, and "a" returns silently without a clear.
  keys("x\nA\n");
  runUntilWaiting(showClassPreview);
  EXPECT_EQ(row(22), "  View Detailed Perks?   [1] Yes  [2] No");
  audioLog().clear();
  keys("x\nA\na\n");
  showClassPreview();
  EXPECT_EQ(selectionSounds(), 0);
  EXPECT_EQ(row(22), "  View Detailed Perks?   [1] Yes  [2] No");
}

TEST_F(ClassPreviewTest, AnswersOfThePerkQuestion) {
  audioLog().clear();
  // Answering "2" plays exactly one sound.
  keys("x\n2\n");
  showClassPreview();
  EXPECT_EQ(selectionSounds(), 1);

  // "1" shows the Wizard's two perk screens, then returns with a clear screen.
  className = "Wizard";
  audioLog().clear();
  // The first "1" passes the intro and the second answers Yes, leaving the first Wizard perk
  // screen waiting.
  keys("1\n1\n");
  runUntilWaiting(showClassPreview);
  EXPECT_EQ(selectionSounds(), 1);
  EXPECT_EQ(row(8), "  Nothing restores my focus like a nicely toasted or frozen enemy.");
  // Two further keys pass both perk screens, and the preview returns with every row cleared.
  keys("1\n1\nab");
  showClassPreview();
  for (int y = 0; y < 25; ++y) EXPECT_EQ(row(y), "");
}

TEST_F(ClassPreviewTest, UnknownClassShowsNoTextAndNoPage) {
  // An unknown class prints no blurb, and Yes opens no page, so row 0 stays blank.
  className = "Nobody";
  keys("x\n1\n");
  showClassPreview();  // no page, so no key wait after the answer
  EXPECT_EQ(row(0), "");
}

}  // namespace
