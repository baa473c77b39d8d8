#pragma once

#include <cstdint>

// Draws the pictures made from code and remembers the numbers of its last numbered picture,
// so a picture drawn at random can be drawn again the same.
struct PictureGenerator {
  std::int32_t choice1 = 0;
  std::int32_t choice2 = 0;
  std::int32_t choice3 = 0;
  std::int32_t sceneryStyle = 0;
  char genderLetter = 'n';
  std::int32_t sceneryVariant = 0;

  // A 12-row face and shoulders: 'm'/'M' male, 'f'/'F' female, any other letter drawn at
  // random; a choice below 1 is drawn, leaning toward low or high pieces away from 50.
  void drawPortrait(char gender, std::int32_t top, std::int32_t middle, std::int32_t bottom,
                    std::int32_t lean);
  // Three blank rows and a 10-row skyline with a tent whose door is the key cap "[X]".
  void drawSkylineWithXKey();
};

extern PictureGenerator pictureGenerator;
