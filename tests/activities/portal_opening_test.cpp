/*
 * Plays the long and the short portal openings and checks that each one runs for about half a
 * second per frame and presents at least one screen. It also checks that each logs the portal
 * effect exactly once and leaves all 25 rows blank with the cursor back on row 0.
 */
#include "activities/portal_opening.h"

#include <gtest/gtest.h>

#include "runtime/audio.h"
#include "runtime/headless_device.h"
#include "runtime/terminal.h"
#include "support/headless.h"

namespace {

class PortalOpeningTest : public HeadlessTest {};

TEST_F(PortalOpeningTest, FramesFitTheScreenAndEndOnAClearedOne) {
  struct Case {
    void (*play)();
    int frames;
  };
  for (const Case c : {Case{playLongPortalOpening, 5}, Case{playPortalOpening, 3}}) {
    loadAllEffects();
    audioLog().clear();
    device->keepScreens();
    const int presentsBefore = device->presents;
    const std::int64_t before = device->nowMs();
    c.play();
    // The elapsed time must fall in [500 × frames, 500 × frames + 500) ms, so the five-frame
    // opening must take 2500 to 2999 ms.
    EXPECT_GE(device->nowMs() - before, 500 * c.frames);
    EXPECT_LT(device->nowMs() - before, 500 * c.frames + 500);
    EXPECT_GT(device->presents, presentsBefore);
    int portal = 0;
    for (const auto& line : audioLog()) portal += line.rfind("effect GIPortal", 0) == 0;
    EXPECT_EQ(portal, 1);
    for (int y = 0; y < 25; ++y) EXPECT_EQ(row(y), "");
    EXPECT_EQ(terminal.row, 0);
  }
}

}  // namespace
