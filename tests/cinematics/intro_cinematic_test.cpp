/*
 * Tests for the intro cinematic, played under a frame recorder that stores every shown frame with
 * its hold time. expectedWaits lists the 166 holds in order: the preface, the 34-frame opening,
 * the legend with its 71-step sword scroll, and the 42-frame closing. The k constants turn those
 * sections into frame indices. The tests check the timing, what chosen frames show and in what
 * colours, the audio log, the sound-off path, closing the window, the offer on the new-game road,
 * and the shape of the frame tables and sword picture.
 */
#include "cinematics/intro_cinematic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "cinematics/cinematic_frame.h"
#include "front/frame_recorder.h"
#include "pictures/cinematic_pictures.h"
#include "runtime/audio.h"
#include "runtime/jumps.h"
#include "state/settings.h"

namespace {

const std::string kFrame = "+" + std::string(77, '-') + "+";

// The waits as the cinematic is meant to pace them, written out frame by frame.
std::vector<int> expectedWaits() {
  // The sections add up to 27200 ms for the preface and opening, 51550 ms for the legend and 77500
  // ms for the closing, 156250 ms in total. The first test checks these sums.
  std::vector<int> waits = {1500};  // the empty preface
  for (int w : {500, 500, 3000, 1000, 3000, 1000, 3000, 1000}) waits.push_back(w);
  for (int i = 0; i < 11; ++i) waits.push_back(200);
  for (int w : {1000, 1000, 1000, 1000, 1000, 1000}) waits.push_back(w);
  for (int i = 0; i < 9; ++i) waits.push_back(500);
  // The legend: frame 1, the 71 scroll steps and their hold, frames 3 to 19.
  waits.push_back(7000);
  // The hold redraws nothing new, so the last window stays for its step and the hold.
  for (int i = 0; i < 70; ++i) waits.push_back(50);
  // The last scroll window and the following hold are recorded as one frame of 6050 ms.
  waits.push_back(50 + 6000);
  for (int w : {2000, 5000, 2000, 2000, 5000, 1500, 500, 500, 1000, 2000, 1500, 1000, 7000, 1000,
                1000, 1000, 1000})
    waits.push_back(w);
  // The closing.
  for (int w : {3500, 3500, 4000, 7000, 500, 500, 7000, 7000, 500, 500}) waits.push_back(w);
  for (int i = 0; i < 8; ++i) waits.push_back(250);
  for (int w : {7000, 1000, 1000, 1000}) waits.push_back(w);
  for (int i = 0; i < 9; ++i) waits.push_back(500);
  for (int w : {3000, 1000, 6000, 1000, 1000, 1000, 6000, 1000, 3000, 1000, 3000})
    waits.push_back(w);
  return waits;
}

// Index 0 is the preface. The opening takes 34 frames, so the legend starts at 35. Its scroll
// starts at 36, and the 71st window, at 36 + 70 = 106, is the held one. Legend frames 3 to 19 take
// 17 more frames, so the closing starts at 124.
constexpr std::size_t kOpeningFirst = 1;    // frame 1 of the opening
constexpr std::size_t kLegendFirst = 35;    // frame 1 of the legend
constexpr std::size_t kScrollFirst = 36;    // the first scroll window
constexpr std::size_t kScrollHold = 106;    // the last window, held
constexpr std::size_t kClosingFirst = 124;  // frame 1 of the closing

class IntroCinematicTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    musicOff = 0;
    soundEffectsOff = 0;
    musicChannel.currentTrack = "NULL";
    loadAllEffects();
    audioLog().clear();
  }
  void TearDown() override {
    musicOff = 0;
    soundEffectsOff = 0;
    FrameTest::TearDown();
  }
  std::vector<ShownFrame> play() {
    // Keys pressed while frames play are lost; only the one after the prompt ends it.
    recorder->addScript("<POLL>a<POLL>1<POLL>\nk");
    playIntroCinematic();
    // Only frames shown before the first key wait are returned, and the prompt frame is excluded.
    return recorder->framesBeforeFirstKeyWait();
  }
  static int firstColumn(const ShownFrame& frame, int fromRow, int toRow) {
    // Returns the leftmost non-blank column across the rows, or 80 when every row is blank.
    int first = 80;
    for (int y = fromRow; y <= toRow; ++y) {
      const std::string row = frame.row(y);
      const std::size_t x = row.find_first_not_of(' ');
      if (x != std::string::npos) first = std::min(first, static_cast<int>(x));
    }
    return first;
  }
  static int lastColumn(const ShownFrame& frame, int fromRow, int toRow) {
    // Returns the last column of the longest row in the range, or -1 when every row is empty.
    int last = -1;
    for (int y = fromRow; y <= toRow; ++y)
      last = std::max(last, static_cast<int>(frame.row(y).size()) - 1);
    return last;
  }
};

TEST_F(IntroCinematicTest, PlaysEveryFrameForItsWaitWhateverKeysArePressed) {
  const auto frames = play();
  const std::vector<int> waits = expectedWaits();
  ASSERT_EQ(frames.size(), waits.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // Each frame must be held for at least its wait and at most 2 ms longer.
    EXPECT_GE(frames[i].heldMs, waits[i]) << "frame " << i;
    EXPECT_LE(frames[i].heldMs, waits[i] + 2) << "frame " << i;
  }
  EXPECT_EQ(std::accumulate(waits.begin(), waits.begin() + kLegendFirst, 0), 27200);
  EXPECT_EQ(std::accumulate(waits.begin() + kLegendFirst, waits.begin() + kClosingFirst, 0), 51550);
  EXPECT_EQ(std::accumulate(waits.begin() + kClosingFirst, waits.end(), 0), 77500);

  const ShownFrame paused = recorder->firstKeyWaitScreen();
  const long long timed = paused.shownAtMs - frames.front().shownAtMs;
  EXPECT_GE(timed, 156250);
  // The whole run may drift by at most 2 ms per frame, which is 156250 + 332 ms for 166 frames.
  EXPECT_LE(timed, 156250 + 2 * static_cast<long long>(frames.size()));
  EXPECT_EQ(paused.row(22), "  I never could.");
  EXPECT_EQ(paused.row(24), " Press any key to continue...");
  EXPECT_EQ(recorder->keysLeft(), 0u);
  EXPECT_EQ(recorder->keyWaits, 1);
  // After the closing key, the terminal is left cleared, with the cursor at the origin and text
  // colour 15.
  for (int y = 0; y < Terminal::kRows; ++y) EXPECT_EQ(row(y), "");
  EXPECT_EQ(terminal.row, 0);
  EXPECT_EQ(terminal.column, 0);
  EXPECT_EQ(textColor, 15);
}

TEST_F(IntroCinematicTest, OpeningShowsTheBooksTheErasedLineAndTheDots) {
  const auto frames = play();
  for (int y = 0; y < 25; ++y) EXPECT_EQ(frames[0].row(y), "") << y;  // the preface

  const ShownFrame& first = frames[kOpeningFirst];
  EXPECT_EQ(first.row(0), kFrame);
  EXPECT_EQ(first.row(1), "");
  EXPECT_EQ(first.row(20), "");
  EXPECT_EQ(first.row(21), kFrame);
  EXPECT_EQ(first.row(22), "");
  EXPECT_EQ(first.row(23), kFrame);
  EXPECT_EQ(first.row(24), "");
  // The first book picture spans columns 22 to 56. It is grey on frame 1 and white from frame 2,
  // while the border is white from the start.
  EXPECT_EQ(firstColumn(first, 2, 19), 22);
  EXPECT_EQ(lastColumn(first, 2, 19), 56);
  const int bookX = static_cast<int>(first.row(10).find_first_not_of(' '));
  EXPECT_TRUE(sameColor(first.fg(bookX, 10), TCOD_lighter_grey));
  EXPECT_TRUE(sameColor(first.fg(0, 21), TCOD_white));
  EXPECT_TRUE(sameColor(frames[kOpeningFirst + 1].fg(bookX, 10), TCOD_white));

  EXPECT_EQ(frames[7].row(22), "  We were wrong.");
  EXPECT_EQ(frames[8].row(22), "  We were wrong.");
  EXPECT_EQ(frames[8].row(10), "");
  EXPECT_EQ(frames[9].row(22), "  We were wrong");
  EXPECT_EQ(frames[10].row(22), "  We were wron");
  EXPECT_EQ(frames[14].row(22), "  We were");
  EXPECT_EQ(frames[15].row(22), "  We wer");
  EXPECT_EQ(frames[19].row(22), "  W");
  // The caption is erased from its end frame by frame, until row 22 is empty on frame 20.
  EXPECT_EQ(frames[20].row(22), "");

  EXPECT_EQ(firstColumn(frames[21], 2, 19), 6);
  EXPECT_EQ(lastColumn(frames[21], 2, 19), 72);
  // The dots grow from two at column 39 to 36 starting at column 22, while the picture drawn on
  // frame 21 stays in place.
  EXPECT_EQ(frames[22].row(22), std::string(39, ' ') + "..");
  EXPECT_EQ(frames[34].row(22), std::string(22, ' ') + std::string(36, '.'));
  EXPECT_EQ(frames[34].row(2), frames[21].row(2));
}

TEST_F(IntroCinematicTest, TheSwordRisesFromItsTipToItsCaptionBox) {
  const auto frames = play();
  EXPECT_EQ(frames[kLegendFirst].row(22).rfind("  Many moons ago", 0), 0u);
  EXPECT_EQ(frames[kLegendFirst].row(22).substr(frames[kLegendFirst].row(22).size() - 3), "...");

  const ShownFrame& tip = frames[kScrollFirst];
  // The first scroll window shows only the sword's tip, on the bottom row at column 40.
  for (int y = 0; y < 24; ++y) EXPECT_EQ(tip.row(y), "") << y;
  EXPECT_EQ(tip.row(24), std::string(40, ' ') + "/\\");
  // One row a step: what stood on row 24 stands on row 23 next.
  EXPECT_EQ(frames[kScrollFirst + 1].row(23), tip.row(24));

  const ShownFrame& last = frames[kScrollHold];
  EXPECT_EQ(last.row(21), kFrame);
  EXPECT_EQ(last.row(22).rfind("  ...", 0), 0u);
  EXPECT_EQ(last.row(23), kFrame);
  EXPECT_EQ(last.row(24), "");
  EXPECT_EQ(last.row(20), "");
  // Over the held window, rows 0 to 19 show sword rows 46 to 65, and the caption box sits below
  // them.
  EXPECT_NE(last.row(0), kFrame);
  EXPECT_EQ(last.row(0), greatSwordRows()[46]);
  EXPECT_EQ(last.row(19), greatSwordRows()[65]);
  // The window before the hold is the same picture shifted one row lower.
  for (int y = 0; y < 24; ++y) EXPECT_EQ(frames[kScrollHold - 1].row(y + 1), last.row(y));

  // Legend frame 3 comes right after the held window.
  const std::size_t frame3 = kScrollHold + 1;
  EXPECT_EQ(frames[frame3].row(22), "  The Matron, she...");
  EXPECT_EQ(frames[frame3 + 1].row(22).rfind("  The Matron, she...", 0), 0u);
  // Frames 5 and 6: the marked book in grey, top line included; frame 7 the same in white.
  const ShownFrame& searching = frames[frame3 + 2];
  EXPECT_EQ(searching.row(22), "  After years of searching...");
  EXPECT_TRUE(sameColor(searching.fg(0, 0), TCOD_lighter_grey));
  EXPECT_TRUE(sameColor(searching.fg(0, 21), TCOD_white));
  EXPECT_TRUE(sameColor(frames[frame3 + 4].fg(6, 10), TCOD_white));
  EXPECT_NE(frames[frame3 + 4].row(22).find("the lost pages of the Eidolon"), std::string::npos);
  EXPECT_EQ(frames[frame3 + 5].row(22), "  She managed to locate the sword--");
  // Frame 9 grey under a white top line, frames 10 on white; frame 14 the one-blank caption.
  const ShownFrame& stone = frames[frame3 + 6];
  EXPECT_TRUE(sameColor(stone.fg(0, 0), TCOD_white));
  EXPECT_TRUE(sameColor(stone.fg(38, 18), TCOD_lighter_grey));
  EXPECT_TRUE(sameColor(frames[frame3 + 7].fg(38, 18), TCOD_white));
  EXPECT_EQ(firstColumn(stone, 6, 20), 27);
  EXPECT_EQ(lastColumn(stone, 6, 20), 49);
  // This is the one caption allowed a single leading blank, as the shape test accepts.
  EXPECT_EQ(frames[frame3 + 11].row(22), " ...");
  EXPECT_EQ(frames[frame3 + 13].row(22), "  .");
  EXPECT_EQ(frames[frame3 + 15].row(22), "  ...");
  EXPECT_EQ(frames[frame3 + 16].row(22), "");
  EXPECT_EQ(frames[frame3 + 16].row(13), "");
  EXPECT_NE(frames[frame3 + 16].row(14), "");
}

TEST_F(IntroCinematicTest, ClosingDarkensCyrusAndEndsOnTheNarratorsDoubt) {
  const auto frames = play();
  // Maps a closing frame number, counted from 1, to its index in the recorded frames.
  const auto closing = [&](int n) -> const ShownFrame& {
    return frames[kClosingFirst + static_cast<std::size_t>(n - 1)];
  };
  EXPECT_EQ(closing(1).row(22), "  Enter: Cyrus, The Magnificent.");
  EXPECT_EQ(closing(1).row(10), "");
  EXPECT_EQ(firstColumn(closing(2), 1, 20), 3);
  EXPECT_EQ(lastColumn(closing(2), 1, 20), 76);
  EXPECT_EQ(closing(5).row(22), "");
  EXPECT_EQ(closing(5).row(21), kFrame);
  EXPECT_EQ(closing(5).row(23), kFrame);
  // Darkness grows frame by frame and then takes the whole area.
  const auto dark = [](const ShownFrame& f) {
    // Counts the '#' cells in the picture rows 1 to 20.
    int n = 0;
    for (int y = 1; y <= 20; ++y) {
      const std::string r = f.row(y);
      n += static_cast<int>(std::count(r.begin(), r.end(), '#'));
    }
    return n;
  };
  EXPECT_EQ(dark(closing(12)), 0);
  // From closing frame 13 to frame 19, each frame must have more '#' cells than the one before it.
  for (int n = 13; n <= 19; ++n) EXPECT_GT(dark(closing(n)), dark(closing(n - 1))) << n;
  EXPECT_NE(closing(19).row(22), "");
  EXPECT_EQ(closing(20).row(22), closing(19).row(22));
  EXPECT_TRUE(sameColor(closing(21).fg(0, 8), TCOD_lighter_grey));
  EXPECT_TRUE(sameColor(closing(22).fg(0, 8), TCOD_white));
  EXPECT_TRUE(sameColor(closing(33).fg(0, 8), TCOD_lighter_grey));
  EXPECT_EQ(closing(21).row(8).size(), 79u);
  EXPECT_EQ(closing(33).row(22), "");
  EXPECT_EQ(closing(37).row(22), "  ...");
  EXPECT_EQ(closing(40).row(22), "  That, I cannot believe.");
  EXPECT_EQ(closing(41).row(22), "");
}

TEST_F(IntroCinematicTest, StartsItsTrackOnceAndPlaysItsFourEffects) {
  // Even when the intro track is already current, the log must show a stop and then a fresh single
  // play of that track.
  musicChannel.currentTrack = "Audio/101_IntroCinematic.ogg";  // a replay while it still plays
  play();
  std::vector<std::string> heard;
  for (const std::string& line : audioLog()) {
    // Effect entries are reduced to the name after "effect ", and other entries are cut at "
    // volume".
    if (line.rfind("effect ", 0) == 0)
      heard.push_back(line.substr(7, line.find(' ', 7) - 7));
    else
      heard.push_back(line.substr(0, line.find(" volume")));
  }
  const std::vector<std::string> expected = {
      "music stop",    "music Audio/101_IntroCinematic.ogg once",
      "GIFootsteps",   "AAtk1b",
      "GAdrenalSmash", "GManaExpunge"};
  EXPECT_EQ(heard, expected);
}

TEST_F(IntroCinematicTest, WithSoundOffTheTimingIsUnchangedAndNothingPlays) {
  musicOff = 1;
  soundEffectsOff = 1;
  const auto frames = play();
  // With sound off, the cinematic must show the same number of frames for at least the same total
  // time, and log no effect.
  EXPECT_EQ(frames.size(), expectedWaits().size());
  const long long timed = recorder->firstKeyWaitScreen().shownAtMs - frames.front().shownAtMs;
  EXPECT_GE(timed, 156250);
  for (const std::string& line : audioLog())
    EXPECT_EQ(line.rfind("effect", 0), std::string::npos) << line;
}

TEST_F(IntroCinematicTest, ClosingTheWindowMidFrameEndsTheProgramCleanly) {
  // The window closes on the first poll, before the prompt's key can be read.
  recorder->addScript("<POLL><CLOSE>k");
  try {
    playIntroCinematic();
    FAIL() << "the cinematic went on after the window closed";
  } catch (const ProgramExit& exit) {
    // Closing the window is reported as a ProgramExit with code 0, and no key wait is ever
    // reached.
    EXPECT_EQ(exit.code, 0);
  }
  EXPECT_EQ(recorder->keyWaits, 0);
}

TEST(IntroCinematicOffer, OneOnTheNewGameRoadPlaysItBeforeTheBackstory) {
  TempDir dir;
  std::string keys = roadKeys(1, "Ilsa");
  // The last "a\nk" in the road keys is taken as the answer to the offer plus the backstory's key.
  const std::size_t offer = keys.rfind("a\nk");
  ASSERT_NE(offer, std::string::npos);
  keys.replace(offer, 3, "1\nkk");  // "1" at the offer, the cinematic's key, the backstory's
  const GameRun run = playGame(startupKeys(true) + keys);
  bool offered = false;
  bool ended = false;
  for (std::size_t i = 0; i + 1 < run.screens.size(); ++i) {
    if (run.screens[i].find("  Play Intro Cinematic?  [1] Yes  [A] No") != std::string::npos) {
      offered = true;
      // The screen that follows the offer must be the cinematic's final prompt screen.
      ended = run.screens[i + 1].find("  I never could.") != std::string::npos &&
              run.screens[i + 1].find("Press any key to continue...") != std::string::npos;
    }
  }
  EXPECT_TRUE(offered);
  EXPECT_TRUE(ended);
}

TEST(IntroCinematicShape, EveryPictureAndCaptionFitsItsPlace) {
  for (const auto* table : {&introOpeningFrames(), &swordLegendFrames(), &introClosingFrames()}) {
    for (const CinematicFrame& frame : *table) {
      EXPECT_LE(frame.caption.size(), 79u) << frame.caption;
      // A non-blank literal caption must start at column 2. " ..." is the one exception and starts
      // at column 1.
      if (frame.style == CaptionStyle::Literal &&
          frame.caption.find_first_not_of(' ') != std::string::npos) {
        const bool oneBlank = frame.caption == " ...";
        EXPECT_EQ(frame.caption.find_first_not_of(' '), oneBlank ? 1u : 2u) << frame.caption;
      }
      if (frame.picture == nullptr) continue;
      // Every picture fills the picture area exactly, and each of its rows fits in 79 columns.
      ASSERT_EQ(frame.picture->size(), static_cast<std::size_t>(kPictureAreaRows));
      for (const std::string& row : *frame.picture) EXPECT_LE(row.size(), 79u) << row;
    }
  }
  EXPECT_EQ(introOpeningFrames().size(), 34u);
  EXPECT_EQ(swordLegendFrames().size(), 19u);
  EXPECT_EQ(introClosingFrames().size(), 42u);
  const std::vector<std::string>& sword = greatSwordRows();
  ASSERT_EQ(sword.size(), static_cast<std::size_t>(kGreatSwordRows));
  std::size_t widest = 0;
  for (const std::string& row : sword) {
    const std::size_t left = row.find_first_not_of(' ');
    // A row whose centre sits at 41 is centred on columns 40 and 41. For example, the tip "/\"
    // starts at column 40 in a 42-character row, and 40 + 2 / 2 gives 41.
    EXPECT_EQ(left + (row.size() - left) / 2, 41u) << row;  // centred on columns 40 and 41
    widest = std::max(widest, row.size());
  }
  EXPECT_EQ(widest, 60u);
  EXPECT_EQ(swordStrip("  x").size(), 95u);
}

}  // namespace
