/*
 * Checks the startup notice and its archway pictures against a headless device that keeps a copy
 * of each screen shown at a key wait. The fixture turns screen keeping on and creates the Data
 * directory that the save file goes into. `screen` splits a kept screen into rows, and `colorAt`
 * compares a live terminal cell with a palette entry. One test plays the whole notice and checks
 * its layout, colours and saved marker. Another runs each combination of the notice and first-run
 * markers through `showStartupNotice` and then `applyFirstRunDefaults`, and the last checks the
 * two pictures on their own.
 */
#include "cinematics/startup_notice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "pictures/cinematic_pictures.h"
#include "progression/progression_test_support.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/settings.h"
#include "support/headless.h"

namespace {

namespace fs = std::filesystem;
// A plus, 77 dashes and a plus make a 79-character border; it sits above the picture, between the
// picture and the message, and below the message.
const std::string kFrame = "+" + std::string(77, '-') + "+";
const char* const kSave = "Data/mainsave_korvane.dat";

class StartupNoticeTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    device->keepScreens();
    // The save file is expected under Data, so the directory has to exist; `create_directory`
    // returns false without error when it is already there.
    fs::create_directory("Data");
    // Starts from colour 15, the colour the frame lines are later expected to be drawn in.
    setTextColor(15);
  }
  // Uses `at`, so asking for a screen that was never kept fails the test instead of reading past
  // the list; `getline` adds no empty row after a trailing newline.
  std::vector<std::string> screen(std::size_t index) const {
    std::vector<std::string> rows;
    std::istringstream text(device->keptScreens().at(index));
    for (std::string line; std::getline(text, line);) rows.push_back(line);
    return rows;
  }
  // Reads the live terminal, so it sees only the last screen drawn, and compares the foreground
  // red, green and blue with `colorFor(n)` while ignoring the background.
  static bool colorAt(int x, int y, int n) {
    const auto fg = terminal.cell(x, y).fg;
    const TCOD_ColorRGB want = colorFor(n).fg;
    return fg.r == want.r && fg.g == want.g && fg.b == want.b;
  }
};

// Pads so that the middle of the text lands near column 40: a 10-character text gets 5 + 40 - 10 =
// 35 spaces and fills columns 35 to 44.
std::string centred(const std::string& text) {
  return std::string(text.size() / 2 + 40 - text.size(), ' ') + text;
}

TEST_F(StartupNoticeTest, ThreeScreensOverTheArchwayThenTheMarkerIsSaved) {
  // A marker of 0 means the notice is still due; after it has been shown the marker is expected to
  // read 4.
  startupNoticeShown = 0;
  // One key for each of the three screens.
  keys("abc");
  showStartupNotice();
  EXPECT_EQ(device->keyWaits, 3);
  const char* const messages[] = {kAnnouncementHeading, kAnnouncementQuestion,
                                  kAnnouncementInvitation};
  for (std::size_t s = 0; s < 3; ++s) {
    const auto rows = screen(s);
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[0], kFrame);
    // The first two screens show the plain archway and the third shows the swirl.
    const auto& picture = s < 2 ? portalPlainRows() : portalSwirlRows();
    // Screen rows 1 to 20 hold picture rows 0 to 19.
    for (int y = 1; y <= 20; ++y) EXPECT_EQ(rows[y], picture[static_cast<std::size_t>(y - 1)]);
    EXPECT_EQ(rows[21], kFrame);
    EXPECT_EQ(rows[22], centred(messages[s]));
    EXPECT_EQ(rows[23], kFrame);
    EXPECT_EQ(rows[24], " Press any key to continue...");
  }
  // The swirl screen is still drawn: white frame lines, a grey archway, an orange message.
  EXPECT_TRUE(colorAt(0, 0, 15));
  // Column 16 of row 20 is the leftmost column of the archway's last row, as the picture test
  // below measures.
  EXPECT_TRUE(colorAt(16, 20, 7));
  EXPECT_TRUE(colorAt(0, 21, 15));
  EXPECT_TRUE(colorAt(40, 22, 16));
  EXPECT_TRUE(colorAt(0, 23, 15));
  EXPECT_EQ(startupNoticeShown, 4);
  EXPECT_TRUE(fs::exists(kSave));
}

// Each case gives the two markers before the calls, the number of screens (key waits) expected,
// whether the tutorial is switched on and whether the save is written. With {4, 3} nothing is due,
// so nothing is shown or written; with {0, 3} only the notice runs; with {2, 1} both steps run.
TEST_F(StartupNoticeTest, EachMarkerRepeatsOnlyItsOwnStep) {
  struct MarkerCase {
    double notice;
    double firstRun;
    int screens;
    bool tutorialSwitchedOn;
    bool written;
  };
  const MarkerCase cases[] = {{4, 3, 0, false, false},
                              {4, 0, 0, true, true},
                              {0, 3, 3, false, true},
                              {2, 1, 3, true, true}};
  for (const MarkerCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.notice << " " << c.firstRun);
    // Removing the save first means `fs::exists` reports only what this case wrote.
    fs::remove(kSave);
    startupNoticeShown = c.notice;
    firstRunMarker = c.firstRun;
    tutorialOn = 0;
    const int before = device->keyWaits;
    // Queues exactly as many keys as the case expects screens.
    keys(std::string(static_cast<std::size_t>(c.screens), 'k'));
    showStartupNotice();
    applyFirstRunDefaults();
    // `keyWaits` keeps counting across cases, so only the difference from `before` belongs to this
    // case.
    EXPECT_EQ(device->keyWaits - before, c.screens);
    EXPECT_EQ(tutorialOn, c.tutorialSwitchedOn ? 1 : 0);
    EXPECT_EQ(startupNoticeShown, 4);
    EXPECT_EQ(firstRunMarker, 3);
    EXPECT_EQ(fs::exists(kSave), c.written);
  }
}

// Both pictures are 20 rows tall. Across the plain rows, the leftmost non-blank column is 16 and
// the last column is 63. Each cell where the swirl differs from the plain picture was blank in the
// plain one, holds one of + % #, and lies in columns 23 to 56. There are more than 100 such cells.
TEST(PortalPictures, ArchwayFitsItsColumnsAndTheVortexStaysInItsOpening) {
  const auto& plain = portalPlainRows();
  const auto& swirl = portalSwirlRows();
  ASSERT_EQ(plain.size(), 20u);
  ASSERT_EQ(swirl.size(), 20u);
  std::size_t left = 80;
  std::size_t right = 0;
  int changed = 0;
  for (std::size_t y = 0; y < plain.size(); ++y) {
    left = std::min(left, plain[y].find_first_not_of(' '));
    // `size() - 1` is the last column of the row, trailing spaces included.
    right = std::max(right, plain[y].size() - 1);
    for (std::size_t x = 0; x < swirl[y].size(); ++x) {
      // A swirl row that is longer than its plain row is compared with blanks past the plain row's
      // end.
      const char before = x < plain[y].size() ? plain[y][x] : ' ';
      if (swirl[y][x] == before) continue;
      ++changed;
      EXPECT_EQ(before, ' ') << y << " " << x;
      EXPECT_NE(std::string("+%#").find(swirl[y][x]), std::string::npos) << y << " " << x;
      EXPECT_GT(x, 22u);
      EXPECT_LT(x, 57u);
    }
  }
  EXPECT_EQ(left, 16u);
  EXPECT_EQ(right, 63u);
  EXPECT_GT(changed, 100);
  EXPECT_NE(plain.back().find("|_______|"), std::string::npos);  // the pillars reach the foot
}

}  // namespace
