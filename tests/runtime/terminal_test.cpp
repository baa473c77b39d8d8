/*
 * Tests the text terminal that the game draws on, an 80 by 25 grid of cells. `out()` returns a
 * print stream that is drawn when it ends. The tests cover cursor moves, clipping, colours, number
 * format, the `pause` and `spause` commands, line input with echo, screenshot numbering, and
 * redrawing the window only on change. `HeadlessTest` supplies the terminal, a scripted device and
 * `keys()`.
 */
#include "runtime/terminal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iomanip>

#include "runtime/jumps.h"
#include "runtime/print_stream.h"
#include "support/headless.h"

namespace {

using TerminalTest = HeadlessTest;

// A newline goes back to the column where the stream began: `"i\njk"` starts at column 3, so `jk`
// lands at columns 3 and 4 and the cursor ends at column 2.
TEST_F(TerminalTest, CursorFollowsTheWorkedExamples) {
  terminal.row = 3;
  terminal.column = 0;
  out() << "abcde\n";
  EXPECT_EQ(terminal.row, 4);
  EXPECT_EQ(terminal.column, 0);
  out() << "fgh";
  EXPECT_EQ(terminal.column, 3);
  out() << "i\njk";
  EXPECT_EQ(row(4), "fghi");
  EXPECT_EQ(row(5), "   jk");  // later lines start where the text began
  EXPECT_EQ(terminal.row, 5);
  EXPECT_EQ(terminal.column, 2);
}

// From column 75 only five characters fit (columns 75 to 79), but the column still counts all ten
// and reaches 85. The next stream begins past the edge; its second line is counted from column 0,
// so the cursor ends at 3.
TEST_F(TerminalTest, TextPastTheRightEdgeIsClippedNotWrapped) {
  terminal.column = 75;
  out() << "0123456789";
  EXPECT_EQ(row(0), std::string(75, ' ') + "01234");
  EXPECT_EQ(terminal.column, 85);
  out() << "\nxyz";  // starts beyond column 79: nothing drawn, cursor still moves
  EXPECT_EQ(row(1), "");
  EXPECT_EQ(terminal.row, 1);
  EXPECT_EQ(terminal.column, 3);
}

TEST_F(TerminalTest, TextBelowTheLastRowIsDroppedUntilAClear) {
  // Rows are 0 to 24, so 25 newlines put the cursor one row below the grid, where it stays until
  // CLS.
  for (int i = 0; i < 25; ++i) out() << "\n";
  EXPECT_EQ(terminal.row, 25);
  out() << "lost\nlost";
  EXPECT_EQ(terminal.row, 25);
  EXPECT_EQ(terminal.column, 0);
  runConsoleCommand("CLS");
  EXPECT_EQ(terminal.row, 0);
  out() << "back";
  EXPECT_EQ(row(0), "back");
}

// An empty stream moves nothing. Each stream is drawn in one colour, and here 12 gives red and 10
// gives green.
TEST_F(TerminalTest, EmptyStreamDrawsNothingAndStreamsJoinOnOneRow) {
  out() << "";
  EXPECT_EQ(terminal.column, 0);
  setTextColor(12);
  out() << "red";
  setTextColor(10);
  out() << "green";
  EXPECT_EQ(row(0), "redgreen");
  EXPECT_EQ(terminal.cell(0, 0).fg.r, 255);  // red
  EXPECT_EQ(terminal.cell(3, 0).fg.r, 0);    // green
  EXPECT_GT(terminal.cell(3, 0).fg.g, 200);
}

TEST_F(TerminalTest, StreamTakesTheColourCurrentWhenItEnds) {
  {
    PrintStream stream(&terminal, -1, -1);
    stream << "late";
    // The colour is changed after the text was added but before the stream ends, and the text is
    // drawn in that later colour.
    setTextColor(14);
  }
  const auto fg = terminal.cell(0, 0).fg;
  EXPECT_EQ(fg.r, 255);
  EXPECT_EQ(fg.g, 255);
  EXPECT_EQ(fg.b, 0);  // yellow
}

TEST_F(TerminalTest, ColourTableAliasesAndOutOfRangeNumbers) {
  // Colour 10 is set first, so a number that is ignored leaves the text green. 18 acts like 13 and
  // 8 like 7, while 0 and 23 change nothing; 22 gives a white background and 15 a black one.
  auto colourOf = [&](int n) {
    runConsoleCommand("CLS");
    setTextColor(10);
    setTextColor(n);
    out() << "x";
    const auto tile = terminal.cell(0, 0);
    return std::make_tuple(tile.fg.r, tile.fg.g, tile.fg.b, tile.bg.r);
  };
  EXPECT_EQ(colourOf(18), colourOf(13));
  EXPECT_EQ(colourOf(8), colourOf(7));
  EXPECT_EQ(colourOf(0), colourOf(10));       // unchanged
  EXPECT_EQ(colourOf(23), colourOf(10));      // unchanged
  EXPECT_EQ(std::get<3>(colourOf(22)), 255);  // white on white
  EXPECT_EQ(std::get<3>(colourOf(15)), 0);
}

TEST_F(TerminalTest, NumbersPrintWithSixSignificantDigits) {
  // The default stream precision of six significant digits gives `1.23457e+06`, and `0.1 * 80`
  // prints as `8`.
  out() << 1234567.0 << " " << 0.1 * 80 << " " << 12.5;
  EXPECT_EQ(row(0), "1.23457e+06 8 12.5");
}

TEST_F(TerminalTest, PauseAtColumnZeroShowsThePromptFromColumnOne) {
  keys("x");
  runConsoleCommand("pause");
  EXPECT_EQ(row(0), " Press any key to continue...");
  EXPECT_EQ(terminal.column, 1);
  EXPECT_EQ(terminal.shownRow(0).substr(0, 29), " Press any key to continue...");
}

TEST_F(TerminalTest, PauseIgnoresKeysWithoutACharacter) {
  keys("<F12>y");
  // F12 has no character, so `pause` takes a screenshot and keeps waiting until `y` arrives.
  EXPECT_EQ(terminal.pause(), 'y');
  EXPECT_TRUE(std::filesystem::exists("Screenshots/Screenshot0.png"));
}

TEST_F(TerminalTest, PromptAndEchoAreNotDrawnBelowTheLastRow) {
  for (int i = 0; i < 26; ++i) out() << "\n";
  keys("ab\n");
  // `spause` takes the `a`, so `readLine` returns only `b`. With the cursor below the grid,
  // neither the prompt nor the echo reaches any row.
  runConsoleCommand("spause");
  EXPECT_EQ(terminal.readLine(), "b");
  for (int y = 0; y < 25; ++y) EXPECT_EQ(row(y), "");
}

TEST_F(TerminalTest, CommandWordsAreCaseSensitive) {
  out() << "keep";
  // Only `CLS` and `pause` in exactly this case are commands; other spellings neither clear the
  // screen nor wait for a key.
  runConsoleCommand("cls");
  runConsoleCommand("PAUSE");
  runConsoleCommand("anything");
  EXPECT_EQ(row(0), "keep");
  EXPECT_EQ(device->keyWaits, 0);
}

struct LineCase {
  const char* name;
  std::string keys;
  std::string returned;
  std::string echo;  // the echo row, trailing blanks trimmed
};

// Gives gtest the case's name to print in its messages, in place of the struct's bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadLineTest : public HeadlessTest, public ::testing::WithParamInterface<LineCase> {};

// The echo starts with a blank at column 0, and the cursor row is where it was before the read.
TEST_P(ReadLineTest, EchoesAndReturnsTheTypedLine) {
  const LineCase& c = GetParam();
  terminal.row = 2;
  keys(c.keys);
  EXPECT_EQ(terminal.readLine(), c.returned);
  EXPECT_EQ(row(2), c.echo);
  EXPECT_EQ(terminal.row, 2);
}

// All 100 characters come back, but the echo holds only the leading blank and 78 of them.
const std::string kHundred(100, 'h');

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadLineTest,
    ::testing::Values(LineCase{"plain", "Hello World\n", "Hello World", " Hello World"},
                      LineCase{"percent", "%d%s\n", "%d%s", " %d%s"},
                      LineCase{"backspace", "abc<BS><BS>x\n", "ax", " ax"},
                      LineCase{"backspaceOnEmpty", "<BS>\n", "", ""},
                      LineCase{"longLine", kHundred + "\n", kHundred, " " + std::string(78, 'h')},
                      LineCase{"f12AddsNothing", "a<F12>b\n", "ab", " ab"},
                      LineCase{"controlCodesDropped", std::string("a\x01\x02") + "b\tc\n", "ab\tc",
                               " ab\tc"},
                      LineCase{"emptyLine", "\n", "", ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(TerminalTest, ShorterEchoErasesALongerOne) {
  keys("abcdef<BS><BS><BS><BS>\n");
  terminal.readLine();
  // The echo row is redrawn as a whole, so the `cdef` typed before the backspaces is gone.
  EXPECT_EQ(row(0), " ab");
}

// With 0 and 2 taken, the first shot gets number 1 and the next one skips to 3.
TEST_F(TerminalTest, ScreenshotTakesTheFirstFreeNumber) {
  std::filesystem::create_directory("Screenshots");
  std::ofstream("Screenshots/Screenshot0.png") << "x";
  std::ofstream("Screenshots/Screenshot2.png") << "x";
  terminal.takeScreenshot();
  EXPECT_TRUE(std::filesystem::exists("Screenshots/Screenshot1.png"));
  EXPECT_GT(std::filesystem::file_size("Screenshots/Screenshot1.png"), 8u);
  terminal.takeScreenshot();
  EXPECT_TRUE(std::filesystem::exists("Screenshots/Screenshot3.png"));
}

// After 0 and 1, removing 0 does not make it free again: the next number is 2.
TEST_F(TerminalTest, ScreenshotNumbersGoOnAfterTheLastOneTaken) {
  terminal.takeScreenshot();
  terminal.takeScreenshot();
  std::filesystem::remove("Screenshots/Screenshot0.png");
  terminal.takeScreenshot();
  EXPECT_FALSE(std::filesystem::exists("Screenshots/Screenshot0.png"));
  EXPECT_TRUE(std::filesystem::exists("Screenshots/Screenshot2.png"));
}

// The window is drawn again only when some cell changed, the last cell included, and the
// copy it shows matches the console cell for cell, colours too.
TEST_F(TerminalTest, RefreshDrawsOnlyWhenACellChanged) {
  out() << "first";
  terminal.refresh();
  const int drawn = device->presents;
  // With nothing changed, a second refresh presents nothing.
  terminal.refresh();
  EXPECT_EQ(device->presents, drawn);
  setTextColor(12);
  // Column 79 of row 24 is the last cell, so a change there alone must still lead to a redraw.
  terminal.printText(79, 24, "#");
  setTextColor(15);
  terminal.refresh();
  EXPECT_EQ(device->presents, drawn + 1);
  for (int y = 0; y < Terminal::kRows; ++y) {
    for (int x = 0; x < Terminal::kColumns; ++x) {
      const TCOD_ConsoleTile& shown = terminal.shown().tiles[y * Terminal::kColumns + x];
      ASSERT_TRUE(shown == terminal.cell(x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(terminal.shownRow(24).back(), '#');
  EXPECT_EQ(terminal.cell(79, 24).fg.r, 255);  // red
  EXPECT_EQ(terminal.cell(79, 24).fg.g, 0);
  // CLS reaches the shown copy as well as the cells.
  runConsoleCommand("CLS");
  EXPECT_EQ(terminal.shownRow(0), std::string(Terminal::kColumns, ' '));
  EXPECT_EQ(terminal.cellRow(24), std::string(Terminal::kColumns, ' '));
}

// Each print has a stream of its own, even while another is still being built, and a stream
// used before starts empty and in the default format.
TEST_F(TerminalTest, PrintsInsidePrintsAndReusedStreams) {
  // `printsItself` runs while the outer stream is still being built. Its own stream ends first, so
  // `inner ` is drawn before `outer value`.
  const auto printsItself = [] {
    out() << "inner ";
    return std::string("value");
  };
  out() << "outer " << printsItself() << "\n";
  EXPECT_EQ(row(0), "inner outer value");
  out() << std::hex << 255 << " " << std::setprecision(2) << 3.14159 << std::setw(4) << 7;
  // The hex, precision and width set on the previous stream do not carry over: 255 and 3.14159
  // print in the default format, while `setw(4)` padded 7 to `   7`.
  out() << " " << 255 << " " << 3.14159 << "\n";
  EXPECT_EQ(row(1), "ff 3.1   7 255 3.14159");
}

TEST_F(TerminalTest, ClosingTheWindowEndsTheProgramFromAWaitOrAPoll) {
  keys("<CLOSE>");
  // Closing the window throws `ProgramExit` both from a blocking wait and from a poll.
  EXPECT_THROW(terminal.waitKey(), ProgramExit);
  keys("<POLL><CLOSE>");
  EXPECT_THROW(terminal.pollKey(), ProgramExit);
}

TEST(FontChoice, DependsOnDesktopWidthOnly) {
  // Widths below 1280 use the 480p font and 1280 or more use the 720p one, whatever the height.
  EXPECT_EQ(Terminal::fontPathFor(1279, 2000), "Terminal/480p/terminal.png");
  EXPECT_EQ(Terminal::fontPathFor(1280, 100), "Terminal/720p/terminal.png");
  EXPECT_EQ(Terminal::fontPathFor(1920, 1080), "Terminal/720p/terminal.png");
}

}  // namespace
