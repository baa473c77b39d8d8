/*
 * Checks the title animation as a FrameTest records it: each test queues keys, runs
 * playTitleAnimation, and inspects the frames shown before the first key wait, with their hold
 * times, rows and foreground colours. The play helper defaults to one key so that the closing
 * pause ends and the screen clears. TearDown resets the music-off flag and the channel's current
 * track, because the parameterised music cases write both globals. The constants fix the layout
 * that every test compares against: the border line, the screen row of art row 1, and the row and
 * column where the edition line is typed.
 */
#include "front/title_animation.h"

#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "frame_recorder.h"
#include "state/settings.h"

namespace {

// Border drawn above and below the art in every frame that shows it, from the second opening frame
// on.
const std::string kFrameLine =
    "+-----------------------------------------------------------------------------+";
constexpr int kArtTop = 8;  // screen row of art row 1 in the full frame
// Screen row 15, which is where art row 8 falls; the art-size test expects art rows 7 and 8 to be
// empty, so the typed line never overlaps letters.
constexpr int kEditionRow = kArtTop + 7;
// Each typed row is 59 spaces followed by the text typed so far.
constexpr int kEditionColumn = 59;

class TitleAnimationTest : public FrameTest {
 protected:
  void TearDown() override {
    // The music test sets these shared globals, so they go back to silence and no track before the
    // base fixture tears down.
    musicOff = 0;
    musicChannel.currentTrack.clear();
    FrameTest::TearDown();
  }
  // Returns only the frames recorded before the first key wait; the pause screen itself is fetched
  // separately through firstKeyWaitScreen.
  std::vector<ShownFrame> play(const std::string& script = "k") {
    keys(script);
    playTitleAnimation();
    return recorder->framesBeforeFirstKeyWait();
  }
  void keys(const std::string& script) { recorder->addScript(script); }
};

// The six opening frames, 15 typing frames and the finished line.
const std::vector<int> kWaits = {50, 125, 50, 50, 50, 250, 50, 50, 50, 50, 50,
                                 50, 50,  50, 50, 50, 50,  50, 50, 50, 50, 50};

TEST_F(TitleAnimationTest, ShowsTwentyTwoFramesWithTheirWaitsThenPausesAndClears) {
  const auto frames = play();
  ASSERT_EQ(frames.size(), kWaits.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // A delay lets its time pass and the first millisecond after it.
    EXPECT_GE(frames[i].heldMs, kWaits[i]) << "frame " << i + 1;
    // The upper bound allows for the one extra millisecond that each delay may run past its
    // nominal wait.
    EXPECT_LE(frames[i].heldMs, kWaits[i] + 1) << "frame " << i + 1;
  }
  const ShownFrame paused = recorder->firstKeyWaitScreen();
  // Time from the first frame to the pause; each of the 22 delays may overshoot by 1 ms, so the
  // bound is 1375 to 1375 + 22.
  const long long timed = paused.shownAtMs - frames.front().shownAtMs;
  EXPECT_EQ(std::accumulate(kWaits.begin(), kWaits.end(), 0), 1375);
  EXPECT_GE(timed, 1375);
  EXPECT_LE(timed, 1375 + static_cast<long long>(frames.size()));

  // The prompt stands on the bottom row under the finished last frame.
  for (int y = 0; y < 24; ++y) EXPECT_EQ(paused.row(y), frames.back().row(y)) << "row " << y;
  EXPECT_EQ(paused.row(24), " Press any key to continue...");
  // The single default key ends the pause, and no scripted key is left unread.
  EXPECT_EQ(recorder->keysLeft(), 0u);
  // Once the key is read, every terminal row is blank.
  for (int y = 0; y < Terminal::kRows; ++y) EXPECT_EQ(row(y), "");
}

TEST_F(TitleAnimationTest, FrameLinesOpenFromTheMiddleOntoTheArt) {
  const auto frames = play();
  ASSERT_EQ(frames.size(), kWaits.size());
  const ShownFrame& full = frames[5];
  struct Opening {
    int topLine;  // -1: no frame lines
    int firstArtRow;
    int lastArtRow;
  };
  // Each entry gives the top border row and the art rows shown between the borders. Frame 2, {11,
  // 1, 0}, has no art rows, so its borders sit on rows 11 and 12. Frame 3 has borders on rows 10
  // and 13 around art rows 4 and 5. Each later frame moves the top border up one row and adds one
  // art row at each end.
  const Opening openings[] = {{-1, 1, 0}, {11, 1, 0}, {10, 4, 5}, {9, 3, 6}, {8, 2, 7}};
  for (int f = 0; f < 5; ++f) {
    const Opening& o = openings[f];
    std::vector<std::string> expected(25);
    if (o.topLine >= 0) {
      expected[o.topLine] = kFrameLine;
      for (int a = o.firstArtRow; a <= o.lastArtRow; ++a)
        expected[o.topLine + 1 + a - o.firstArtRow] = full.row(kArtTop + a - 1);
      // The bottom border sits one row below the last art row shown, or one row below the top
      // border when no art is shown.
      expected[o.topLine + 2 + o.lastArtRow - o.firstArtRow] = kFrameLine;
    }
    for (int y = 0; y < 25; ++y) EXPECT_EQ(frames[f].row(y), expected[y]) << f + 1 << ":" << y;
  }
  // In the full frame the borders sit on rows 6 and 17, and the rows outside art rows 8 to 15 are
  // blank.
  for (int y = 0; y < 25; ++y) {
    if (y == 6 || y == 17) {
      EXPECT_EQ(full.row(y), kFrameLine);
    } else if (y < kArtTop || y > kEditionRow) {
      EXPECT_EQ(full.row(y), "") << y;
    }
  }
}

// Reads art rows 1 to 8 from the full sixth frame, which is the first frame that shows the whole
// art.
TEST_F(TitleAnimationTest, TitleArtKeepsItsSize) {
  const auto frames = play();
  ASSERT_GE(frames.size(), 6u);
  const std::string allowed = "_/\\|`,.-' ";
  std::size_t widest = 0;
  for (int a = 1; a <= 8; ++a) {
    const std::string line = frames[5].row(kArtTop + a - 1);
    SCOPED_TRACE("art row " + std::to_string(a));
    widest = std::max(widest, line.size());
    EXPECT_EQ(line.find_first_not_of(allowed), std::string::npos);
    // Letters fill rows 1 to 6; nothing in this title descends into rows 7 and 8.
    EXPECT_EQ(line.empty(), a >= 7);
    if (!line.empty()) {
      // Every drawn art row begins with at least five spaces.
      EXPECT_GE(line.find_first_not_of(' '), 5u);
    }
  }
  // The widest art row must be between 61 and 74 characters.
  EXPECT_GT(widest, 60u);
  EXPECT_LE(widest, 74u);
}

TEST_F(TitleAnimationTest, TypesTheEditionLineBehindTheCursor) {
  const auto frames = play();
  ASSERT_EQ(frames.size(), kWaits.size());
  // Sixteen states for frames 7 to 22: fifteen typing frames, each with a trailing underscore
  // cursor except one, followed by the finished line with no cursor.
  const std::vector<std::string> typed = {"_",
                                          "K_",
                                          "Ko_",
                                          "Kor_",
                                          "Korv_",
                                          "Korva_",
                                          "Korvan_",
                                          "Korvane",
                                          "Korvane_",
                                          "Korvane E_",
                                          "Korvane Ed_",
                                          "Korvane Edi_",
                                          "Korvane Edit_",
                                          "Korvane Editi_",
                                          "Korvane Editio_",
                                          "Korvane Edition"};
  const ShownFrame& full = frames[5];
  // The edition row stays empty until typing begins.
  EXPECT_EQ(full.row(kEditionRow), "");
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const ShownFrame& frame = frames[6 + i];
    EXPECT_EQ(frame.row(kEditionRow), std::string(kEditionColumn, ' ') + typed[i]) << i;
    for (int y = 0; y < 25; ++y) {
      if (y != kEditionRow) {
        // Only the edition row changes; every other row matches the full frame.
        EXPECT_EQ(frame.row(y), full.row(y)) << i << ":" << y;
      }
    }
  }
}

TEST_F(TitleAnimationTest, OnlyTheFinishedLineIsGreen) {
  const auto frames = play();
  ASSERT_EQ(frames.size(), kWaits.size());
  const ShownFrame& last = frames.back();
  // Fifteen columns from 59 cover the whole finished line.
  for (int x = kEditionColumn; x < kEditionColumn + 15; ++x)
    EXPECT_TRUE(sameColor(last.fg(x, kEditionRow), TCOD_green)) << x;
  // The art, the frame lines and the typing frames are in white.
  EXPECT_TRUE(sameColor(last.fg(0, 6), TCOD_white));
  for (int y = kArtTop; y < kArtTop + 6; ++y) {
    const std::string art = last.row(y);
    for (std::size_t x = 0; x < art.size(); ++x) {
      if (art[x] != ' ') {
        EXPECT_TRUE(sameColor(last.fg(static_cast<int>(x), y), TCOD_white)) << x << "," << y;
      }
    }
  }
  // The last typing frame is still white, so green appears only on the final frame.
  EXPECT_TRUE(sameColor(frames[frames.size() - 2].fg(kEditionColumn, kEditionRow), TCOD_white));
  // The shared text colour is left at 15 after the animation.
  EXPECT_EQ(textColor, 15);
}

TEST_F(TitleAnimationTest, KeysPressedDuringTheFramesDoNotEndThem) {
  // Keys are scripted between <POLL> markers while the animation runs. They do not shorten it: all
  // 22 frames are still shown, and the final "k" ends the pause.
  const auto frames = play("<POLL>x<POLL>\n<POLL>y<POLL>q<POLL>z<POLL>1<POLL>a<POLL>bk");
  EXPECT_EQ(frames.size(), kWaits.size());
  EXPECT_EQ(frames.back().row(kEditionRow), std::string(kEditionColumn, ' ') + "Korvane Edition");
  EXPECT_EQ(recorder->keysLeft(), 0u);
}

// Inputs are the music-off flag and the track already playing; requested says whether the title
// track should start.
struct MusicCase {
  double musicOff;
  std::string currentTrack;
  bool requested;
};
// Lets gtest print a readable case description in failure messages.
void PrintTo(const MusicCase& c, std::ostream* os) {
  *os << "musicOff " << c.musicOff << ", current \"" << c.currentTrack << "\"";
}

class TitleMusicTest : public TitleAnimationTest,
                       public ::testing::WithParamInterface<MusicCase> {};

TEST_P(TitleMusicTest, StartsTheLoopedTitleTrackAfterTheKey) {
  musicOff = GetParam().musicOff;
  musicChannel.currentTrack = GetParam().currentTrack;
  // Without a key the animation stops at its pause, before any music.
  EXPECT_THROW(playTitleAnimation(), KeysExhausted);
  EXPECT_TRUE(audioLog().empty());

  audioLog().clear();
  play();
  if (GetParam().requested) {
    ASSERT_EQ(audioLog().size(), 1u);
    // rfind with position 0 tests whether the log line starts with this text.
    EXPECT_EQ(audioLog()[0].rfind("music Audio/102_TitleScreen.ogg loop", 0), 0u);
    EXPECT_EQ(musicChannel.currentTrack, "Audio/102_TitleScreen.ogg");
  } else {
    EXPECT_TRUE(audioLog().empty());
  }
}

// The title track is requested only when music is on and the title track is not already current;
// music off, or the title track already playing, gives no request.
INSTANTIATE_TEST_SUITE_P(Cases, TitleMusicTest,
                         ::testing::Values(MusicCase{0, "", true},
                                           MusicCase{0, "Audio/201_MainTown.ogg", true},
                                           MusicCase{1, "", false},
                                           MusicCase{0, "Audio/102_TitleScreen.ogg", false}));

}  // namespace
