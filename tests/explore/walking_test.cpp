/*
 * Tests the walking animation and the quick footsteps transition. printsIn turns a recorded screen
 * into counts of upper and lower footprints, by counting '(' at four fixed columns on rows 9 and
 * 14. framesOf applies this to every hold the device recorded. walkWithRoll steers the d3 that
 * picks the ending and then plays the walk. The tests check the frame sequence, the music fade of
 * 9 per frame, the volume restored to the setting, silent modes and discarded keys.
 */
#include "town/walking.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "explore/walking_animation.h"
#include "explore_test_support.h"
#include "runtime/sound_cues.h"

namespace {

// The prints a frame shows: left edges of the upper prints (middle row 10, 0-based 9) and of
// the lower prints (middle row 15, 0-based 14).
struct Prints {
  int upper;
  int lower;
  bool operator==(const Prints&) const = default;
};

Prints printsIn(const std::string& screen) {
  const std::vector<std::string> rows = splitRows(screen);
  // Rows that are too short count as no print, so blank screens give {0, 0}.
  auto count = [&](int y, std::initializer_list<int> columns) {
    int n = 0;
    for (int x : columns) {
      if (y < static_cast<int>(rows.size()) && x < static_cast<int>(rows[y].size()) &&
          rows[y][x] == '(')
        ++n;
    }
    return n;
  };
  // The columns are the 0-based positions of '(' in each print, four on the upper row and four on
  // the lower.
  return {count(9, {7, 23, 39, 55}), count(14, {14, 31, 48, 64})};
}

std::vector<Prints> framesOf(const std::vector<ExploreRecordingDevice::Hold>& holds) {
  std::vector<Prints> frames;
  for (const auto& hold : holds) frames.push_back(printsIn(hold.screen));
  return frames;
}

class WalkingTest : public ExploreTest {
 protected:
  void walkWithRoll(int roll) {
    steerDice([roll](MinStdEngine& e) { return uniformInt(e, 1, 3) == roll; });
    playWalkingAnimation();
  }
};

TEST_F(WalkingTest, FootprintsStandWhereTheWalkPutsThem) {
  printFootprintFrame(4, 4);
  EXPECT_EQ(row(8), "        _ ___           _ ___           _ ___           _ ___");
  EXPECT_EQ(row(9), "       ( |   `\\        ( |   `\\        ( |   `\\        ( |   `\\");
  EXPECT_EQ(row(10), "        \"`-.__'         \"`-.__'         \"`-.__'         \"`-.__'");
  EXPECT_EQ(row(13), "               _ .-=+,          _ .-=+,          _ .-=+,         _ .-=+,");
  EXPECT_EQ(row(14), "              ( |    /         ( |    /         ( |    /        ( |    /");
  EXPECT_EQ(
      row(15),
      "               \"'\"\"\"'           \"'\"\"\"'           \"'\"\"\"'          \"'\"\"\"'");
  for (int y : {0, 7, 11, 12, 16, 24}) EXPECT_EQ(row(y), "");
}

TEST_F(WalkingTest, EachRollPlaysItsFramesFadesAndEnding) {
  struct Case {
    int roll;
    std::vector<Prints> frames;
  };
  const Prints blank{0, 0};
  // Every roll opens with the same five frames, adding one upper print, then one lower print, in
  // turn.
  const std::vector<Prints> opening = {blank, {1, 0}, {1, 1}, {2, 1}, {2, 2}};
  auto with = [&](std::vector<Prints> tail) {
    std::vector<Prints> all = opening;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  // Roll 1 reaches 3 and 3 and then blinks three times, roll 2 stops at 3 and 2 and blinks, and
  // roll 3 blanks after 2 and 2. That gives 11, 10 and 9 frames.
  const Case cases[] = {
      {1, with({{3, 2}, {3, 3}, blank, {3, 3}, blank, {3, 3}})},
      {2, with({{3, 2}, blank, {3, 2}, blank, {3, 2}})},
      {3, with({blank, {2, 2}, blank, {2, 2}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    device->holds.clear();
    audioLog().clear();
    musicChannel.volume = 100;
    musicVolume = 80;
    musicChannel.currentTrack = "Audio/201_MainTown.ogg";
    footstepsDelay = 0;
    const long long start = device->nowMs();
    walkWithRoll(c.roll);
    EXPECT_EQ(lastRoll, c.roll);
    EXPECT_EQ(footstepsDelay, 100);
    EXPECT_EQ(framesOf(device->holds), c.frames);
    // Every hold sees the volume of the fades before it: 9 less per frame shown.
    for (std::size_t i = 0; i < device->holds.size(); ++i)
      EXPECT_EQ(device->holds[i].volume, std::max(0, 100 - 9 * static_cast<int>(i)));
    // Each frame is held for at least footstepsDelay, which is 100 ms.
    EXPECT_GE(device->nowMs() - start, 100 * static_cast<long long>(c.frames.size()));
    const int fades = static_cast<int>(c.frames.size()) - 1;
    EXPECT_GE(fades, 1);
    EXPECT_EQ(musicChannel.volume, 80) << "back to the setting";
    EXPECT_EQ(musicChannel.currentTrack, "NULL");
    ASSERT_FALSE(audioLog().empty());
    EXPECT_EQ(audioLog().front().rfind("effect GIFootsteps general", 0), 0u);
    EXPECT_EQ(audioLog().back(), "music stop");
    // The last frame is left on screen.
    EXPECT_EQ(printsIn(screenText(terminal.shown())), c.frames.back());
  }
}

TEST_F(WalkingTest, EndingSetsTheSettingAndNeverGoesAboveIt) {
  struct Case {
    int roll;
    int startVolume;
    double setting;
    int endVolume;
  };
  // The ending volume is the setting, whatever the start: a start of 5 with setting 30 ends at 30,
  // and a setting of 70.9 ends at 70.
  for (const Case& c : {Case{1, 100, 80, 80}, Case{2, 5, 30, 30}, Case{3, 80, 80, 80},
                        Case{1, 70, 70, 70}, Case{2, 70, 70.9, 70}, Case{3, 0, 55, 55}}) {
    SCOPED_TRACE(c.roll);
    musicChannel.volume = c.startVolume;
    musicVolume = c.setting;
    walkWithRoll(c.roll);
    EXPECT_EQ(musicChannel.volume, c.endVolume);
  }
}

TEST_F(WalkingTest, SoundOffStillWalksAndMusicOffStillFades) {
  soundEffectsOff = 1;
  musicOff = 1;
  musicChannel.volume = 70;
  walkWithRoll(2);
  EXPECT_FALSE(logged("effect"));
  // Roll 2 still shows its 10 frames with effects off.
  EXPECT_EQ(device->holds.size(), 10u);
  EXPECT_EQ(musicChannel.volume, 70);
}

TEST_F(WalkingTest, KeysTypedDuringTheWalkAreLost) {
  // The keys sit between poll markers; none may be left after the walk.
  keys("<POLL>a<POLL>b");
  walkWithRoll(3);
  EXPECT_EQ(device->keysLeft(), 0u);
}

TEST_F(WalkingTest, QuickWalkShowsNineFramesAndComesBackToTheSetting) {
  musicChannel.volume = 80;
  musicVolume = 80;
  playFootstepsTransition();
  // The quick walk uses a 70 ms delay and nine frames, and its last hold sees volume 8.
  EXPECT_EQ(footstepsDelay, 70);
  const std::vector<Prints> expected = {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2},
                                        {3, 2}, {3, 3}, {4, 3}, {4, 4}};
  EXPECT_EQ(framesOf(device->holds), expected);
  EXPECT_EQ(device->holds.back().volume, 8);
  EXPECT_EQ(musicChannel.volume, 80);
  EXPECT_EQ(musicChannel.currentTrack, "NULL");
  EXPECT_TRUE(logged("effect GIFootsteps"));
}

}  // namespace
