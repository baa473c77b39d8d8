#include "town/walking.h"

#include <algorithm>
#include <array>
#include <string>

#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/conversions.h"
#include "state/settings.h"

double footstepsDelay = 0;

namespace {

using Figure = std::array<const char*, 3>;

// Each figure's lines start at the column of its middle line.
constexpr Figure kUpperFoot = {" _ ___", "( |   `\\", " \"`-.__'"};
constexpr Figure kLowerFoot = {" _ .-=+,", "( |    /", " \"'\"\"\"'"};
constexpr int kUpperTop = 8;
constexpr int kLowerTop = 13;
constexpr std::array<int, 4> kUpperColumns = {7, 23, 39, 55};
constexpr std::array<int, 4> kLowerColumns = {14, 31, 48, 64};

void stamp(std::array<std::string, 25>& rows, const Figure& figure, int top, int column) {
  for (int line = 0; line < 3; ++line) {
    std::string& row = rows[top + line];
    const std::string text = figure[line];
    if (row.size() < static_cast<std::size_t>(column) + text.size())
      row.resize(column + text.size(), ' ');
    row.replace(column, text.size(), text);
  }
}

// Holds the frame just printed; every frame but the last then fades the music and clears.
void holdFrame(bool last) {
  delay(toInt32(footstepsDelay));
  if (last) return;
  musicChannel.lowerVolume(9);
  runConsoleCommand("CLS");
}

void finishWalk() {
  stopAndForgetMusic();
  musicChannel.volume = std::clamp(toInt32(musicVolume), 0, 100);
  musicChannel.applyVolume();
}

}  // namespace

void printFootprintFrame(int upperFeet, int lowerFeet) {
  std::array<std::string, 25> rows;
  for (int i = 0; i < std::clamp(upperFeet, 0, 4); ++i)
    stamp(rows, kUpperFoot, kUpperTop, kUpperColumns[i]);
  for (int i = 0; i < std::clamp(lowerFeet, 0, 4); ++i)
    stamp(rows, kLowerFoot, kLowerTop, kLowerColumns[i]);
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  out() << text;
}

void playFootprintOpening() {
  static constexpr std::array<std::array<int, 2>, 4> kFrames = {{{1, 0}, {1, 1}, {2, 1}, {2, 2}}};
  for (const auto& frame : kFrames) {
    printFootprintFrame(frame[0], frame[1]);
    holdFrame(false);
  }
}

void playFootprintFrames() {
  runConsoleCommand("CLS");
  printFootprintFrame(0, 0);
  holdFrame(false);
  playFootprintOpening();
  static constexpr std::array<std::array<int, 2>, 4> kFrames = {{{3, 2}, {3, 3}, {4, 3}, {4, 4}}};
  for (std::size_t i = 0; i < kFrames.size(); ++i) {
    printFootprintFrame(kFrames[i][0], kFrames[i][1]);
    holdFrame(i + 1 == kFrames.size());
  }
  finishWalk();
}

void playFootstepsTransition() {
  footstepsDelay = 70;
  effectChannel.playEffect("GIFootsteps", soundEffectsOff);
  playFootprintFrames();
}
