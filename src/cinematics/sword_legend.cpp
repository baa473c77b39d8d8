/*
 * Plays the sword legend, a fixed list of cinematic frames shown in order. drawFrame shows most
 * frames. The one frame flagged swordScroll goes to playSwordScroll, which scrolls a sword strip
 * built from that frame's caption. Runs of frames reuse a caption or extend the previous one, so
 * the text seems to type out over a picture that changes. The list is built once, on first use,
 * and kept for the rest of the run.
 */
#include "cinematics/cinematic_frame.h"
#include "cinematics/intro_cinematic.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"

namespace {

// Shared captions, so that consecutive frames repeat exactly the same text while the picture or
// colours change. kPried begins with kLocate's text, so the sentence seems to continue.
constexpr const char* kLocate = "  She managed to locate the sword--";
constexpr const char* kPried =
    "  She managed to locate the sword--and pried it loose from the hardened stone.";
constexpr const char* kMatron = "  The Matron, she...";

// Each frame gives, in order: picture (nullptr for none), caption, caption style, colours,
// duration in ms and sound cue (nullptr for none). The second frame alone adds a true swordScroll
// flag.
std::vector<CinematicFrame> buildLegend() {
  const PictureArea* book = &markedBookArea();
  const PictureArea* stone = &swordInStoneArea();
  const PictureArea* drawn = &swordDrawnArea();
  const PictureArea* boulder = &emptyBoulderArea();
  using C = FrameColors;
  using S = CaptionStyle;
  // The scroll frame's duration equals the time playSwordScroll spends: steps times step delay,
  // plus the hold. The closing frame's caption is 79 spaces, so the legend ends on a picture with
  // no words.
  std::vector<CinematicFrame> frames = {
      {nullptr, "  Many moons ago, there existed a mystical blade of immense size and power...",
       S::Literal, C::Current, 7000, nullptr},
      {nullptr, "  ...were it ever stolen, it would bring certain doom upon all the living.",
       S::Literal, C::Current, kSwordScrollSteps * kSwordScrollStepMs + kSwordScrollHoldMs, nullptr,
       true},
      {nullptr, kMatron, S::Literal, C::Current, 2000, nullptr},
      {nullptr, std::string(kMatron) + " she wanted to find that sword.", S::Literal, C::Current,
       5000, nullptr},
      {book, "  After years of searching...", S::Literal, C::GreyTop, 2000, "GIFootsteps"},
      {book, "  After years of searching... she had found nothing at all...", S::Literal,
       C::GreyTop, 2000, nullptr},
      {book, "  ...until its hiding place came to light in the lost pages of the Eidolon.",
       S::Literal, C::Current, 5000, nullptr},
      {nullptr, kLocate, S::Literal, C::Current, 1500, nullptr},
      {stone, kLocate, S::Literal, C::GreyPicture, 500, nullptr},
      {stone, kLocate, S::Literal, C::Current, 500, nullptr},
      {stone, kLocate, S::Literal, C::Current, 1000, nullptr},
      {stone, kPried, S::Literal, C::Current, 2000, nullptr},
      {drawn, kPried, S::Literal, C::Current, 1500, "AAtk1b"},
      {drawn, " ...", S::Literal, C::Current, 1000, nullptr},
      {drawn, "  Wielding its great power, the Matron set out to destroy all life.", S::Literal,
       C::Current, 7000, nullptr},
      {boulder, "  .", S::Literal, C::Current, 1000, nullptr},
      {boulder, "  ..", S::Literal, C::Current, 1000, nullptr},
      {boulder, "  ...", S::Literal, C::Current, 1000, nullptr},
      {boulder, std::string(79, ' '), S::Literal, C::Current, 1000, nullptr},
  };
  return frames;
}

// The sword rises one row a step out of the bottom edge until its caption box stands in
// place, then holds.
void playSwordScroll(const CinematicFrame& frame) {
  runConsoleCommand("CLS");
  // The last step reads strip rows kSwordScrollSteps-1 through kSwordScrollSteps+23. The strip
  // must therefore hold at least kSwordScrollSteps+24 rows, or at() throws std::out_of_range; with
  // 10 steps, for example, it needs 34 rows.
  const std::vector<std::string> strip = swordStrip(frame.caption);
  for (int top = 0; top < kSwordScrollSteps; ++top) {
    // Every step clears the screen and redraws a full 25-row window, starting one strip row
    // further down than the step before.
    runConsoleCommand("CLS");
    for (int row = 0; row < 25; ++row)
      out() << strip.at(static_cast<std::size_t>(top + row)) << "\n";
    delay(kSwordScrollStepMs);
  }
  delay(kSwordScrollHoldMs);
}

}  // namespace

// A function-local static: the vector is built on the first call only, and every later call
// returns the same vector.
const std::vector<CinematicFrame>& swordLegendFrames() {
  static const std::vector<CinematicFrame> frames = buildLegend();
  return frames;
}

void playSwordLegend() {
  for (const CinematicFrame& frame : swordLegendFrames()) {
    if (frame.swordScroll)
      playSwordScroll(frame);
    else
      drawFrame(frame);
  }
}
