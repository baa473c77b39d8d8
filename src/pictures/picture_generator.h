#pragma once

#include <cstdint>
#include <string>

// The picture generator: every drawing method prints at the cursor in the current colour
// and keeps the numbers of the last numbered picture it drew.
class PictureGenerator {
 public:
  // One of the fixed pictures of a kind word ("Slime", ..., "GiantRobot", "Dragon"); an
  // unknown word prints " ERROR 0009, PLEASE REPORT!". Steps randomEngine twice.
  void drawMonsterKindPicture(std::string kind);
  // An 18-row human fighter; a number outside 1..100 is drawn at random.
  void drawHumanFigure(std::int32_t build, std::int32_t head, std::int32_t gear, std::int32_t lean);
  // An 18-row skeleton warrior; a number outside 1..100 is drawn at random.
  void drawSkeletonFigure(std::int32_t skull, std::int32_t jaw, std::int32_t gear,
                          std::int32_t lean);
  void drawTitleSkyline(std::string mode);

  std::int32_t choice1 = 0;
  std::int32_t choice2 = 0;
  std::int32_t choice3 = 0;
  std::int32_t sceneryStyle = 0;
  char genderLetter = 'n';
  std::int32_t sceneryVariant = 0;
};

extern PictureGenerator pictureGenerator;
