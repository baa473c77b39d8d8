/*
 * Checks the story text player, first its word wrapper as plain functions and then whole playbacks
 * on a headless device that keeps screens at key waits and an audio layer that logs each call.
 * Each line of a file is a paragraph. It is framed, drawn and followed by a key wait, and three
 * paragraphs fill a screen before the next one starts a fresh screen. `SetUp` turns music off,
 * turns dialogue on, clears the force flag, sets the current track to "NULL" and empties the audio
 * log. `TearDown` puts the settings back because they are globals that other tests read. Tests
 * that turn music on check the order of the logged audio calls around a playback.
 */
#include "cinematics/story_player.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "progression/progression_test_support.h"
#include "runtime/audio.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/settings.h"
#include "support/headless.h"

namespace {

// The same 79-character border as in the story screens' frame rows.
const std::string kFrame = "+" + std::string(77, '-') + "+";

// The name is printed on failure; `built` is the exact string `wrapParagraph` must return for
// `text`.
struct WrapCase {
  const char* name;
  std::string text;
  std::string built;
};

// Each row starts with a space, words are joined by single spaces, each row ends with a space, and
// rows are joined by a newline. The row without its trailing space may be up to 75 characters: 1 +
// 36 + 1 + 37 = 75 stays on one row, while 1 + 36 + 1 + 38 = 76 moves the second word down.
TEST(StoryWrap, BuildsRowsAtSeventyFiveColumns) {
  const std::string a36(36, 'a');
  const std::string b37(37, 'b');
  const std::string b38(38, 'b');
  // At 80 letters this word is longer than any row, so it is placed on a row of its own and not
  // split.
  const std::string huge(80, 'h');
  const WrapCase cases[] = {
      {"four short words", "aaa bbb cccc dddddd", " aaa bbb cccc dddddd "},
      {"no words", "", " "},
      {"only blanks", " \t  ", " "},
      {"white space collapses", "  one\t\ttwo   three \r", " one two three "},
      {"exactly 75 stays on one row", a36 + " " + b37, " " + a36 + " " + b37 + " "},
      {"one letter more moves the word down", a36 + " " + b38, " " + a36 + " \n " + b38 + " "},
      {"a huge first word leaves the first row blank", huge + " x", " \n " + huge + " \n x "},
      {"a huge later word stands alone", "x " + huge + " y", " x \n " + huge + " \n y "},
  };
  for (const WrapCase& c : cases) {
    EXPECT_EQ(wrapParagraph(c.text), c.built) << c.name;
  }
  // A row of 70 characters takes a 5-letter word; a 1-letter word after it starts a new row.
  const std::string line69 = std::string(68, 'q');  // " " + 68 + " " = 70 characters
  // Traced: 1 + 68 = 69, adding " fives" makes 75 and fits, and " z" would make 77, so z starts
  // the next row.
  EXPECT_EQ(wrapParagraph(line69 + " fives z"), " " + line69 + " fives \n z ");
}

// Space, tab, newline, vertical tab, form feed and carriage return all separate words, runs of
// them give no empty words, and a text of only white space gives no words.
TEST(StoryWrap, SplitsOnEveryKindOfWhiteSpace) {
  EXPECT_EQ(splitWords("a\tb\nc\vd\fe\rf  g"),
            (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g"}));
  EXPECT_TRUE(splitWords(" \t\r\n").empty());
}

class StoryPlayerTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    device->keepScreens();
    musicOff = 1;
    dialogueDisabled = 0;
    forceStoryText = false;
    // "NULL" is the track name the tests expect to find once a playback that touched the music has
    // finished.
    musicChannel.currentTrack = "NULL";
    audioLog().clear();
  }
  void TearDown() override {
    musicOff = 0;
    dialogueDisabled = 0;
    forceStoryText = false;
    HeadlessTest::TearDown();
  }
  // Writing in binary keeps "\r\n" as two bytes, which the CR/LF test depends on.
  static void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  std::vector<std::string> screen(int index) const {
    std::vector<std::string> rows;
    std::istringstream text(device->keptScreens().at(static_cast<std::size_t>(index)));
    for (std::string line; std::getline(text, line);) rows.push_back(line);
    return rows;
  }
  // Colour 12 is the colour the bracket paragraphs are checked for.
  static bool redAt(int x, int y) {
    const auto fg = terminal.cell(x, y).fg;
    const TCOD_ColorRGB want = colorFor(12).fg;
    return fg.r == want.r && fg.g == want.g && fg.b == want.b;
  }
};

// Each paragraph is drawn and then waits for a key, so the third kept screen holds three stacked
// blocks of six rows (blank, frame, blank, text, blank, frame) in rows 0 to 17.
TEST_F(StoryPlayerTest, FramesThreeParagraphsAScreenAndKeepsTheFourth) {
  writeText("story.dat", "First one.\nSecond one.\nThird one.\nFourth one.\n");
  keys("abcd");
  playStoryText("story.dat");
  EXPECT_EQ(device->keyWaits, 4);
  EXPECT_EQ(device->keysLeft(), 0u);
  EXPECT_EQ(storyTextPath, "story.dat");
  const std::vector<std::string> third = screen(2);
  const std::vector<std::string> expected = {"", kFrame, "", " First one.",  "", kFrame,
                                             "", kFrame, "", " Second one.", "", kFrame,
                                             "", kFrame, "", " Third one.",  "", kFrame};
  for (std::size_t y = 0; y < expected.size(); ++y) EXPECT_EQ(third[y], expected[y]) << y;
  EXPECT_EQ(third[18], "");
  // The fourth starts a fresh screen and, with music off, is still there afterwards.
  EXPECT_EQ(row(1), kFrame);
  EXPECT_EQ(row(3), " Fourth one.");
  EXPECT_EQ(row(5), kFrame);
  EXPECT_EQ(row(7), "");
  EXPECT_EQ(textColor, 15);
  // With `musicOff` set in `SetUp`, no audio call is made at all.
  EXPECT_TRUE(audioLog().empty());
}

// Each 60-letter word needs a row of its own, so a block takes nine rows. The third block starts
// at row 18, with its frame at 19 and its text at 21 to 24, and its closing blank and frame would
// fall on rows 25 and 26.
TEST_F(StoryPlayerTest, RowsBelowTheScreenAreDroppedAndTheWaitStillComes) {
  // Three paragraphs of 4 text rows each need 27 rows: the last two are dropped, not wrapped.
  const std::string longLine = std::string(60, 'w') + " " + std::string(60, 'x') + " " +
                               std::string(60, 'y') + " " + std::string(60, 'z');
  writeText("long.dat", longLine + "\n" + longLine + "\n" + longLine + "\n");
  keys("abc");
  playStoryText("long.dat");
  EXPECT_EQ(device->keyWaits, 3);
  const std::vector<std::string> last = screen(2);
  ASSERT_EQ(last.size(), 25u);
  EXPECT_EQ(last[0], "");
  EXPECT_EQ(last[19], kFrame);
  EXPECT_EQ(last[21], " " + std::string(60, 'w'));
  EXPECT_EQ(last[24], " " + std::string(60, 'z'));
}

// " [Voice]" plus a space and the 69 letters would be 78 characters, so the paragraph wraps after
// "[Voice]". Its second row is 1 + 69 + 5 = 75 characters, and column 74 is its last letter.
TEST_F(StoryPlayerTest, BracketParagraphsAreRedOnEveryRow) {
  const std::string words = "[Voice] " + std::string(69, 'r') + " tail";
  writeText("red.dat", words + "\nNot [red] at all\n");
  keys("ab");
  playStoryText("red.dat");
  const std::vector<std::string> first = screen(0);
  EXPECT_EQ(first[3], " [Voice]");
  EXPECT_EQ(first[4], " " + std::string(69, 'r') + " tail");
  EXPECT_TRUE(redAt(1, 3));
  EXPECT_TRUE(redAt(1, 4));
  EXPECT_TRUE(redAt(74, 4));
  // The second paragraph's text lands on row 10, after the first paragraph's seven-row block (rows
  // 0 to 6) and its own blank, frame and blank.
  EXPECT_EQ(terminal.cellRow(10).substr(0, 5), " Not ");
  EXPECT_FALSE(redAt(1, 10));
  EXPECT_FALSE(redAt(6, 10));
  EXPECT_EQ(textColor, 15);
}

// The empty line between the two paragraphs still takes a block and a key wait, and the last
// paragraph counts even with no newline after it. That makes three waits, with the text rows at 3,
// 9 and 15.
TEST_F(StoryPlayerTest, CrLfFilesShowTheSameAsLfAndBlankLinesAreEmptyParagraphs) {
  writeText("crlf.dat", "Alpha  beta\r\n\r\nGamma");
  keys("abc");
  playStoryText("crlf.dat");
  EXPECT_EQ(device->keyWaits, 3);
  const std::vector<std::string> third = screen(2);
  EXPECT_EQ(third[3], " Alpha beta");
  EXPECT_EQ(third[7], kFrame);
  EXPECT_EQ(third[9], "");
  EXPECT_EQ(third[11], kFrame);
  EXPECT_EQ(third[15], " Gamma");
}

struct SwitchCase {
  const char* name;
  double dialogueOff;
  bool force;
  bool shown;
};

TEST_F(StoryPlayerTest, DialogueSwitchAndForceFlag) {
  writeText("s.dat", "Only line.\n");
  const SwitchCase cases[] = {
      {"dialogue on", 0, false, true},
      {"dialogue on, forced", 0, true, true},
      {"dialogue off", 1, false, false},
      {"dialogue off, forced", 1, true, true},
  };
  for (const SwitchCase& c : cases) {
    // Clears the screen and prints a marker line, so a skipped playback can be told from one that
    // drew over it.
    runConsoleCommand("CLS");
    out() << "caller's screen\n";
    storyTextPath.clear();
    dialogueDisabled = c.dialogueOff;
    forceStoryText = c.force;
    musicOff = 0;
    // Music on with a named track, so a playback that runs replaces it with "NULL" and a skipped
    // one leaves it alone.
    musicChannel.currentTrack = "Audio/town.ogg";
    audioLog().clear();
    const int waits = device->keyWaits;
    // Only the shown cases get a key; a skipped case must make no wait at all.
    if (c.shown) keys("k");  // a wait with no key queued would throw
    playStoryText("s.dat");
    if (c.shown) {
      EXPECT_EQ(device->keyWaits, waits + 1) << c.name;
      EXPECT_EQ(storyTextPath, "s.dat") << c.name;
      EXPECT_EQ(musicChannel.currentTrack, "NULL") << c.name;
      // The last kept screen; row 3 is the first paragraph's text row.
      EXPECT_EQ(screen(static_cast<int>(device->keptScreens().size()) - 1)[3], " Only line.")
          << c.name;
    } else {
      EXPECT_EQ(device->keyWaits, waits) << c.name;
      EXPECT_EQ(row(0), "caller's screen") << c.name;
      EXPECT_EQ(musicChannel.currentTrack, "Audio/town.ogg") << c.name;
      EXPECT_TRUE(audioLog().empty()) << c.name;
      EXPECT_TRUE(storyTextPath.empty()) << c.name;
    }
  }
}

// For a missing file and for an empty one, nothing is drawn and no key is awaited, yet the path is
// recorded. The music sequence still runs: a stop, the cutscene track looping at volume 80, and a
// final stop.
TEST_F(StoryPlayerTest, MissingOrEmptyFileShowsNothingAndReturns) {
  writeText("empty.dat", "");
  for (const char* path : {"no/such/file.dat", "empty.dat"}) {
    musicOff = 0;
    musicChannel.currentTrack = "Audio/town.ogg";
    audioLog().clear();
    const int waits = device->keyWaits;
    playStoryText(path);  // no keys queued: any wait would throw
    EXPECT_EQ(device->keyWaits, waits) << path;
    EXPECT_EQ(storyTextPath, path);
    // Every row is blank, so the screen is cleared even though nothing was shown.
    for (int y = 0; y < Terminal::kRows; ++y) EXPECT_EQ(row(y), "") << path << " row " << y;
    ASSERT_GE(audioLog().size(), 3u);
    EXPECT_EQ(audioLog().front(), "music stop");  // the caller's track fades out
    EXPECT_NE(std::find(audioLog().begin(), audioLog().end(),
                        "music Audio/299_Cutscene.ogg loop volume 80"),
              audioLog().end());
    EXPECT_EQ(audioLog().back(), "music stop");
    EXPECT_EQ(musicChannel.currentTrack, "NULL");
  }
}

// With music on, the screen is cleared once the last paragraph is done, unlike the music-off
// playback above where the fourth paragraph stays on screen.
TEST_F(StoryPlayerTest, ThreeParagraphsWithMusicClearAndFadeOut) {
  writeText("three.dat", "One.\nTwo.\nThree.\n");
  musicOff = 0;
  keys("abc");
  playStoryText("three.dat");
  EXPECT_EQ(device->keyWaits, 3);
  for (int y = 0; y < Terminal::kRows; ++y) EXPECT_EQ(row(y), "") << y;
  EXPECT_EQ(audioLog().back(), "music stop");
  EXPECT_EQ(musicChannel.volume, 80);
}

// A pamphlet is shown here with dialogue off because the force flag is set. Its music comes from a
// track whose name starts with the dark speech prefix, and no cutscene track appears anywhere in
// the log.
TEST_F(StoryPlayerTest, PamphletsPlayOverADarkSpeechTrack) {
  writeText("b1.dat", "Good news!\n");
  musicOff = 0;
  forceStoryText = true;
  dialogueDisabled = 1;
  keys("a");
  playPamphletText("b1.dat");
  EXPECT_EQ(device->keyWaits, 1);
  EXPECT_EQ(screen(0)[3], " Good news!");
  bool dark = false;
  for (const std::string& line : audioLog()) {
    // `rfind(prefix, 0) == 0` tests whether the log line starts with the prefix.
    dark = dark || line.rfind("music Audio/208_SpeechDark", 0) == 0;
    EXPECT_EQ(line.find("Cutscene"), std::string::npos);
  }
  EXPECT_TRUE(dark);
  EXPECT_EQ(audioLog().back(), "music stop");
}

}  // namespace
