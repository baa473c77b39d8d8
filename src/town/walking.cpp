/*
 * Draws the footprint walking animations between screens. Each frame builds a 25-row text screen,
 * places feet at fixed rows and columns from a Walk, and prints it. frameStep then shows the
 * frame, waits footstepsDelay milliseconds and lowers the music before clearing, and the last
 * frame stops the music and restores its volume. Each transition sets the delay and its sound
 * before playing frames.
 */
#include "town/walking.h"

#include <string>
#include <vector>

#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/settings.h"

// The wait after each frame in milliseconds, set by each transition before its frames play.
double footstepsDelay = 0;

namespace {

struct Foot {
  const char* lines[3];
  int offsets[3];  // each line's first column relative to the foot's column
};

// The column of a foot is the column of its middle line.
const Foot kRightUpper = {{"_ ___", "( |   `\\", "\"`-.__'"}, {1, 0, 1}};
const Foot kRightLower = {{"_ .-=+,", "( |    /", "\"'\"\"\"'"}, {1, 0, 1}};
const Foot kLeftUpper = {{"___ _", "/'   | )", "'__.-'\""}, {2, 0, 0}};
const Foot kLeftLower = {{",+=-. _", "\\    | )", "`\"\"\"`\""}, {0, 0, 1}};

// Four upper and four lower feet: upperColumns[i] and lowerColumns[i] place the i-th of each, at
// rows upperRow and lowerRow.
struct Walk {
  const Foot& upper;
  const Foot& lower;
  int upperRow;
  int lowerRow;
  int upperColumns[4];
  int lowerColumns[4];
};

const Walk kWalkIn = {kRightUpper, kRightLower, 8, 13, {7, 23, 39, 55}, {14, 31, 48, 64}};
const Walk kWalkOut = {kLeftUpper, kLeftLower, 7, 13, {64, 48, 32, 16}, {58, 41, 24, 7}};

void place(std::vector<std::string>& screen, const Foot& foot, int row, int column) {
  for (int i = 0; i < 3; ++i) {
    std::string& line = screen[row + i];
    const int start = column + foot.offsets[i];
    const std::string text = foot.lines[i];
    // Lines start empty, so a line is padded with spaces up to the foot's end before the replace.
    if (static_cast<int>(line.size()) < start + static_cast<int>(text.size())) {
      line.resize(start + text.size(), ' ');
    }
    line.replace(start, text.size(), text);
  }
}

void printFeet(const Walk& walk, int uppers, int lowers) {
  std::vector<std::string> screen(25);
  for (int i = 0; i < uppers && i < 4; ++i) {
    place(screen, walk.upper, walk.upperRow, walk.upperColumns[i]);
  }
  for (int i = 0; i < lowers && i < 4; ++i) {
    place(screen, walk.lower, walk.lowerRow, walk.lowerColumns[i]);
  }
  for (const std::string& line : screen) out() << line << "\n";
}

// Frame k (0..8): the empty screen, then one foot more per frame, upper and lower in turn.
void printFrame(const Walk& walk, int frame) {
  // Frame 0 shows no feet, frame 1 one upper foot, frame 2 one of each, and frame 8 all four of
  // each.
  printFeet(walk, (frame + 1) / 2, frame / 2);
}

// After each frame: show it and wait; between frames fade the music and clear.
void frameStep(bool last) {
  terminal.refresh();
  delay(static_cast<int>(footstepsDelay));
  if (!last) {
    // Each frame that is not the last lowers the music by 9, so it fades out over the walk.
    musicChannel.lowerVolume(9);
    runConsoleCommand("CLS");
    return;
  }
  stopAndForgetMusic();
  musicChannel.volume = channelVolume(musicVolume);
  musicChannel.applyVolume();
}

void playWalk(const Walk& walk, int firstFrame) {
  for (int frame = firstFrame; frame < 9; ++frame) {
    printFrame(walk, frame);
    frameStep(frame == 8);
  }
}

}  // namespace

void printFootprintFrame(int upperFeet, int lowerFeet) {
  printFeet(kWalkIn, upperFeet, lowerFeet);
}

void playFootprintOpening() {
  // Frames 1 to 4; followed by playWalk from frame 5, this continues a walk whose frame 0 is
  // already drawn.
  for (int frame = 1; frame <= 4; ++frame) {
    printFrame(kWalkIn, frame);
    frameStep(false);
  }
}

void playFootprintFrames() {
  runConsoleCommand("CLS");
  // Frame 0 is drawn and stepped here, then frames 1 to 8, so the music fades eight times before
  // it stops.
  printFrame(kWalkIn, 0);
  frameStep(false);
  playFootprintOpening();
  playWalk(kWalkIn, 5);
}

void playFootstepsTransition() {
  footstepsDelay = 70;
  effectChannel.playEffect("GIFootsteps", soundEffectsOff);
  playFootprintFrames();
}

void playHeavyFootstepsTransition() {
  footstepsDelay = 200;
  effectChannel.playEffect("GIFootstepsHeavy", soundEffectsOff);
  playFootprintFrames();
}

void playLeaveLocationTransition() {
  footstepsDelay = 100;
  effectChannel.playEffect("GIFootsteps", soundEffectsOff);
  runConsoleCommand("CLS");
  playWalk(kWalkOut, 0);
}
