#pragma once

#include <cstdint>
#include <string>

// Draws the game's ASCII pictures row by row at the cursor. Pictures built from
// numbered pieces leave the numbers they used here, so a caller that let the
// generator choose can draw the very same picture again.
class PictureGenerator {
 public:
  std::int32_t choice1 = 0;
  std::int32_t choice2 = 0;
  std::int32_t choice3 = 0;
  std::int32_t sceneryStyle = 0;
  char genderLetter = 'n';
  std::int32_t sceneryVariant = 0;

  // 12-row face and shoulders. Choices of 1 or more wrap around the piece
  // counts; 0 or less draws a piece, biased by lean (50 is unbiased).
  void drawPortrait(char gender, std::int32_t c1, std::int32_t c2, std::int32_t c3,
                    std::int32_t lean);
  // count single blanks, one print each.
  void printIndent(std::int32_t count);
  // 18 rows for a monster kind word, or the error row for an unknown word.
  void drawMonsterKindPicture(std::string kind);
  // "normal": a blank row and the 10-row skyline; any other word: a blank row and its first 6.
  void drawTitleSkyline(std::string mode);
  // 3 blank rows and the skyline with a tent whose door is the key cap "[X]".
  void drawSkylineWithXKey();
  // One of three 18-row armoured warriors.
  void drawWarriorPicture();
  // 18-row human fighter: build 1 or 2, head and gear 1 to 100; others are drawn.
  void drawHumanFigure(std::int32_t build, std::int32_t head, std::int32_t gear, std::int32_t lean);
  // 18-row skeleton warrior: skull, jaw and gear 1 to 100; others are drawn.
  void drawSkeletonFigure(std::int32_t skull, std::int32_t jaw, std::int32_t gear,
                          std::int32_t lean);
  // 10-row exploration background; style 1 or 2 and variant 1 to 6, others drawn.
  void drawScenery(std::int32_t variant, std::int32_t style, std::int32_t lean);
  // 11-row charm or shield picture; variant 1 to 6 (wrapped), below 1 drawn.
  void drawCharmPicture(std::int32_t variant, std::int32_t lean);
  void drawShieldPicture(std::int32_t variant, std::int32_t lean);
};

// The talk trees' own generator; every other caller uses pictureGenerator.
extern PictureGenerator talkPictureGenerator;
extern PictureGenerator pictureGenerator;

// A piece number 1..n from randomEngine, leaning toward low (lean < 50) or high
// (lean > 50) numbers: one engine step for lean 50, two otherwise.
std::int32_t pickLeanedChoice(std::int32_t n, std::int32_t lean);
// A figure number 1..100 drawn the same way; one step for lean 50, two otherwise.
std::int32_t pickFigurePart(std::int32_t lean);
