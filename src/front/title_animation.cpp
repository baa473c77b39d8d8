#include "front/title_animation.h"

#include <array>
#include <string>
#include <string_view>

#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/settings.h"

namespace {

// "Orvandel" run straight into "RPG"; the last two rows are kept for descenders.
constexpr int kTitleArtRows = 8;
constexpr std::array<std::string_view, kTitleArtRows> kTitleArt = {
    R"(       ___                                _        _  ____   ____    ____)",
    R"(      / _ \                              | |      | ||  _ \ |  _ \  / ___|)",
    R"(     | | | | _ _ __  __  __ _  _ __    __| |  ___ | || |_| || |_| || |  _)",
    R"(     | | | || '_|\ \/ / / _` || '_ \  / _` | / _ \| ||    / |  __/ | | | |)",
    R"(     | |_| || |   \  / | |_| || | | || |_| ||  __/| || |\ \ | |    | |_| |)",
    R"(      \___/ |_|    \/   \__,_||_| |_| \__,_| \___||_||_| \_\|_|     \____|)",
    R"(     )",
    R"(     )",
};

constexpr int kRowsPerFrame = 24;
// The edition line is typed into the last art row from the 60th column.
constexpr std::size_t kEditionColumn = 59;
constexpr std::string_view kEditionWord = "Korvane";
constexpr std::string_view kEditionSecondWord = "Edition";
constexpr int kTypingWaitMs = 50;

// The frames that open the frame lines: blank rows above (and the same below),
// whether the frame lines show, and the art rows between them.
struct OpeningFrame {
  int blankAround;
  bool framed;
  int firstArtRow;
  int lastArtRow;
  int waitMs;
};

constexpr OpeningFrame kOpeningFrames[] = {
    {12, false, 1, 0, 50}, {11, true, 1, 0, 125}, {10, true, 4, 5, 50},
    {9, true, 3, 6, 50},   {8, true, 2, 7, 50},
};
constexpr int kOpeningFrameCount = 5;
static_assert(std::size(kOpeningFrames) == kOpeningFrameCount);

constexpr bool fillsTheScreen(const OpeningFrame& frame) {
  return 2 * frame.blankAround + (frame.framed ? 2 : 0) + frame.lastArtRow - frame.firstArtRow +
             1 ==
         kRowsPerFrame;
}
static_assert(fillsTheScreen(kOpeningFrames[0]) && fillsTheScreen(kOpeningFrames[1]) &&
              fillsTheScreen(kOpeningFrames[2]) && fillsTheScreen(kOpeningFrames[3]) &&
              fillsTheScreen(kOpeningFrames[4]));

// The whole art frame: 6 + 1 + 1 + 8 + 1 + 1 + 6 rows.
constexpr int kFullFrameBlankAround = 6;
constexpr int kFullFrameWaitMs = 250;
static_assert(2 * kFullFrameBlankAround + 4 + kTitleArtRows == kRowsPerFrame);

void printArtRow(int row) {
  out() << kTitleArt[row - 1] << "\n";
}

// The first 59 columns of the last art row, where the edition line is typed.
std::string lastArtRowLead() {
  std::string lead(kTitleArt[kTitleArtRows - 1].substr(0, kEditionColumn));
  lead.resize(kEditionColumn, ' ');
  return lead;
}

void drawOpeningFrame(const OpeningFrame& frame) {
  runConsoleCommand("CLS");
  printBlankLines(frame.blankAround);
  if (frame.framed) printFrameLine();
  for (int row = frame.firstArtRow; row <= frame.lastArtRow; ++row) printArtRow(row);
  if (frame.framed) printFrameLine();
  printBlankLines(frame.blankAround);
  delay(frame.waitMs);
}

// The full title between the frame lines; `printLastRow` prints art row 8 and its line break.
template <class LastRowPrinter>
void drawFullFrame(int waitMs, LastRowPrinter printLastRow) {
  runConsoleCommand("CLS");
  printBlankLines(kFullFrameBlankAround);
  printFrameLine();
  printBlankLines(1);
  for (int row = 1; row < kTitleArtRows; ++row) printArtRow(row);
  printLastRow();
  printBlankLines(1);
  printFrameLine();
  printBlankLines(kFullFrameBlankAround);
  delay(waitMs);
}

void drawTypingFrame(const std::string& typed) {
  drawFullFrame(kTypingWaitMs, [&] { out() << lastArtRowLead() << typed << "\n"; });
}

}  // namespace

void playTitleAnimation() {
  for (const OpeningFrame& frame : kOpeningFrames) drawOpeningFrame(frame);
  drawFullFrame(kFullFrameWaitMs, [] { out() << lastArtRowLead() << "\n"; });

  const std::string word(kEditionWord);
  drawTypingFrame("_");
  for (std::size_t n = 1; n < word.size(); ++n) drawTypingFrame(word.substr(0, n) + "_");
  drawTypingFrame(word);
  drawTypingFrame(word + "_");
  for (std::size_t n = 1; n < kEditionSecondWord.size(); ++n)
    drawTypingFrame(word + " " + std::string(kEditionSecondWord.substr(0, n)) + "_");

  drawFullFrame(kTypingWaitMs, [&] {
    out() << lastArtRowLead();
    setTextColor(10);
    out() << word << " " << kEditionSecondWord << "    "
          << "\n";
    setTextColor(15);
  });

  runConsoleCommand("pause");
  runConsoleCommand("CLS");
  musicChannel.playMusic("Audio/102_TitleScreen.ogg", true, musicOff);
}
