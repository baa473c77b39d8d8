/*
 * Draws one of four 16-row text pictures of an artifact, chosen by how many pieces are held, with
 * a newline after each row. Pictures one and two share their upper rows and differ below. Pictures
 * three and four begin further down the same frame and fill every row. Only the four-piece picture
 * changes colour, to 10, and it restores 15 afterwards.
 */
#include "loot/artifact_pictures.h"

#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace {
// clang-format off
constexpr const char* kArtifactOne[16] = {
    "                          o-.                          .-o",
    "                             '-.                    .-'",
    "                                '-.              .-'",
    "                                   '-.        .-'",
    "                                      '-.  .-'",
    "                                        [==]",
    "                                         ||",
    "                                         /",
    "                                        /#",
    "                                       /##",
    "                                      /###",
    "                                     /####",
    "                                    /#####",
    "                                   /######",
    "",
    "",
};
// Matches kArtifactOne in its first seven rows. The lower rows add a right half drawn with % and
// closed by a backslash. The last two rows are blank in both pictures, which keeps the height at
// 16.
constexpr const char* kArtifactTwo[16] = {
    "                          o-.                          .-o",
    "                             '-.                    .-'",
    "                                '-.              .-'",
    "                                   '-.        .-'",
    "                                      '-.  .-'",
    "                                        [==]",
    "                                         ||",
    "                                         /\\",
    "                                        /#%\\",
    "                                       /##%%\\",
    "                                      /###%%%\\",
    "                                     /####%%%%\\",
    "                                    /#####%%%%%\\",
    "                                   /######%%%%%%\\",
    "",
    "",
};
// Starts from kArtifactOne's third row and uses all 16 rows with no blank padding.
constexpr const char* kArtifactThree[16] = {
    "                                '-.              .-'",
    "                                   '-.        .-'",
    "                                      '-.  .-'",
    "                                        [==]",
    "                                         ||",
    "                                         /\\",
    "                                      /###%%%\\",
    "                                  /#######%%%%%%\\",
    "                              /###########%%%%%%%%%\\",
    "                          /###############%%%%%%%%%%%%\\",
    "                                          @@@@@@@@@@@@@/",
    "                                          @@@@@@@@@@/",
    "                                          @@@@@@@/",
    "                                          @@@@/",
    "                                          @@/",
    "                                          /",
};
// Matches kArtifactThree down to its tenth row. The lower rows add a left part in & before the @
// part.
constexpr const char* kArtifactFour[16] = {
    "                                '-.              .-'",
    "                                   '-.        .-'",
    "                                      '-.  .-'",
    "                                        [==]",
    "                                         ||",
    "                                         /\\",
    "                                      /###%%%\\",
    "                                  /#######%%%%%%\\",
    "                              /###########%%%%%%%%%\\",
    "                          /###############%%%%%%%%%%%%\\",
    "                           \\&&&&&&&&&&&&&&@@@@@@@@@@@@@/",
    "                              \\&&&&&&&&&&&@@@@@@@@@@/",
    "                                 \\&&&&&&&&@@@@@@@/",
    "                                    \\&&&&&@@@@/",
    "                                       \\&&@@/",
    "                                          /",
};
// clang-format on

void printRows(const char* const (&rows)[16]) {
  // The array is taken by reference, so its length of 16 is checked at compile time. An empty row
  // prints a bare newline.
  for (const char* row : rows) out() << row << "\n";
}
}  // namespace

void drawArtifactOnePiece() {
  printRows(kArtifactOne);
}

void drawArtifactTwoPieces() {
  printRows(kArtifactTwo);
}

void drawArtifactThreePieces() {
  printRows(kArtifactThree);
}

void drawArtifactFourPieces() {
  // Colour 15 is set again after the rows, so text printed afterwards is not green.
  setTextColor(10);
  printRows(kArtifactFour);
  setTextColor(15);
}

void drawArtifactForCount(double pieces) {
  // The count is compared exactly. A fraction such as 1.5 or any count below 1 draws nothing,
  // while 4 and above all draw the four-piece picture.
  if (pieces == 1) {
    drawArtifactOnePiece();
  } else if (pieces == 2) {
    drawArtifactTwoPieces();
  } else if (pieces == 3) {
    drawArtifactThreePieces();
  } else if (pieces >= 4) {
    drawArtifactFourPieces();
  }
}
