/*
 * Draws one screen of the intro cinematic from a CinematicFrame: it clears, may start a sound,
 * prints the top frame line, the picture rows, then a caption box in one of three styles, and
 * waits the frame's time. There is no key wait, so a frame table plays straight through at its own
 * timings. swordStrip builds the tall column of lines the legend's scroll moves through.
 */
#include "cinematics/cinematic_frame.h"

#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/settings.h"

void drawCinematicFrame() {
  out() << kFrameLine << "\n";
  out() << "\n";
  out() << kFrameLine << "\n";
}

// Each line is its own print; the screen shows the frame whole at the refresh that opens
// the delay, so no half-drawn frame ever shows.
void drawFrame(const CinematicFrame& frame) {
  runConsoleCommand("CLS");
  if (frame.sound != nullptr) effectChannel.playEffect(frame.sound, soundEffectsOff);
  if (frame.colors == FrameColors::GreyTop) setTextColor(7);
  out() << kFrameLine << "\n";
  if (frame.colors == FrameColors::GreyPicture) setTextColor(7);
  // A null picture still prints kPictureAreaRows empty lines, so the caption box always starts on
  // the same row.
  for (int i = 0; i < kPictureAreaRows; ++i) {
    out() << (frame.picture != nullptr ? frame.picture->at(static_cast<std::size_t>(i)) : "")
          << "\n";
  }
  // Both grey modes are still grey here; only Current leaves the colour as it was found.
  if (frame.colors != FrameColors::Current) setTextColor(15);
  switch (frame.style) {
    case CaptionStyle::EmptyBox:
      drawCinematicFrame();
      break;
    case CaptionStyle::Centred:
      out() << kFrameLine << "\n";
      printCentered(frame.caption);
      out() << kFrameLine << "\n";
      break;
    case CaptionStyle::Literal:
      out() << kFrameLine << "\n";
      out() << frame.caption << "\n";
      out() << kFrameLine << "\n";
      break;
  }
  delay(frame.waitMs);
}

std::vector<std::string> swordStrip(const std::string& caption) {
  // The 24 empty strings come first, so the scroll starts on an empty screen and the sword rises
  // from below.
  std::vector<std::string> strip(24);
  for (const std::string& row : greatSwordRows()) strip.push_back(row);
  strip.emplace_back(79, ' ');
  strip.emplace_back(kFrameLine);
  strip.push_back(caption);
  strip.emplace_back(kFrameLine);
  strip.emplace_back();
  return strip;
}
