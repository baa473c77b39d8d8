#pragma once

#include <string>
#include <vector>

#include "pictures/cinematic_pictures.h"

// One screen of the intro cinematic: a clear, the top frame line, the 20-row picture area,
// the caption box on rows 21 to 23, then one timed wait. Row 24 stays empty.
enum class FrameColors {
  Current,      // everything in the colour left in force
  GreyPicture,  // grey after the top frame line, white again before the caption box
  GreyTop,      // grey from the top frame line on, white again before the caption box
};
enum class CaptionStyle {
  Literal,   // the caption line as written: two blanks, then the text
  Centred,   // centred on the 80 columns
  EmptyBox,  // an empty caption box drawn by drawCinematicFrame
};

struct CinematicFrame {
  const PictureArea* picture;  // nullptr: 20 empty lines
  std::string caption;
  CaptionStyle style;
  FrameColors colors;
  int waitMs;
  const char* sound;         // a general-bank effect played right after the clear, or nullptr
  bool swordScroll = false;  // the legend's rising sword in place of a still frame
};

void drawFrame(const CinematicFrame& frame);
// Frame line, an empty caption row, frame line, at the cursor in the current colour.
void drawCinematicFrame();

// The cinematic's parts as frame tables, in playing order.
const std::vector<CinematicFrame>& introOpeningFrames();
const std::vector<CinematicFrame>& swordLegendFrames();
const std::vector<CinematicFrame>& introClosingFrames();

// The legend's scroll: 24 empty lines, the sword, a blank, the caption box, an empty line.
std::vector<std::string> swordStrip(const std::string& caption);
inline constexpr int kSwordScrollSteps = 71;
inline constexpr int kSwordScrollStepMs = 50;
inline constexpr int kSwordScrollHoldMs = 6000;
inline constexpr int kIntroPrefaceMs = 1500;
