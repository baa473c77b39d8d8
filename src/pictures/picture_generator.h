#pragma once
#include <cstdint>
#include <string>
// Interim until the picture generators land.
struct PictureGenerator {
  void drawTitleSkyline(std::string mode);
  // One of six ten-row outdoor pictures; style 2 carries the green "[X]" of a waiting event.
  // Records the style and variant it drew.
  void drawScenery(std::int32_t variant, std::int32_t style, std::int32_t lean);

  std::int32_t sceneryStyle = 0;
  std::int32_t sceneryVariant = 0;
};
extern PictureGenerator pictureGenerator;
