/*
 * Prints rectangular placeholder frames with a given number of lines. Each public function picks a
 * height, a label and one of three width settings, then hands them to printFrame, which builds
 * every row from those margins and widths.
 */
#include "pictures/placeholder_frames.h"

#include <string>

#include "pictures/picture_rows.h"

namespace {

struct FrameWidth {
  int leading;
  int inner;
  int trailing;
};

constexpr FrameWidth kWide{10, 59, 5};
constexpr FrameWidth kNarrow{30, 19, 15};
constexpr FrameWidth kMedium{25, 29, 3};

// Prints exactly height rows for heights of 4 or more: the top edge, the label row, height - 4
// blank rows, the PLACEHOLDER row and the bottom edge. With kNarrow each row is 30 + 21 + 15 = 66
// characters wide. The label must fit within inner - 1 columns.
void printFrame(int height, const std::string& label, const FrameWidth& width) {
  const std::string lead(width.leading, ' ');
  const std::string trail(width.trailing, ' ');
  const auto row = [&](const std::string& inside) { pictures::printRow(lead + inside + trail); };
  const std::string edge = "+" + std::string(width.inner, '-') + "+";
  const std::string word = "PLACEHOLDER ";
  row(edge);
  row("| " + label + std::string(width.inner - 1 - label.size(), ' ') + "|");
  for (int line = 3; line <= height - 2; ++line) row("|" + std::string(width.inner, ' ') + "|");
  row("|" + std::string(width.inner - word.size(), ' ') + word + "|");
  row(edge);
}

}  // namespace

void drawPlaceholder7Lines() {
  printFrame(7, "7 Lines", kWide);
}
void drawPlaceholder9Lines() {
  printFrame(9, "9 Lines", kNarrow);
}
void drawPlaceholder10LinesNarrow() {
  printFrame(10, "10 Lines", kNarrow);
}
void drawPlaceholder10LinesWide() {
  printFrame(10, "10 Lines", kWide);
}
void drawPlaceholder12Lines() {
  printFrame(12, "12 Lines", kNarrow);
}
void drawPlaceholder13Lines() {
  printFrame(13, "13 Lines", kNarrow);
}
void drawPlaceholder14Lines() {
  printFrame(14, "14 Lines", kNarrow);
}
void drawPlaceholder15Lines() {
  printFrame(15, "15 Lines", kNarrow);
}
void drawPlaceholder18Lines() {
  printFrame(18, "18 Lines", kNarrow);
}
void drawPlaceholder20Lines() {
  printFrame(20, "20 Lines", kMedium);
}
void drawPlaceholder22Lines() {
  printFrame(22, "22 Lines", kMedium);
}

void drawPlaceholderTall() {
  drawPlaceholder18Lines();
}
void placeholderHookA() {}
void placeholderHookB() {}
double placeholderPassThrough(double value) {
  return value;
}
