#pragma once

#include <cstdint>

// The picture generator; it keeps the choices of the last picture it drew.
class PictureGenerator {
 public:
  // One of six charm (or shield) pictures at the cursor in the colour in force: a blank
  // line, then ten rows. A variant of 1 or more is taken modulo 6 (0 standing for 6); a
  // variant below 1 is drawn, uniformly with a lean of 50. The variant drawn goes into
  // choice1.
  void drawCharmPicture(std::int32_t variant, std::int32_t lean);
  void drawShieldPicture(std::int32_t variant, std::int32_t lean);

  std::int32_t choice1 = 0;
};

extern PictureGenerator pictureGenerator;
