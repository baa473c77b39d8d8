#include "front/studio_splash.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "pictures/raw_hide.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace {

// The studio's name, one block of box letters per word, and its web address around it.
constexpr int kLetterRows = 7;
constexpr std::array<std::string_view, 3> kStudioWords = {"STILL", "HOUND", "WORKS"};
constexpr std::string_view kHostPrefix = "www.";
constexpr std::string_view kDomainSuffix = ".net";

struct BoxLetter {
  char letter;
  std::array<std::string_view, kLetterRows> rows;
};

// Letter widths are chosen so the three words come out 34, 35 and 36 columns wide.
constexpr BoxLetter kBoxLetters[] = {
    {'S',
     {R"( _____ )", R"(|     |)", R"(|  ___|)", R"(| (___ )", R"(|___  |)", R"( ___) |)",
      R"(|_____|)"}},
    {'T',
     {R"( _____ )", R"(|     |)", R"(|_   _|)", R"(  | |  )", R"(  | |  )", R"(  | |  )",
      R"(  |_|  )"}},
    {'I', {R"( __ )", R"(|  |)", R"(|  |)", R"(|  |)", R"(|  |)", R"(|  |)", R"(|__|)"}},
    {'L',
     {R"( __     )", R"(|  |    )", R"(|  |    )", R"(|  |    )", R"(|  |___ )", R"(|      |)",
      R"(|______|)"}},
    {'H',
     {R"( _   _ )", R"(| | | |)", R"(| |_| |)", R"(|  _  |)", R"(| | | |)", R"(| | | |)",
      R"(|_| |_|)"}},
    {'O',
     {R"( _____ )", R"(|     |)", R"(|  _  |)", R"(| | | |)", R"(| |_| |)", R"(|     |)",
      R"(|_____|)"}},
    {'U',
     {R"( _   _ )", R"(| | | |)", R"(| | | |)", R"(| | | |)", R"(| |_| |)", R"(|     |)",
      R"(|_____|)"}},
    {'N',
     {R"( _   _ )", R"(| \ | |)", R"(|  \| |)", R"(|     |)", R"(| |\  |)", R"(| | \ |)",
      R"(|_| |_|)"}},
    {'D',
     {R"( ____  )", R"(|    '.)", R"(|  _  |)", R"(| | | |)", R"(| |_| |)", R"(|     |)",
      R"(|_____|)"}},
    {'W',
     {R"( _    _ )", R"(| |  | |)", R"(| |  | |)", R"(| |  | |)", R"(| |/\| |)", R"(|      |)",
      R"(|______|)"}},
    {'R',
     {R"( _____ )", R"(|     |)", R"(|  _  |)", R"(| |_| |)", R"(|    / )", R"(| |\ \ )",
      R"(|_| |_|)"}},
    {'K',
     {R"( _   _ )", R"(| | / /)", R"(| |/ / )", R"(|   (  )", R"(| |\ \ )", R"(| | \ \)",
      R"(|_| |_|)"}},
};
static_assert(std::size(kBoxLetters) == 12);

constexpr int kBlockColumn = 22;  // every block row starts with this many blanks
constexpr int kNameRows = kLetterRows * static_cast<int>(kStudioWords.size());  // screen rows 1-21
constexpr int kFrameRows = 24;
constexpr int kHostPrefixColumn = 17;

const BoxLetter& boxLetter(char letter) {
  return *std::find_if(std::begin(kBoxLetters), std::end(kBoxLetters),
                       [letter](const BoxLetter& box) { return box.letter == letter; });
}

// One row of a word's block, as wide as the block's widest row.
std::string blockRow(std::string_view word, int row) {
  std::string text;
  for (char letter : word) text += boxLetter(letter).rows[row];
  return text;
}

// Screen row 1 + i of the name (i from 0 to 20), with the block's leading blanks.
std::string nameRow(int i) {
  return std::string(kBlockColumn, ' ') + blockRow(kStudioWords[i / kLetterRows], i % kLetterRows);
}

// A splash frame shows the first `nameRowsShown` rows of the name, and perhaps the
// prompt mark on the last row of the word about to appear.
struct SplashFrame {
  int nameRowsShown;
  int promptRow;  // screen row of the ">", 0 for none
  int waitMs;
};

constexpr SplashFrame kSplashFrames[] = {
    {0, 0, 75},  {0, 7, 75},  {0, 0, 75},  {0, 7, 75},  {0, 0, 75},  {7, 0, 75},
    {7, 14, 75}, {7, 0, 75},  {7, 14, 75}, {7, 0, 75},  {14, 0, 75}, {15, 0, 25},
    {16, 0, 25}, {17, 0, 25}, {18, 0, 25}, {19, 0, 25}, {20, 0, 25}, {21, 0, 50},
    {14, 0, 50}, {21, 0, 50}, {14, 0, 50}, {21, 0, 50},
};
static_assert(std::size(kSplashFrames) == 22);  // the final frame with the address follows
constexpr int kFinalFrameWaitMs = 75;

std::array<std::string, kFrameRows> nameFrame(const SplashFrame& frame) {
  std::array<std::string, kFrameRows> rows;
  for (int i = 0; i < frame.nameRowsShown; ++i) rows[1 + i] = nameRow(i);
  if (frame.promptRow != 0) rows[frame.promptRow] = std::string(kBlockColumn - 1, ' ') + ">";
  return rows;
}

// All three words with the host prefix before word 1's second row and the domain
// suffix after word 3's last row.
std::array<std::string, kFrameRows> finalFrame() {
  auto rows = nameFrame({kNameRows, 0, 0});
  rows[2].replace(kHostPrefixColumn, kHostPrefix.size() + 1, std::string(kHostPrefix) + " ");
  rows[kNameRows] += " " + std::string(kDomainSuffix);
  return rows;
}

void printRows(const std::array<std::string, kFrameRows>& rows) {
  for (const std::string& row : rows) out() << row << "\n";
}

void showFrame(const std::array<std::string, kFrameRows>& rows, int waitMs) {
  runConsoleCommand("CLS");
  printRows(rows);
  delay(waitMs);
}

constexpr int kBlankLineWidth = 79;

}  // namespace

void playStudioSplash() {
  for (const SplashFrame& frame : kSplashFrames) showFrame(nameFrame(frame), frame.waitMs);
  showFrame(finalFrame(), kFinalFrameWaitMs);
  pauseForKey();
  runConsoleCommand("CLS");
}

void drawStudioLogo() {
  printRows(finalFrame());
}

void drawCreditsHide() {
  setTextColor(15);
  const std::string blankLine(kBlankLineWidth, ' ');
  out() << blankLine << "\n";
  out() << blankLine << "\n";
  printRawHideRows();
  out() << blankLine << "\n";
  setTextColor(15);
}
