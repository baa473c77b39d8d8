/*
 * Tests drawPortrait on the shared pictureGenerator. It covers how given piece numbers wrap by
 * gender, how zero, negative or unknown inputs lead to random draws and in what order, and how
 * lean moves a drawn piece. The draw helper records the twelve printed rows, the row count and the
 * number of values used. expectStored reads back the gender letter and three choices the generator
 * keeps after each call. Redrawing from the stored values is used throughout to show that they
 * fully determine the face.
 */
#include <gtest/gtest.h>

#include "picture_test_support.h"
#include "pictures/face_presets.h"
#include "pictures/picture_generator.h"

namespace {

class PortraitTest : public PictureScreen {
 protected:
  struct Drawn {
    std::vector<std::string> rows;
    int rowsPrinted;
    int steps;
  };
  Drawn draw(char gender, int c1, int c2, int c3, int lean) {
    reset();
    const std::uint32_t before = randomEngine.state;
    pictureGenerator.drawPortrait(gender, c1, c2, c3, lean);
    return {screenRows(12), rowsPrinted(), engine::stepsBetween(before, randomEngine.state)};
  }
  static void expectStored(char gender, int c1, int c2, int c3) {
    EXPECT_EQ(pictureGenerator.genderLetter, gender);
    EXPECT_EQ(pictureGenerator.choice1, c1);
    EXPECT_EQ(pictureGenerator.choice2, c2);
    EXPECT_EQ(pictureGenerator.choice3, c3);
  }
};

TEST_F(PortraitTest, ExplicitChoicesWrapByTheGendersPieceCountsWithoutADraw) {
  struct Case {
    char gender;
    int c1, c2, c3;
    int s1, s2, s3;  // stored
  };
  // Each number is reduced into 1 to the count for its gender. For 'F', 20, 10 and 49 are one past
  // the counts and give 1. For 'm', 22, 30 and 38 are twice the counts and give the counts
  // themselves. Upper-case letters are stored as given.
  const Case cases[] = {
      {'F', 20, 10, 49, 1, 1, 1}, {'f', 19, 9, 48, 19, 9, 48},   {'m', 11, 15, 19, 11, 15, 19},
      {'M', 12, 16, 20, 1, 1, 1}, {'m', 22, 30, 38, 11, 15, 19}, {'f', 8, 7, 18, 8, 7, 18},
  };
  for (const Case& c : cases) {
    // A fixed state means steps == 0 shows that no value was drawn.
    randomEngine.state = 4242;
    const Drawn drawn = draw(c.gender, c.c1, c.c2, c.c3, 0);
    EXPECT_EQ(drawn.steps, 0) << c.gender << c.c1;
    EXPECT_EQ(drawn.rowsPrinted, 12);
    expectStored(c.gender, c.s1, c.s2, c.s3);
    // The wrapped numbers draw the same face as the numbers stored.
    EXPECT_EQ(draw(c.gender, c.s1, c.s2, c.s3, 0).rows, drawn.rows);
  }
}

TEST_F(PortraitTest, RandomFaceDrawsGenderThenEachPieceInOrder) {
  for (std::uint32_t seed = 1; seed < 60; ++seed) {
    randomEngine.seed(seed * 2654435761u);
    const auto values = engine::peek(4);
    const Drawn drawn = draw('x', 0, 0, 0, 50);
    EXPECT_EQ(drawn.steps, 4);
    // The first value's parity picks the gender, odd for male, and the next three values pick
    // pieces by that gender's counts. For example, first value 7 and second value 30 give a man
    // with choice1 = 30 % 11 + 1 = 9.
    const bool male = values[0] % 2 == 1;
    const int counts[3] = {male ? 11 : 19, male ? 15 : 9, male ? 19 : 48};
    expectStored(male ? 'm' : 'f', static_cast<int>(values[1] % counts[0]) + 1,
                 static_cast<int>(values[2] % counts[1]) + 1,
                 static_cast<int>(values[3] % counts[2]) + 1);
    // The stored choices redraw the same face and draw nothing.
    const PictureGenerator stored = pictureGenerator;
    const Drawn again =
        draw(stored.genderLetter, stored.choice1, stored.choice2, stored.choice3, 50);
    EXPECT_EQ(again.rows, drawn.rows);
    EXPECT_EQ(again.steps, 0);
  }
}

TEST_F(PortraitTest, ExplicitChoiceIsReducedByTheGenderFinallyDrawn) {
  // 'x' draws one value for the gender. 1 is odd, so male, and 15 reduces to 15 % 11 = 4. 2 is
  // even, so female, and 15 fits within 19. The choices 3 and 5 fit both genders and stay as
  // given.
  for (const auto& [value, gender, stored] : {std::tuple{1u, 'm', 4}, {2u, 'f', 15}}) {
    engine::makeValue(value);
    const Drawn drawn = draw('x', 15, 3, 5, 50);
    EXPECT_EQ(drawn.steps, 1);
    expectStored(gender, stored, 3, 5);
  }
  // Blank and unknown letters, as the appearance screen may pass, are random too.
  for (const char letter : {' ', 'n', 'X', '\0'}) {
    // The letter alone is varied here, and the stored gender must come out as 'm' or 'f'.
    randomEngine.state = 777;
    draw(letter, 1, 1, 1, 50);
    EXPECT_TRUE(pictureGenerator.genderLetter == 'm' || pictureGenerator.genderLetter == 'f');
  }
}

TEST_F(PortraitTest, NegativeChoicesAreDrawnLikeZero) {
  randomEngine.state = 90210;
  const Drawn withZero = draw('f', 0, 0, 0, 50);
  const PictureGenerator fromZero = pictureGenerator;
  randomEngine.state = 90210;
  // Same state, same stored pieces and same face as with zeros. It takes three steps, one per
  // piece, because 'f' needs no gender draw.
  const Drawn withNegative = draw('f', -1, -20, -999, 50);
  EXPECT_EQ(withNegative.rows, withZero.rows);
  EXPECT_EQ(withNegative.steps, 3);
  expectStored('f', fromZero.choice1, fromZero.choice2, fromZero.choice3);
}

TEST_F(PortraitTest, LeanZeroOnAFemaleTopFollowsTheWorkedFormula) {
  for (std::uint32_t seed = 1; seed < 100; ++seed) {
    randomEngine.seed(seed * 48271);
    const auto values = engine::peek(2);
    // The female top drawn with lean 0 must match the nineteen-piece lean-zero formula. The two
    // given pieces are not drawn, so only two values are used.
    const double p = (values[0] % 19) + 1.0 - (values[1] % 8) - 2.85;
    const Drawn drawn = draw('f', 0, 1, 1, 0);
    EXPECT_EQ(drawn.steps, 2);
    EXPECT_EQ(pictureGenerator.choice1, p < 1 ? 1 : static_cast<int>(p + 0.5));
  }
}

TEST_F(PortraitTest, FemalePiecesThatShareAShapeDrawTheSamePicture) {
  // The two side-swept tops, and the bottoms within a group of eight that share the
  // mouth (and with it the parity), give one picture; the stored numbers still differ.
  const auto sideSwept18 = draw('f', 18, 2, 3, 0).rows;
  EXPECT_EQ(draw('f', 19, 2, 3, 0).rows, sideSwept18);
  EXPECT_EQ(pictureGenerator.choice1, 19);
  // Bottoms 1 and 5 fall in the same group of eight and share parity. Bottom 9 lies in the next
  // group.
  EXPECT_EQ(draw('f', 1, 1, 1, 0).rows, draw('f', 1, 1, 5, 0).rows);
  EXPECT_NE(draw('f', 1, 1, 1, 0).rows, draw('f', 1, 1, 9, 0).rows);  // earrings differ
  EXPECT_NE(draw('f', 4, 1, 1, 0).rows, draw('f', 4, 1, 2, 0).rows);  // parity differs
}

TEST_F(PortraitTest, EveryPieceChangesThePicture) {
  for (int c = 1; c < 11; ++c)
    EXPECT_NE(draw('m', c, 1, 1, 0).rows, draw('m', c + 1, 1, 1, 0).rows);
  for (int c = 1; c < 15; ++c)
    EXPECT_NE(draw('m', 1, c, 1, 0).rows, draw('m', 1, c + 1, 1, 0).rows);
  for (int c = 1; c < 19; ++c)
    EXPECT_NE(draw('m', 1, 1, c, 0).rows, draw('m', 1, 1, c + 1, 0).rows);
  for (int c = 1; c < 9; ++c) EXPECT_NE(draw('f', 1, c, 1, 0).rows, draw('f', 1, c + 1, 1, 0).rows);
  // The female top loop stops at 17, so it compares 17 with 18 but never 18 with 19, which share a
  // picture.
  for (int c = 1; c < 17; ++c)
    EXPECT_NE(draw('f', c, 1, 1, 0).rows, draw('f', c + 1, 1, 1, 0).rows);
}

TEST_F(PortraitTest, PresetsDrawTheirFixedFacesWithoutADraw) {
  struct Case {
    void (*preset)();
    char gender;
    int c1, c2, c3;
  };
  // The two fixed presets are a woman with pieces 8, 7, 18 and a man with 1, 14, 15. Drawing those
  // numbers directly must give the same rows.
  for (const Case& c :
       {Case{drawDianeFace, 'f', 8, 7, 18}, Case{drawStrangerFace, 'm', 1, 14, 15}}) {
    randomEngine.state = 5150;
    reset();
    c.preset();
    const auto first = screenRows(12);
    EXPECT_EQ(rowsPrinted(), 12);
    reset();
    c.preset();
    EXPECT_EQ(screenRows(12), first);
    // The state is unchanged, so the fixed presets used no values.
    EXPECT_EQ(randomEngine.state, 5150u);
    expectStored(c.gender, c.c1, c.c2, c.c3);
    EXPECT_EQ(draw(c.gender, c.c1, c.c2, c.c3, 50).rows, first);
  }
}

TEST_F(PortraitTest, RandomPresetsTakeFourStepsAndStoreADrawnGender) {
  for (void (*preset)() : {drawRandomFaceA, drawRandomFaceB}) {
    for (std::uint32_t seed = 1; seed < 20; ++seed) {
      randomEngine.state = seed * 99991;
      reset();
      preset();
      EXPECT_EQ(rowsPrinted(), 12);
      // Four values: one for the gender and one for each of the three pieces, as for a fully
      // random portrait.
      EXPECT_EQ(engine::stepsBetween(seed * 99991, randomEngine.state), 4);
      EXPECT_TRUE(pictureGenerator.genderLetter == 'm' || pictureGenerator.genderLetter == 'f');
    }
  }
}

// talkPictureGenerator keeps its own fields. Drawing with it leaves pictureGenerator's choices as
// the first call stored them.
TEST_F(PortraitTest, TalkGeneratorKeepsItsOwnChoices) {
  pictureGenerator.drawPortrait('m', 2, 3, 4, 0);
  talkPictureGenerator.drawPortrait('f', 5, 6, 7, 0);
  expectStored('m', 2, 3, 4);
  EXPECT_EQ(talkPictureGenerator.choice1, 5);
  EXPECT_EQ(talkPictureGenerator.genderLetter, 'f');
}

}  // namespace
