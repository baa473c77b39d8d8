#pragma once
#include <string>
// Interim until the picture generators land.
struct PictureGenerator {
  void drawTitleSkyline(std::string mode);
};
extern PictureGenerator pictureGenerator;
