#include <string>

#include "cinematics/cinematic_frame.h"
#include "cinematics/intro_cinematic.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "state/settings.h"

namespace {

constexpr const char* kWrong = "  We were wrong.";

std::vector<CinematicFrame> buildOpening() {
  const PictureArea* closed = &closedBookArea();
  const PictureArea* open = &openBookArea();
  using C = FrameColors;
  using S = CaptionStyle;
  std::vector<CinematicFrame> frames = {
      {closed, "", S::Literal, C::GreyPicture, 500, nullptr},
      {closed, "", S::Literal, C::Current, 500, nullptr},
      {closed, "  We believed this book was closed for good.", S::Literal, C::Current, 3000,
       nullptr},
      {closed, "", S::Literal, C::Current, 1000, nullptr},
      {closed, "  We believed the day it opened again would never come.", S::Literal, C::Current,
       3000, nullptr},
      {closed, "", S::Literal, C::Current, 1000, nullptr},
      {closed, kWrong, S::Literal, C::Current, 3000, nullptr},
      {nullptr, kWrong, S::Literal, C::Current, 1000, nullptr},
  };
  // The last line is erased from its end, one letter a frame; a blank goes with its letter.
  std::string caption = kWrong;
  for (int i = 0; i < 11; ++i) {
    caption.pop_back();
    while (caption.back() == ' ') caption.pop_back();
    frames.push_back({nullptr, caption, S::Literal, C::Current, 200, nullptr});
  }
  frames.push_back({nullptr, "", S::Literal, C::Current, 1000, nullptr});
  frames.push_back({open, "", S::Literal, C::GreyPicture, 1000, nullptr});
  // A row of dots grows under the open book, faster once it is long.
  for (int dots : {2, 4, 6, 8})
    frames.push_back({open, std::string(dots, '.'), S::Centred, C::GreyPicture, 1000, nullptr});
  for (int dots : {10, 12, 14, 16, 20, 24, 28, 32, 36})
    frames.push_back({open, std::string(dots, '.'), S::Centred, C::GreyPicture, 500, nullptr});
  return frames;
}

}  // namespace

const std::vector<CinematicFrame>& introOpeningFrames() {
  static const std::vector<CinematicFrame> frames = buildOpening();
  return frames;
}

void playIntroCinematic() {
  stopAndForgetMusic();
  runConsoleCommand("CLS");
  for (int i = 0; i < 24; ++i) out() << "\n";
  delay(kIntroPrefaceMs);
  // The channel has just forgotten its track, so a replay starts the track from its top.
  musicChannel.playMusic("Audio/101_IntroCinematic.ogg", false, musicOff);
  for (const CinematicFrame& frame : introOpeningFrames()) drawFrame(frame);
  playSwordLegend();
  for (const CinematicFrame& frame : introClosingFrames()) drawFrame(frame);
  pauseForKey();
  runConsoleCommand("CLS");
}
