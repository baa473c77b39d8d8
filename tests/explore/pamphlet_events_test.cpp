/*
 * Checks the pamphlet and good news pamphlet events: how answers are read on their screens, the
 * letter uncovered line by line, the standing change, and the rewards. Skipping, reading and
 * answering the good news all end by adding one pamphlet and 300 to each of the three experience
 * totals. expectRewards checks this from the fixture's 2 and 1000. A last test reads the good news
 * texts straight from the source assets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "explore/events/good_news_pamphlet.h"
#include "explore/events/pamphlet.h"
#include "explore_test_support.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/inventory.h"

namespace {

class PamphletTest : public ExploreTest {
 protected:
  void SetUp() override {
    ExploreTest::SetUp();
    playerLevel = 30;
    pamphlets = 2;
    playerExp = levelExpProgress = lifetimeExp = 1000;
    factionStanding = 0;
  }
  void expectRewards() {
    EXPECT_EQ(pamphlets, 3);
    EXPECT_EQ(playerExp, 1300);
    EXPECT_EQ(levelExpProgress, 1300);
    EXPECT_EQ(lifetimeExp, 1300);
  }
};

TEST_F(PamphletTest, SkippingGivesThePamphletAndExperienceAfterUnexpectedAnswers) {
  // "2", "read" and an empty line are not answers, and each shows the offer again. "A" skips, so
  // there are four waits and no cutscene track.
  keys("2\nread\n\nA\n");
  EXPECT_TRUE(endsInHubJump(runPamphletEvent));
  ASSERT_EQ(device->waits.size(), 4u);
  const auto rows = splitRows(device->waits[0]);
  EXPECT_EQ(rows[0], kFrame);
  EXPECT_EQ(rows[1], std::string(32, ' ') + ">> Pamphlet <<");
  EXPECT_EQ(rows[21], kFrame);
  EXPECT_EQ(rows[22], std::string(27, ' ') + "[1] Read  -or-  [A] Skip");
  EXPECT_EQ(rows[24], ">");
  EXPECT_FALSE(logged("music Audio/299_Cutscene.ogg"));
  expectRewards();
}

TEST_F(PamphletTest, ReadingUncoversTheLetterLineByLine) {
  MinStdEngine copy = randomEngine;
  // The letter is picked from 15 by the first draw of randomEngine, taken here on a copy.
  const PamphletLetter& letter = pamphletLetters()[copy.next() % 15];
  // Seven keys follow the "1": six uncover one more line each, and the seventh ends the pause.
  keys("1 and more\n" + std::string(7, 'x'));
  EXPECT_TRUE(endsInHubJump(runPamphletEvent));
  EXPECT_EQ(device->keysLeft(), 0u);
  EXPECT_TRUE(logged("music Audio/299_Cutscene.ogg"));
  // The offer, six silent waits, then the pause.
  ASSERT_EQ(device->waits.size(), 8u);
  const auto first = splitRows(device->waits[1]);
  EXPECT_EQ(first[2], std::string("  ") + letter.lines[0]);
  EXPECT_EQ(first[4], "");
  const auto last = splitRows(device->waits[7]);
  // The letter's lines sit on every other row, from 2 to 14.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(last[2 + 2 * i], std::string("  ") + letter.lines[i]);
  // A letter may have no signature, stored as an empty string.
  if (letter.signature[0] != '\0') {
    EXPECT_EQ(last[17], std::string(54, ' ') + letter.signature);
  }
  EXPECT_NE(last[24].find("Press any key to continue..."), std::string::npos);
  expectRewards();
}

TEST_F(PamphletTest, LettersAndPictureFitTheScreen) {
  for (const PamphletLetter& letter : pamphletLetters()) {
    for (const char* line : letter.lines) EXPECT_LE(std::string(line).size() + 2, 79u) << line;
    const std::string signature = letter.signature;
    // A signature starting at column 54 must end within 79 columns.
    EXPECT_TRUE(signature.empty() || (signature[0] == '-' && signature.size() + 54 <= 79));
  }
  EXPECT_STREQ(pamphletLetters()[0].lines[0],
               "Some worship demons. Truly powerful spirit beings who roam our land.");
  EXPECT_STREQ(pamphletLetters()[14].signature, "-Vudiv the Amazing");
  keys("a\n");
  EXPECT_TRUE(endsInHubJump(runPamphletEvent));
  const auto rows = splitRows(device->waits[0]);
  // On the skip screen, the picture keeps to columns 21 to 57 between rows 3 and 20.
  for (int r = 3; r < 21; ++r) {
    const std::string& text = rows[r];
    if (text.find_first_not_of(' ') == std::string::npos) continue;
    EXPECT_GE(text.find_first_not_of(' '), 21u) << r;
    EXPECT_LE(text.size(), 58u) << r;
  }
}

TEST_F(PamphletTest, GoodNewsMovesTheStandingWithinItsLimits) {
  struct Case {
    double from;
    const char* answer;
    double to;
    const char* said;
  };
  // The standing moves by one toward the chosen side: 3 with "1" goes to 4, and 0 with "A" goes to
  // -1. It stays put at 10 with "1" and at -10 with "a". The message names the side chosen.
  for (const Case& c : {Case{10, "1", 10, "  Your standing with The Brotherhood has increased."},
                        Case{-10, "a", -10, "  Your standing with The Resistance has increased."},
                        Case{0, "A", -1, "  Your standing with The Resistance has increased."},
                        Case{3, "1", 4, "  Your standing with The Brotherhood has increased."}}) {
    SCOPED_TRACE(c.from);
    factionStanding = c.from;
    pamphlets = 2;
    playerExp = levelExpProgress = lifetimeExp = 1000;
    device->waits.clear();
    // No pamphlet texts in this folder: the question follows the opening at once.
    keys(std::string("x") + "no\n\n" + c.answer + "\nx");
    EXPECT_TRUE(endsInHubJump(runGoodNewsPamphletEvent));
    EXPECT_EQ(factionStanding, c.to);
    ASSERT_EQ(device->waits.size(), 5u);
    const auto opening = splitRows(device->waits[0]);
    EXPECT_EQ(opening[1], std::string(28, ' ') + ">> Good News Pamphlet <<");
    EXPECT_EQ(splitRows(device->waits[1])[22], "  Agree with the Pamphlet?   [1] Yes  [A] No");
    EXPECT_EQ(splitRows(device->waits[4])[22], c.said);
    EXPECT_EQ(brotherhoodPamphlet, 1);
    EXPECT_TRUE(forceStoryText);
    expectRewards();
  }
}

// The answer moves the standing toward The Brotherhood, so every text must be its own
// preaching: each names it, and no two are the same.
TEST(PamphletFiles, EveryGoodNewsTextPreachesForTheBrotherhood) {
  std::set<std::string> texts;
  // The texts are numbered 1 to 23, and the set catches any two with the same content.
  for (int n = 1; n <= 23; ++n) {
    const std::filesystem::path path =
        std::filesystem::path(KORVANE_SOURCE_DIR) / "assets" / goodNewsPamphletPath(n);
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("The Brotherhood"), std::string::npos) << path;
    texts.insert(text);
  }
  EXPECT_EQ(texts.size(), 23u);
  EXPECT_EQ(goodNewsPamphletPath(7), "Terminal/Text/Etc/b7.dat");
}

}  // namespace
