// Talking to each townsperson whose place is open: "t" at the place opens the tree, a walk
// down it shows its pages, and "a" at the greeting screen brings the place back.
#include <gtest/gtest.h>

#include <string>

#include "progression/campground.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "support/headless.h"
#include "support/location_test.h"
#include "talk/talk_tree.h"
#include "town/blacksmith.h"
#include "town/library.h"
#include "town/market.h"
#include "town/temple.h"

namespace {

class TalkAtPlaces : public LocationTest {
 protected:
  void SetUp() override {
    LocationTest::SetUp();
    seedAllEngines(5);
  }
  int keptScreensShowing(const std::string& text) const {
    return countScreensShowing(device->keptScreens(), text);
  }
};

TEST_F(TalkAtPlaces, EachKeeperAnswersAndHandsThePlaceBack) {
  struct Place {
    void (*show)();
    const char* header;
    const TalkTree* tree;
    const char* talkKey;
  };
  const Place places[] = {
      {showBlacksmith, "| BLACKSMITH:", &blacksmithTalkTree, "t"},
      {showMarket, "| MARKET:", &cynthiaTalkTree, "T"},
      {showTemple, "| TEMPLE:", &brotherThomasTalkTree, "t"},
      {showLibrary, "| LIBRARY:", &octaviusTalkTree, "T"},
      {showCampground, "| CAMPGROUND:", &johannaTalkTree, "t"},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.tree->name);
    device->keepScreens();
    const std::size_t before = device->keptScreens().size();
    // Question 3, its second page, the second answer; then question 1 and "a" on its page,
    // which goes back to the greeting screen; then "a" there.
    const std::string script = std::string(place.talkKey) + "\n3\n1\n2\n 1\na\na\n";
    EXPECT_FALSE(playLocation(place.show, script)) << "the place stays open";
    ASSERT_GE(device->keptScreens().size(), before + 8);
    const auto shows = [&](std::size_t n, const std::string& text) {
      return device->keptScreens()[before + n].find(text) != std::string::npos;
    };
    EXPECT_TRUE(shows(1, place.tree->questions[0])) << "the greeting screen";
    EXPECT_TRUE(shows(2, findTalkPage(*place.tree, "3")->answer));
    EXPECT_TRUE(shows(3, findTalkPage(*place.tree, "3.1")->answer));
    EXPECT_TRUE(shows(4, findTalkPage(*place.tree, "3.1.2")->answer));
    EXPECT_TRUE(shows(4, "Press any key to continue..."));
    EXPECT_TRUE(shows(6, findTalkPage(*place.tree, "1")->answer));
    EXPECT_TRUE(shows(7, place.tree->questions[0])) << "\"a\" on a page shows the greeting again";
    EXPECT_GT(rowStarting(place.header), 0) << "the place shows itself again";
  }
}

TEST_F(TalkAtPlaces, TheTalkShowsInTheWhiteThePlaceLeaves) {
  playLocation(showTemple, "t\n");
  EXPECT_EQ(row(1), std::string(33, ' ') + "Brother Thomas");
  const auto white = colorOf(15);
  const auto fg = terminal.cell(2, 17).fg;
  EXPECT_TRUE(fg.r == white.r && fg.g == white.g && fg.b == white.b);
}

// From the title: a new character walks to the campground, the one place open from the
// start, asks Johanna about camping and comes back to the camp.
TEST(TalkInPlay, JohannaAnswersAtTheCampground) {
  TempDir dir;
  const GameRun run =
      playGame(startupKeys(true) + newCharacterKeys(1, "Brak") + "g\nt\n4\n2\n a\n");
  int pages = 0;
  for (const std::string& screen : run.screens) {
    pages += screen.find(findTalkPage(johannaTalkTree, "4")->answer) != std::string::npos;
    pages += screen.find(findTalkPage(johannaTalkTree, "4.2")->answer) != std::string::npos;
  }
  EXPECT_EQ(pages, 2);
  EXPECT_NE(run.screens.back().find("| CAMPGROUND:"), std::string::npos);
  EXPECT_EQ(inCampground, 1);
}

}  // namespace
