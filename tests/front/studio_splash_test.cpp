/*
 * Records the frames of the studio splash and of the credits hide and checks their text, colours,
 * timing and cursor state. StudioSplashTest::play queues a key script on the FrameTest recorder,
 * runs playStudioSplash, and returns every frame shown before the first key wait. kFrames gives
 * for each frame how many of the name's rows show, where the blinking prompt sits and how long the
 * frame is held. Frame kWholeNameFrame holds the complete name and serves as the reference for the
 * build-up, the word blocks and the final frame. The hide tests draw straight to the terminal and
 * compare each row's ink against kHideExtents.
 */
#include "front/studio_splash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame_recorder.h"
#include "runtime/jumps.h"
#include "runtime/print_stream.h"

namespace {

class StudioSplashTest : public FrameTest {
 protected:
  // The default script "k" answers the closing pause; the frames are taken from before that first
  // key wait.
  std::vector<ShownFrame> play(const std::string& script = "k") {
    recorder->addScript(script);
    playStudioSplash();
    return recorder->framesBeforeFirstKeyWait();
  }
};

// Per frame: how many of the name's 21 rows show, the prompt mark's row (0: none), the wait.
struct SplashFrameCase {
  int nameRows;
  int promptRow;
  int waitMs;
};
// The 23 waits add up to 1300 ms; the name grows by 7-row words, then one row at a time from 14 to
// 21, then flashes between 14 and 21 rows.
const std::vector<SplashFrameCase> kFrames = {
    {0, 0, 75},  {0, 7, 75},  {0, 0, 75},  {0, 7, 75},  {0, 0, 75},  {7, 0, 75},
    {7, 14, 75}, {7, 0, 75},  {7, 14, 75}, {7, 0, 75},  {14, 0, 75}, {15, 0, 25},
    {16, 0, 25}, {17, 0, 25}, {18, 0, 25}, {19, 0, 25}, {20, 0, 25}, {21, 0, 50},
    {14, 0, 50}, {21, 0, 50}, {14, 0, 50}, {21, 0, 50}, {21, 0, 75}};
constexpr int kWholeNameFrame = 17;  // frame 18: all three words, no address

TEST_F(StudioSplashTest, ShowsTwentyThreeFramesWithTheirWaitsThenPausesAndClears) {
  const auto frames = play();
  ASSERT_EQ(frames.size(), kFrames.size());
  int total = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // Each frame may be held up to 1 ms beyond its wait, which is also why the total below may
    // exceed 1300 by at most one ms per frame.
    EXPECT_GE(frames[i].heldMs, kFrames[i].waitMs) << "frame " << i + 1;
    EXPECT_LE(frames[i].heldMs, kFrames[i].waitMs + 1) << "frame " << i + 1;
    total += kFrames[i].waitMs;
  }
  EXPECT_EQ(total, 1300);
  const ShownFrame paused = recorder->firstKeyWaitScreen();
  const long long timed = paused.shownAtMs - frames.front().shownAtMs;
  EXPECT_GE(timed, 1300);
  EXPECT_LE(timed, 1300 + static_cast<long long>(frames.size()));

  // The pause screen keeps the last frame's top 24 rows and adds its prompt on row 24.
  for (int y = 0; y < 24; ++y) EXPECT_EQ(paused.row(y), frames.back().row(y)) << "row " << y;
  EXPECT_EQ(paused.row(24), " Press any key to continue...");
  EXPECT_EQ(recorder->keysLeft(), 0u);
  // After the key, the screen is cleared, the cursor is at the top left and the colour is back to
  // 15.
  for (int y = 0; y < Terminal::kRows; ++y) EXPECT_EQ(row(y), "");
  EXPECT_EQ(terminal.row, 0);
  EXPECT_EQ(terminal.column, 0);
  EXPECT_EQ(textColor, 15);
}

TEST_F(StudioSplashTest, NameBuildsUpWordByWordWithTheBlinkingPromptMark) {
  const auto frames = play();
  ASSERT_EQ(frames.size(), kFrames.size());
  const ShownFrame& whole = frames[kWholeNameFrame];
  // The final frame is skipped because it adds the address that the other frames do not have.
  for (std::size_t f = 0; f + 1 < frames.size(); ++f) {
    for (int y = 0; y < Terminal::kRows; ++y) {
      std::string expected;
      // Name rows start at row 1, so a frame with nameRows 7 shows rows 1 to 7 as they appear in
      // the whole-name frame.
      if (y >= 1 && y <= kFrames[f].nameRows) expected = whole.row(y);
      if (kFrames[f].promptRow != 0 && y == kFrames[f].promptRow)
        expected = std::string(21, ' ') + ">";
      EXPECT_EQ(frames[f].row(y), expected) << "frame " << f + 1 << " row " << y;
    }
  }
}

TEST_F(StudioSplashTest, WordBlocksAreBoxLettersOfTheirSize) {
  const auto frames = play();
  ASSERT_EQ(frames.size(), kFrames.size());
  const ShownFrame& whole = frames[kWholeNameFrame];
  const int widths[] = {34, 35, 36};
  for (int word = 0; word < 3; ++word) {
    SCOPED_TRACE("word " + std::to_string(word + 1));
    std::size_t leftEdge = 80;
    std::size_t rightEnd = 0;
    for (int r = 0; r < 7; ++r) {
      // Word n takes 7 rows starting at row 1 + 7n, so the three words fill rows 1 to 21.
      const std::string line = whole.row(1 + 7 * word + r);
      ASSERT_FALSE(line.empty());
      leftEdge = std::min(leftEdge, line.find_first_not_of(' '));
      rightEnd = std::max(rightEnd, line.size());
      const std::string letters = line.substr(22);
      // The top block row may hold only underscores, the bottom row only underscores and bars, and
      // the middle rows the wider set of box-letter characters.
      const char* allowed = r == 0 ? "_ " : r == 6 ? "_| " : "_|/\\()[]oO',. ";
      EXPECT_EQ(letters.find_first_not_of(allowed), std::string::npos) << "block row " << r + 1;
    }
    EXPECT_EQ(leftEdge, 22u);
    // Width runs from column 22 to the end of the longest row, for example 34 characters for the
    // first word.
    EXPECT_EQ(static_cast<int>(rightEnd) - 22, widths[word]);
  }
  for (int y : {0, 22, 23, 24}) EXPECT_EQ(whole.row(y), "");
}

TEST_F(StudioSplashTest, LastFrameAddsTheWebAddressAroundTheName) {
  const auto frames = play();
  ASSERT_EQ(frames.size(), kFrames.size());
  const ShownFrame& whole = frames[kWholeNameFrame];
  const ShownFrame& last = frames.back();
  for (int y = 0; y < Terminal::kRows; ++y) {
    // Only row 2 and row 21 change in the last frame; all other rows must match the whole-name
    // frame.
    if (y != 2 && y != 21) {
      EXPECT_EQ(last.row(y), whole.row(y)) << y;
    }
  }
  const std::string host = last.row(2);
  // The prefix fills columns 0 to 21, ending just before the name starts in column 22.
  EXPECT_EQ(host.substr(0, 22), std::string(17, ' ') + "www. ");
  EXPECT_EQ(host.substr(22), whole.row(2).substr(22));
  const std::string domain = last.row(21);
  ASSERT_EQ(whole.row(21).size(), 58u);  // word 3's bottom row ends in column 57
  EXPECT_EQ(domain, whole.row(21) + " .net");
}

TEST_F(StudioSplashTest, StillLogoIsTheLastFrameAndLeavesTheColourAlone) {
  // The second "k" is left for the pause run at the end of this test.
  const auto frames = play("kk");
  ASSERT_EQ(frames.size(), kFrames.size());
  setTextColor(12);
  runConsoleCommand("CLS");
  drawStudioLogo();
  for (int y = 0; y < 24; ++y) EXPECT_EQ(row(y), frames.back().row(y)) << y;
  EXPECT_EQ(terminal.row, 24);
  EXPECT_EQ(terminal.column, 0);
  EXPECT_EQ(textColor, 12);
  // drawStudioLogo keeps colour 12, which shows as red at column 22, row 7.
  EXPECT_TRUE(sameColor(terminal.cell(22, 7).fg, TCOD_red));
  runConsoleCommand("pause");  // the credits' pause lands on the bottom row
  EXPECT_EQ(row(24), " Press any key to continue...");
}

TEST_F(StudioSplashTest, KeysDuringTheFramesNeitherSkipThemNorAnswerThePause) {
  // Keys queued between polls during the frames are all consumed; the full frame count and the
  // address on the last frame show none of them cut the splash short, and the final "k" answers
  // the pause.
  const auto frames = play("<POLL>x<POLL>\n<POLL> <POLL>q<POLL>z<POLL>1<POLL>a<POLL>b<POLL>ck");
  EXPECT_EQ(frames.size(), kFrames.size());
  EXPECT_EQ(frames.back().row(2).substr(17, 4), "www.");
  EXPECT_EQ(recorder->keysLeft(), 0u);
}

TEST_F(StudioSplashTest, DrawsInTheEntryColourAndLeavesWhite) {
  setTextColor(13);
  const auto frames = play();
  ASSERT_EQ(frames.size(), kFrames.size());
  // Colour 13 shows as magenta in the first word, the prompt mark and the address prefix, while
  // the pause line is white.
  EXPECT_TRUE(sameColor(frames[5].fg(22, 7), TCOD_magenta));
  EXPECT_TRUE(sameColor(frames[1].fg(21, 7), TCOD_magenta));
  EXPECT_TRUE(sameColor(frames.back().fg(17, 2), TCOD_magenta));
  EXPECT_TRUE(sameColor(recorder->firstKeyWaitScreen().fg(1, 24), TCOD_white));
  EXPECT_EQ(textColor, 15);
}

TEST_F(StudioSplashTest, PauseIgnoresKeysWithoutACharacter) {
  // F12 carries no character, so the pause keeps waiting until "k"; a screenshot is still
  // recorded.
  play("<F12>k");
  EXPECT_EQ(recorder->keysLeft(), 0u);
  EXPECT_FALSE(recorder->lastScreenshot.empty());
}

TEST_F(StudioSplashTest, ClosingTheWindowDuringAFrameEndsTheProgram) {
  recorder->addScript("<POLL><POLL><POLL><POLL><CLOSE>");
  EXPECT_THROW(playStudioSplash(), ProgramExit);
}

// The hide's rows: first and last column of each, printed after two blank lines.
struct HideExtent {
  std::size_t first;
  std::size_t last;
};
const HideExtent kHideExtents[] = {{52, 56}, {42, 58}, {29, 60}, {21, 61}, {18, 61}, {17, 61},
                                   {18, 62}, {19, 62}, {19, 59}, {20, 44}, {21, 37}, {22, 30}};

using CreditsHideTest = FrameTest;

TEST_F(CreditsHideTest, HideFillsItsRowsAndColumnsInWhite) {
  setTextColor(12);
  drawCreditsHide();
  // Two blank rows, 12 hide rows and one more blank row leave the cursor at row 15, column 0.
  EXPECT_EQ(terminal.row, 15);
  EXPECT_EQ(terminal.column, 0);
  EXPECT_EQ(textColor, 15);
  EXPECT_EQ(row(0), "");
  EXPECT_EQ(row(1), "");
  EXPECT_EQ(row(14), "");
  std::string ink;
  for (int r = 0; r < 12; ++r) {
    const std::string line = row(2 + r);
    SCOPED_TRACE("hide row " + std::to_string(r + 1));
    EXPECT_EQ(line.find_first_not_of(' '), kHideExtents[r].first);
    EXPECT_EQ(line.size() - 1, kHideExtents[r].last);
    ink += line;
    EXPECT_TRUE(
        sameColor(terminal.cell(static_cast<int>(kHideExtents[r].first), 2 + r).fg, TCOD_white));
  }
  // Ink is limited to this character set, and the single '0' and single '|' are counted to pin
  // their places in the drawing.
  EXPECT_EQ(ink.find_first_not_of(" \"'`_-.,;:/\\()}=*+|0"), std::string::npos);
  EXPECT_EQ(std::count(ink.begin(), ink.end(), '0'), 1);
  EXPECT_EQ(std::count(ink.begin(), ink.end(), '|'), 1);
}

TEST_F(CreditsHideTest, RowsBelowTheScreenAreDropped) {
  // Starting at row 15, rows 15 and 16 stay blank, hide rows 1 to 8 fill rows 17 to 24, and the
  // remaining four are dropped below the screen.
  terminal.row = 15;
  drawCreditsHide();
  EXPECT_EQ(row(16), "");
  EXPECT_EQ(row(17).find_first_not_of(' '), kHideExtents[0].first);
  EXPECT_EQ(row(24).find_first_not_of(' '), kHideExtents[7].first);
  EXPECT_EQ(textColor, 15);
}

}  // namespace
