// The talk engine played by keys: every kind of page and the way back from each, the
// greeting draw, the first-word rule and a flat stack however long the player talks.
#include "talk/talk_tree.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/headless_device.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "support/headless.h"

namespace {

const std::string kFrame = "+" + std::string(77, '-') + "+";

std::vector<std::string> rowsOf(const std::string& screen) {
  std::vector<std::string> rows;
  std::istringstream in(screen);
  for (std::string line; std::getline(in, line);) rows.push_back(line);
  rows.resize(25);
  return rows;
}

// The greeting that the next showing of the greeting screen draws from `engine`.
std::string nextGreeting(const TalkTree& tree, MinStdEngine engine) {
  const std::uint32_t n = static_cast<std::uint32_t>(tree.greetings.size());
  return std::string("> ") + tree.greetings[engine.next() % n];
}

std::string answer(const char* path) {
  return findTalkPage(lycanTalkTree, path)->answer;
}

// Records the stack frame of every key wait, so a test can see the depth the waits run at.
class DepthDevice : public HeadlessDevice {
 public:
  void onKeyWait(const TCOD_Console& shown) override {
    frames.push_back(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
    HeadlessDevice::onKeyWait(shown);
  }
  std::vector<std::uintptr_t> frames;
};

class TalkTreeTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    device->keepScreens();
    randomEngine.state = 4242;
  }
  // Talks until the tree returns (true) or the keys run out at a wait (false).
  bool talk(const TalkTree& tree, const std::string& script) {
    keys(script);
    try {
      runTalkTree(tree);
    } catch (const KeysExhausted&) {
      return false;
    }
    return true;
  }
  std::vector<std::string> screen(std::size_t n) const {
    return rowsOf(device->keptScreens().at(n));
  }
};

TEST_F(TalkTreeTest, WalksEveryKindOfPageAndBack) {
  MinStdEngine engine = randomEngine;
  // Each expected screen: the answer row, then the last row.
  struct Step {
    std::string keysAfter;
    std::string answerRow;  // empty for a greeting screen (checked against the draw)
    std::string lastRow;
  };
  const std::vector<Step> steps = {
      {"1\n", "", ">"},                                       // greeting screen
      {"2\n", answer("1"), ">"},                              // first-level option page
      {" ", answer("1.2"), " Press any key to continue..."},  // final page
      {"   3 more words\n", "", ">"},                         // leading blanks and later words
      {"1\n", answer("3"), ">"},
      {"1\n", answer("3.1"), ""},  // second level: no prompt
      {"k", answer("3.1.1"), " Press any key to continue..."},
      {"4\n", "", ">"},
      {"2\n", answer("4"), ">"},
      {"k", answer("4.2"), " Press any key to continue..."},
      {"2\n", "", ">"},
      {"a\n", answer("2"), ">"},  // "a" on a page goes back to the greeting
      {"\n", "", ">"},            // an empty line draws a new greeting
      {"11\n", "", ">"},          // a longer word matches nothing
      {"4\n", "", ">"},
      {"1\n", answer("4"), ">"},
      {"A\n", answer("4.1"), ""},  // "A" on a second-level page goes back too
      {"A\n", "", ">"},            // and "A" at the greeting screen leaves
  };
  std::string script;
  for (const Step& step : steps) script += step.keysAfter;
  ASSERT_TRUE(talk(lycanTalkTree, script)) << "the tree returns on \"A\" at its greeting";
  EXPECT_EQ(device->keysLeft(), 0U);
  ASSERT_EQ(device->keptScreens().size(), steps.size());

  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::vector<std::string> rows = screen(i);
    if (steps[i].answerRow.empty()) {
      EXPECT_EQ(rows[17], nextGreeting(lycanTalkTree, engine)) << "screen " << i;
      engine.next();
      EXPECT_EQ(rows[19], " [1] Why is there a Guild Hall here?");
      EXPECT_EQ(rows[22],
                " [4] Do you have any idea of where Cyrus might be?                   [A] Back");
    } else {
      EXPECT_EQ(rows[17], steps[i].answerRow) << "screen " << i;
    }
    EXPECT_EQ(rows[24], steps[i].lastRow) << "screen " << i;
    EXPECT_EQ(rows[0], kFrame);
    EXPECT_EQ(rows[1], std::string(37, ' ') + "Lycan");
    EXPECT_EQ(rows[23], kFrame) << "screen " << i;
  }
  EXPECT_EQ(randomEngine.state, engine.state) << "one step per greeting screen, none for pages";
}

TEST_F(TalkTreeTest, OptionAndFinalPagesHaveTheirRows) {
  EXPECT_FALSE(talk(lycanTalkTree, "4\n1\n2\n"));
  const std::vector<std::string> second = screen(2);
  EXPECT_EQ(second[17], "> I read about it in a book.");
  EXPECT_EQ(second[19], " [1] Really?");
  EXPECT_EQ(second[20], " [2] Which book?");
  EXPECT_EQ(second[21], "");
  EXPECT_EQ(second[22], "");
  EXPECT_EQ(second[24], "");
  // The final page: rows 19 and 20 hold one blank each, 21 and 22 nothing.
  EXPECT_EQ(row(17), "> \"The Great Book\", of course. Is there any other?");
  EXPECT_EQ(terminal.cellRow(19), std::string(80, ' '));
  EXPECT_EQ(terminal.cellRow(20), std::string(80, ' '));
  EXPECT_EQ(row(21), "");
  EXPECT_EQ(row(23), kFrame);
  EXPECT_EQ(row(24), " Press any key to continue...");
}

TEST_F(TalkTreeTest, GreetingNumberIsTheNewStateModNPlusOne) {
  // Find states whose next step gives the first and the last greeting of a list of 20.
  for (const std::uint32_t want : {0U, 19U}) {
    MinStdEngine probe;
    for (std::uint32_t s = 1;; ++s) {
      probe.state = s;
      if (probe.next() % 20 == want) {
        randomEngine.state = s;
        break;
      }
    }
    const std::size_t before = device->keptScreens().size();
    talk(lycanTalkTree, "a\n");
    EXPECT_EQ(screen(before)[17], std::string("> ") + lycanTalkTree.greetings[want]);
  }
  EXPECT_EQ(screen(1)[17], "> Fighting!");
}

TEST_F(TalkTreeTest, TalkingForHoursKeepsTheStackFlat) {
  terminal.close();
  auto owned = std::make_unique<DepthDevice>();
  DepthDevice* depth = owned.get();
  terminal.open(std::move(owned), "test");
  device = depth;

  std::string script;
  for (int i = 0; i < 300; ++i) script += "3\n1\n2\n ";  // three pages, then back
  for (int i = 0; i < 300; ++i) script += "x\n";         // wrong words at the greeting
  script += "a\n";
  ASSERT_TRUE(talk(lycanTalkTree, script));
  ASSERT_EQ(depth->frames.size(), 300U * 4 + 300 + 1);
  // Every showing of the greeting screen waits at the very same depth.
  const std::uintptr_t first = depth->frames.front();
  for (std::size_t i = 0; i < 1200; i += 4) EXPECT_EQ(depth->frames[i], first) << "wait " << i;
  for (std::size_t i = 1200; i < depth->frames.size(); ++i) {
    EXPECT_EQ(depth->frames[i], first) << "wait " << i;
  }
}

TEST_F(TalkTreeTest, PrintsInTheColourItWasGiven) {
  setTextColor(12);
  terminal.printText(79, 24, "#");
  const TCOD_ColorRGBA red = terminal.cell(79, 24).fg;
  EXPECT_FALSE(talk(lycanTalkTree, "3\n1\n"));
  EXPECT_EQ(textColor, 12);
  for (const auto& [x, y] :
       {std::pair{0, 0}, std::pair{37, 1}, std::pair{0, 17}, std::pair{1, 19}}) {
    const TCOD_ColorRGBA fg = terminal.cell(x, y).fg;
    EXPECT_TRUE(fg.r == red.r && fg.g == red.g && fg.b == red.b) << x << "," << y;
  }
}

}  // namespace
