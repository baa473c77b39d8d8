/*
 * Checks playItemDropRoll. Its animation builds a figure from digits on rows 2 to 20 over 32
 * frames, while a bar of colons grows on row 22. A started character outside the shops then gets
 * an Item Drop screen that waits for a key. frames() rebuilds the animation from every refresh the
 * test device recorded. drawnRows counts the figure's non-empty rows. Together they let the tests
 * compare frames without relying on their timing. The tests also check the lifetime item counter,
 * the sound effects and the flags that suppress the screen.
 */
#include "loot/item_drop_roll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/item_test_support.h"
#include "runtime/audio.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/hub_state.h"
#include "state/settings.h"

namespace {

class ItemDropRoll : public ItemTest {
 protected:
  // The animation's frames: the refreshes whose row 22 holds the bar (a frame is shown by
  // its delay and again by the next clear).
  std::vector<ShownScreen> frames() const {
    // Only refreshes with a colon on row 22 are frames. The bar grows by one each frame, so two
    // different frames never compare equal, and only the repeat of a frame is dropped.
    std::vector<ShownScreen> found;
    for (const ShownScreen& screen : device->presents) {
      if (screen.rows[22].find(':') == std::string::npos) continue;
      if (!found.empty() && found.back().rows == screen.rows) continue;
      found.push_back(screen);
    }
    return found;
  }
  static int drawnRows(const ShownScreen& screen) {
    int count = 0;
    // Rows 2 to 20 are where the figure is drawn, so rows 0, 21 and 22 are never counted.
    for (int y = 2; y <= 20; ++y) count += screen.rows[y].empty() ? 0 : 1;
    return count;
  }
};

TEST_F(ItemDropRoll, ThirtyTwoFramesBuildTheFigureAndTheBar) {
  slotJustLoaded = 0;  // no Item Drop screen
  playItemDropRoll();
  const auto shown = frames();
  ASSERT_EQ(shown.size(), 32u);
  for (int k = 1; k <= 32; ++k) {
    const ShownScreen& frame = shown[k - 1];
    EXPECT_EQ(frame.rows[22], std::string(23, ' ') + std::string(k, ':')) << k;
    EXPECT_EQ(frame.rows[0], "");
    EXPECT_EQ(frame.rows[21], "");
    // The digit changes every two frames and cycles through four values. Frames 1 and 2 use '1',
    // frames 9 and 10 use '1' again, and frame 32 uses '1' + 15 % 4 = '4'.
    const char digit = static_cast<char>('1' + (k - 1) / 2 % 4);
    for (int y = 2; y <= 20; ++y) {
      for (char c : frame.rows[y]) EXPECT_TRUE(c == ' ' || c == digit) << k << " row " << y;
    }
  }
  // Frames 1 and 2: eight rows and two cells of row 15.
  EXPECT_EQ(drawnRows(shown[0]), 9);
  EXPECT_EQ(shown[0].rows[15], std::string(28, ' ') + "1" + std::string(8, ' ') + "1");
  for (int y = 0; y <= 21; ++y) EXPECT_EQ(shown[1].rows[y], shown[0].rows[y]);
  EXPECT_EQ(shown[2].rows[15], "");
  EXPECT_EQ(drawnRows(shown[2]), 9);
  EXPECT_EQ(drawnRows(shown[6]), 11);  // each odd frame adds a row
  EXPECT_EQ(drawnRows(shown[8]), 13);  // frame 9 adds rows 15 and 18
  EXPECT_EQ(drawnRows(shown[20]), 19);
  // The spans of the whole figure.
  const ShownScreen& last = shown[31];
  // These are the first and last drawn columns of rows 2 to 20 in the final frame. The last column
  // is the row's length minus one, so no row carries trailing spaces. Rows 10 to 18 must also have
  // a gap inside their span.
  const int spans[19][2] = {{39, 39}, {37, 41}, {33, 45}, {31, 47}, {30, 48}, {30, 48}, {30, 48},
                            {31, 47}, {29, 49}, {27, 51}, {26, 51}, {26, 51}, {27, 50}, {28, 49},
                            {35, 43}, {31, 47}, {32, 46}, {37, 41}, {39, 39}};
  for (int i = 0; i < 19; ++i) {
    const std::string& text = last.rows[2 + i];
    EXPECT_EQ(static_cast<int>(text.find_first_not_of(' ')), spans[i][0]) << 2 + i;
    EXPECT_EQ(static_cast<int>(text.size()) - 1, spans[i][1]) << 2 + i;
    if (i >= 8 && i <= 16) {
      EXPECT_NE(text.find(' ', spans[i][0]), std::string::npos) << "a gap in row " << 2 + i;
    }
  }
  EXPECT_EQ(last.rows[2][39], '4');
  // Close to a second in all: 60 ms, then 30 ms a frame.
  EXPECT_EQ(lifetimeItemsFound, 1);
}

TEST_F(ItemDropRoll, TheItemDropScreenShowsOnlyForAStartedCharacterOutsideTheShops) {
  lifetimeItemsFound = 5;
  keys("k");
  playItemDropRoll();
  ASSERT_EQ(device->waits.size(), 1u);
  const ShownScreen& screen = device->waits.front();
  // Rows 0 and 23 are 79-wide frame lines. The message fills rows 8 to 14, starting at column 9 or
  // later, in colour 13, with a blank row on each side.
  EXPECT_EQ(screen.rows[0].size(), 79u);
  EXPECT_EQ(screen.rows[7], "");
  EXPECT_NE(screen.rows[8], "");
  EXPECT_NE(screen.rows[14], "");
  EXPECT_EQ(screen.rows[15], "");
  EXPECT_EQ(screen.rows[23].size(), 79u);
  EXPECT_NE(screen.rows[24].find("Press any key to continue..."), std::string::npos);
  for (int y = 8; y <= 14; ++y) {
    const std::size_t first = screen.rows[y].find_first_not_of(' ');
    EXPECT_GE(first, 9u);
    EXPECT_LE(screen.rows[y].size(), 70u);
    EXPECT_EQ(screen.color[y][first], colorOf(13));
  }
  // The screen adds one to the lifetime count, plays GIItemGet, GIItemRoll and Stop once each, and
  // leaves no music track.
  EXPECT_EQ(lifetimeItemsFound, 6);
  EXPECT_EQ(effectCount("GIItemGet"), 1);
  EXPECT_EQ(effectCount("GIItemRoll"), 1);
  EXPECT_EQ(effectCount("Stop"), 1);
  EXPECT_EQ(musicChannel.currentTrack, "NULL");

  // Any of the suppressing flags at exactly 1 skips the screen; kit page two does not.
  for (double* flag : {&craftingKitPage, &inBlacksmith, &chestLoot, &inMarket}) {
    // The waits are cleared first, so an empty list shows that this run, and only this flag,
    // suppressed the screen.
    device->waits.clear();
    *flag = 1;
    playItemDropRoll();
    EXPECT_TRUE(device->waits.empty());
    *flag = 0;
  }
  // The screen is suppressed only when a flag equals 1, so page 2 still waits for a key.
  craftingKitPage = 2;
  keys("k");
  playItemDropRoll();
  EXPECT_EQ(device->waits.size(), 1u);
}

TEST_F(ItemDropRoll, WithSoundOffTheFramesStayAndNoEffectPlays) {
  soundEffectsOff = 1;
  keys("k");
  playItemDropRoll();
  // The effects are gated on sound but the frames are not, so all 32 frames still appear.
  EXPECT_EQ(frames().size(), 32u);
  EXPECT_EQ(effectCount("GIItemRoll"), 0);
  EXPECT_EQ(effectCount("GIItemGet"), 0);
}

}  // namespace
