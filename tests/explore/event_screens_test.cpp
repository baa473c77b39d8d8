/*
 * Checks the event screens and outcome panels on the recording device. It covers the shared layout
 * of an option screen, how typed answers are read, what the bread, potion and syringe events do to
 * HP, the bad, neutral and good sword panels, and the splash shown before an event. Each test
 * queues answers with keys(), runs an event under endsInHubJump, then reads the screens kept at
 * key waits or the live console rows. Dice outcomes are fixed with steerDice. The leave verb is
 * predicted by drawing the first d10 from a copy of diceEngine before the event draws it.
 */
#include "explore/event_screens.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "explore/ground_item_events.h"
#include "explore/outcome_panels.h"
#include "explore_test_support.h"
#include "state/character.h"
#include "state/hub_state.h"
#include "state/inventory.h"

namespace {

// The second option's verb, picked by the event's first d10 minus one: a draw of 3 gives " [2] Run
// away.".
const char* const kVerbs[] = {"Walk", "Jog",   "Run",    "Skip", "Sprint",
                              "Roll", "Sneak", "Tiptoe", "Dash", "Slip"};

class EventScreenTest : public ExploreTest {
 protected:
  // HP starts low against a higher maximum, so any heal shows as a move from 10 to 100. rawHide
  // starts at 0, so a found hide shows as a positive count.
  void SetUp() override {
    ExploreTest::SetUp();
    playerHp = 10;
    playerMaxHp = 100;
    rawHide = 0;
  }
  // Screens shown at key waits whose title row reads `title`.
  int screensTitled(const std::string& title) const {
    int n = 0;
    for (const std::string& screen : device->waits) {
      const auto rows = splitRows(screen);
      // The framed title is matched anywhere on row 1, because titles are centred with leading
      // blanks.
      if (rows.size() > 1 && rows[1].find(">> " + title + " <<") != std::string::npos) ++n;
    }
    return n;
  }
  // Only exact pure green and pure red foregrounds count; any other shade, such as the orange
  // banner, tests false in both helpers.
  bool green(int x, int y) const {
    const auto& fg = terminal.cell(x, y).fg;
    return fg.g == 255 && fg.r == 0 && fg.b == 0;
  }
  bool red(int x, int y) const {
    const auto& fg = terminal.cell(x, y).fg;
    return fg.r == 255 && fg.g == 0 && fg.b == 0;
  }
};

TEST_F(EventScreenTest, BreadScreenRowsFollowTheSharedShape) {
  // Drawing from a copy leaves diceEngine untouched, so the event's own first d10 yields this same
  // value.
  MinStdEngine copy = diceEngine;
  const int verb = uniformInt(copy, 1, 10);
  keys("2\n");
  // With two options "2" is the leave key, so one screen is shown and no panel waits for a key.
  EXPECT_TRUE(endsInHubJump(runBreadEvent));
  ASSERT_EQ(device->waits.size(), 1u);
  const auto rows = splitRows(device->waits[0]);
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[0], kFrame);
  EXPECT_EQ(rows[1], std::string(35, ' ') + ">> Bread <<");
  EXPECT_EQ(rows[2], kFrame);
  EXPECT_EQ(rows[3], "");
  EXPECT_NE(rows[4].find('!'), std::string::npos) << "the small banner starts on row 5";
  EXPECT_NE(rows[14].find('!'), std::string::npos) << "and ends on row 15";
  EXPECT_EQ(rows[15], "");
  EXPECT_EQ(rows[16], kFrame);
  EXPECT_EQ(rows[17], "> (It's a loaf of bread. On the floor.)");
  EXPECT_EQ(rows[18], kFrame);
  EXPECT_EQ(rows[19], " [1] Eat!");
  EXPECT_EQ(rows[20], std::string(" [2] ") + kVerbs[verb - 1] + " away.");
  EXPECT_EQ(rows[21], "");
  EXPECT_EQ(rows[22], "");
  EXPECT_EQ(rows[23], kFrame);
  EXPECT_EQ(rows[24], ">");
  EXPECT_EQ(lastRoll, verb);
  EXPECT_EQ(terminal.cell(40, 4).fg.g, 127) << "the banner is orange";
  EXPECT_EQ(terminal.cell(5, 19).fg.g, 255) << "options are white";
}

TEST_F(EventScreenTest, OptionCountSetsTheLeaveKeyAndTheEmptyRows) {
  struct Case {
    std::vector<std::string> options;
    std::string leave;
    int firstFrameRow;  // 0-based row of the lower frame line: always 23
  };
  for (const Case& c : {Case{{"One"}, "2", 23}, Case{{"One", "Two"}, "3", 23},
                        Case{{"One", "Two", "Three"}, "4", 23}}) {
    // The leave key is always one past the last option. With three options "[4]" falls on row 22
    // and no blank row is left before the frame.
    const EventScreen screen{"Test", 30, "> (Something.) ", c.options};
    EXPECT_EQ(leaveKeyFor(screen), c.leave);
    drawEventScreen(screen);
    for (std::size_t i = 0; i < c.options.size(); ++i)
      EXPECT_EQ(row(19 + static_cast<int>(i)), " [" + std::to_string(i + 1) + "] " + c.options[i]);
    // Only the " [n] " prefix of the leave row is checked, because its verb comes from a dice
    // draw.
    EXPECT_EQ(row(19 + static_cast<int>(c.options.size())).substr(0, 5), " [" + c.leave + "] ");
    // With one option the leave row is 20 and rows 21 and 22 must be blank; with three options
    // this loop runs zero times.
    for (int y = 20 + static_cast<int>(c.options.size()); y < 23; ++y) EXPECT_EQ(row(y), "");
    EXPECT_EQ(row(c.firstFrameRow), kFrame);
    EXPECT_EQ(row(24), ">");
  }
}

TEST_F(EventScreenTest, OnlyTheFirstWordAnswersAndAnythingElseShowsTheScreenAgain) {
  struct Case {
    const char* typed;
    int screens;
    bool healed;
  };
  // Only the first word counts, after leading blanks: "1 2" heals at once. "1x", "21", an empty or
  // all-blank line, "0", "a" and "3" are not option keys, and each shows the screen again, so
  // "0\na\n3\n1\n" makes four screens.
  const Case cases[] = {
      {"1 2\n", 1, true}, {"   1\n", 1, true},       {"1x\n1\n", 2, true},
      {"\n1\n", 2, true}, {"   \n1\n", 2, true},     {"0\na\n3\n1\n", 4, true},
      {"2\n", 1, false},  {"1x\n\n2 1\n", 3, false}, {"21\n2\n", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    device->waits.clear();
    playerHp = 10;
    // A heal shows a panel that waits for a key, so the extra "x" is added only then. keysLeft()
    // at 0 proves every key, that one included, was read.
    keys(std::string(c.typed) + (c.healed ? "x" : ""));
    EXPECT_TRUE(endsInHubJump(runBreadEvent));
    EXPECT_EQ(screensTitled("Bread"), c.screens);
    EXPECT_EQ(playerHp, c.healed ? 100 : 10);
    EXPECT_EQ(device->keysLeft(), 0u);
  }
}

TEST_F(EventScreenTest, KeysPressedInTheFirstHalfSecondAreLost) {
  // The "2" sent at the first poll is dropped, so the "1" that follows is the answer and the "x"
  // dismisses the heal panel. Had the "2" counted, the event would have left with HP still at 10.
  keys(
      "<POLL>2"
      "1\n"
      "x");
  EXPECT_TRUE(endsInHubJump(runBreadEvent));
  EXPECT_EQ(playerHp, 100) << "the early 2 did not leave";
}

TEST_F(EventScreenTest, BreadHealsOnlyAfterThePanelIsDismissed) {
  double hpAtPanel = -1;
  // Runs at each key wait; HP is read while the heal message is on row 22, before the key
  // dismisses the panel.
  device->onWait = [&] {
    if (row(22) == "  You are fully healed!") hpAtPanel = playerHp;
  };
  keys("1\nx");
  EXPECT_TRUE(endsInHubJump(runBreadEvent));
  EXPECT_EQ(hpAtPanel, 10);
  EXPECT_EQ(playerHp, 100);
  EXPECT_EQ(eventMessage, "You are fully healed!");
  EXPECT_FALSE(logged("effect GIncorrect"));
}

TEST_F(EventScreenTest, PotionRollDecidesBetweenHealAndHalving) {
  struct Case {
    int roll;
    double hpBefore;
    double hpAfter;
    const char* message;
    bool bad;
  };
  // The d3 drawn after the verb's d10 decides the outcome. A 1 or 2 sets HP to the maximum even
  // from above it (999 becomes 100). A 3 halves HP (999 to 499.5, 1 to 0.5) and plays the bad
  // panel.
  for (const Case& c : {Case{1, 999, 100, "You feel good. Real good.", false},
                        Case{2, 40, 100, "You feel good. Real good.", false},
                        Case{3, 999, 499.5, "You suddenly feel sick.", true},
                        Case{3, 1, 0.5, "You suddenly feel sick.", true}}) {
    SCOPED_TRACE(c.roll);
    audioLog().clear();
    device->waits.clear();
    playerHp = c.hpBefore;
    // The first d10 belongs to the leave verb; the potion's d3 comes second.
    steerDice([&](MinStdEngine& e) {
      uniformInt(e, 1, 10);
      return uniformInt(e, 1, 3) == c.roll;
    });
    MinStdEngine copy = diceEngine;
    const int verb = uniformInt(copy, 1, 10);
    keys("1\nx");
    EXPECT_TRUE(endsInHubJump(runPotionEvent));
    EXPECT_EQ(playerHp, c.hpAfter);
    EXPECT_EQ(eventMessage, c.message);
    EXPECT_EQ(logged("effect GIncorrect"), c.bad);
    EXPECT_EQ(lastRoll, verb) << "the potion's own draw leaves lastRoll alone";
    ASSERT_FALSE(device->waits.empty());
    EXPECT_EQ(splitRows(device->waits.front())[1], std::string(33, ' ') + ">> Potion <<");
  }
}

TEST_F(EventScreenTest, SyringeGivesAHideOnceInTenElseLeavesOneHitPoint) {
  for (int roll = 1; roll <= 10; ++roll) {
    SCOPED_TRACE(roll);
    playerHp = 77;
    rawHide = 0;
    // The second d10 is the syringe's: only 5 gives a raw hide and keeps HP at 77, and every other
    // face sets HP to 1.
    steerDice([&](MinStdEngine& e) {
      uniformInt(e, 1, 10);
      return uniformInt(e, 1, 10) == roll;
    });
    keys(roll == 5 ? "1\nxy" : "1\nx");  // the hide's own panel waits for a key too
    EXPECT_TRUE(endsInHubJump(runSyringeEvent));
    EXPECT_EQ(playerHp, roll == 5 ? 77 : 1);
    EXPECT_EQ(rawHide > 0, roll == 5);
    EXPECT_EQ(eventMessage, roll == 5 ? "You feel uneasy and vomit out a raw hide."
                                      : "You suddenly don't feel so well.");
  }
}

TEST_F(EventScreenTest, BadPanelSoundsAndShowsARedSword) {
  // Colour 11 is set first, so the panel's first frame line can be told apart from the red sword,
  // and so the reset to 15 at the end is visible.
  setTextColor(11);
  eventMessage = "Ouch.";
  keys("x");
  showBadOutcome();
  EXPECT_TRUE(logged("effect GIncorrect general"));
  EXPECT_EQ(row(0), kFrame);
  EXPECT_EQ(terminal.cell(0, 0).fg.r, 0) << "the first frame line is in the colour in force";
  for (int y = 1; y <= 4; ++y) EXPECT_EQ(row(y), "");
  EXPECT_EQ(row(5), std::string(39, ' ') + "_._");
  for (int y : {6, 7, 8, 11, 12, 13, 14, 15}) EXPECT_EQ(row(y), std::string(39, ' ') + ":::");
  EXPECT_EQ(row(9), std::string(33, ' ') + "|.....:::.....|");
  EXPECT_EQ(row(10), std::string(33, ' ') + "|:::::::::::::|");
  EXPECT_EQ(row(16), std::string(40, ' ') + "'");
  for (int y = 17; y <= 20; ++y) EXPECT_EQ(row(y), "");
  EXPECT_TRUE(red(40, 9));
  EXPECT_EQ(row(21), kFrame);
  EXPECT_FALSE(red(0, 21));
  EXPECT_EQ(row(22), "  Ouch.");
  EXPECT_EQ(row(23), kFrame);
  EXPECT_EQ(row(24), " Press any key to continue...");
  EXPECT_EQ(textColor, 15);
}

TEST_F(EventScreenTest, QuietPanelsStillDrawTheirPictures) {
  // With effects off, the bad panel logs no sound but still draws its red sword.
  soundEffectsOff = 1;
  eventMessage = "Hm.";
  keys("x");
  showBadOutcome();
  EXPECT_FALSE(logged("effect"));
  EXPECT_TRUE(red(40, 9));

  soundEffectsOff = 0;
  keys("x");
  // The neutral and good panels log no effect even with effects on.
  showNeutralOutcome();
  EXPECT_FALSE(logged("effect"));
  EXPECT_EQ(row(9), std::string(33, ' ') + "|.....:::.....|");
  EXPECT_EQ(terminal.cell(40, 9).fg.b, 255) << "the neutral sword is white";
  EXPECT_EQ(row(22), "  Hm.");

  keys("x");
  showGoodOutcome();
  EXPECT_FALSE(logged("effect"));
  // Cell (38,3) lies in the good panel's picture, which is drawn green.
  EXPECT_TRUE(green(38, 3));
  EXPECT_EQ(row(22), "  Hm.");
  EXPECT_EQ(row(21), kFrame);
}

TEST_F(EventScreenTest, SplashStopsTheMusicShowsTheLetteringThenPlaysTheQuestTrack) {
  // The quest track is already playing, so the splash has to stop it and start it again.
  musicChannel.currentTrack = "Audio/211_Quest.ogg";
  bool cyan = false;
  // The lettering can only be checked while the splash waits for its key, because the console is
  // cleared afterwards.
  device->onWait = [&] {
    const auto& fg = terminal.cell(23, 8).fg;
    cyan = terminal.cell(23, 8).ch == '_' && fg.r == 0 && fg.g == 255 && fg.b == 255;
  };
  keys("x");
  showNewEventSplash();
  ASSERT_EQ(device->waits.size(), 1u);
  const auto rows = splitRows(device->waits[0]);
  EXPECT_TRUE(cyan);
  EXPECT_EQ(rows[0], kFrame);
  for (int y = 1; y <= 7; ++y) EXPECT_EQ(rows[y], "");
  // Starting at 80, past every column, lets the smallest first non-blank column over rows 8 to 14
  // win.
  std::size_t leftmost = 80;
  for (int y = 8; y <= 14; ++y) {
    leftmost = std::min(leftmost, rows[y].find_first_not_of(' '));
    EXPECT_LE(rows[y].size(), 79u);
  }
  EXPECT_EQ(leftmost, 22u) << "the lettering starts in column 23";
  for (int y = 15; y <= 22; ++y) EXPECT_EQ(rows[y], "");
  EXPECT_EQ(rows[23], kFrame);
  EXPECT_EQ(rows[24], " Press any key to continue...");
  // The stop comes first, then the splash effect, then the quest track looped, all at the channel
  // volume of 80 set in SetUp.
  const std::vector<std::string> expected = {"music stop", "effect GINewEvent general volume 80",
                                             "music Audio/211_Quest.ogg loop volume 80"};
  EXPECT_EQ(audioLog(), expected) << "the same track starts again after the stop";
  EXPECT_EQ(row(0), "") << "the screen is cleared for the event";
  EXPECT_EQ(textColor, 15);
}

TEST_F(EventScreenTest, SplashWithMusicOffPlaysNoTrack) {
  // musicOff suppresses only the track; the splash effect is still logged.
  musicOff = 1;
  keys("x");
  showNewEventSplash();
  EXPECT_FALSE(logged("music Audio"));
  EXPECT_TRUE(logged("effect GINewEvent"));
}

}  // namespace
