// Every talk tree is a table: checked here for its shape (every option leads to a page,
// every page is reached), its widths, and every one of its screens drawn on the 25 rows.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pictures/picture_generator.h"
#include "runtime/headless_device.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "support/headless.h"
#include "talk/guardian_portrait.h"
#include "talk/talk_tree.h"
#include "talk/townsfolk_portraits.h"
#include "town/library.h"

namespace {

// A frame row: '+' at each end with 77 dashes between, 79 columns, the same limit every line below
// is held to.
const std::string kFrame = "+" + std::string(77, '-') + "+";

// greetings is the exact greeting count expected, and nameIndent is the number of blanks before
// the name on row 1.
struct TreeCase {
  const TalkTree* tree;
  std::size_t greetings;
  int nameIndent;
  std::size_t greetingLimit;  // the longest greeting, without its "> "
};

// Nine trees: five with 20 greetings and four with 10; a greetingLimit of 77 is the most that fits
// 79 columns after the "> ".
const std::vector<TreeCase>& trees() {
  static const std::vector<TreeCase> cases = {
      {&lycanTalkTree, 20, 37, 50},         {&octaviusTalkTree, 20, 36, 56},
      {&brotherThomasTalkTree, 20, 33, 77}, {&johannaTalkTree, 20, 36, 66},
      {&blacksmithTalkTree, 20, 35, 77},    {&lyssaTalkTree, 10, 37, 77},
      {&guardianTalkTree, 10, 36, 77},      {&cynthiaTalkTree, 10, 36, 77},
      {&gladiusTalkTree, 10, 36, 77},
  };
  return cases;
}

// rfind searching back from position 0 can only match at the start, so this is a prefix test.
bool startsWith(const std::string& text, const std::string& head) {
  return text.rfind(head, 0) == 0;
}

TEST(TalkTreeShape, EveryTreeHasTheTemplateAndEveryOptionLeadsToAPage) {
  for (const TreeCase& c : trees()) {
    const TalkTree& tree = *c.tree;
    SCOPED_TRACE(tree.name);
    EXPECT_EQ(tree.greetings.size(), c.greetings);
    for (const char* greeting : tree.greetings) {
      EXPECT_LE(std::string(greeting).size(), c.greetingLimit) << greeting;
      EXPECT_FALSE(std::string(greeting).empty());
    }
    // Each of the four questions must start with its bracketed number, " [1] " to " [4] ", and fit
    // in 79 columns.
    for (int q = 0; q < 4; ++q) {
      const std::string line = tree.questions[static_cast<std::size_t>(q)];
      EXPECT_TRUE(startsWith(line, " [" + std::to_string(q + 1) + "] ")) << line;
      EXPECT_LE(line.size(), 79U) << line;
    }
    // questionFourRow must give 79 columns, with the 10 characters of "[A] Back  " at columns 69
    // to 78.
    EXPECT_EQ(questionFourRow(tree.questions[3]).size(), 79U);
    EXPECT_EQ(questionFourRow(tree.questions[3]).substr(69), "[A] Back  ");

    // The sixteen pages, in template order, each path once.
    std::set<std::string> reached = {"1", "2", "3", "4"};
    for (std::size_t i = 0; i < tree.pages.size(); ++i) {
      const TalkPage& page = tree.pages[i];
      const std::string path = page.path;
      // Pages are stored in template order, and findTalkPage must return this very entry, so a
      // duplicated path would resolve to the earlier page and fail here.
      EXPECT_EQ(path, kTalkTreePaths[i]);
      EXPECT_EQ(findTalkPage(tree, path), &page) << path;
      const std::string answer = page.answer;
      EXPECT_TRUE(startsWith(answer, "> ")) << path;
      EXPECT_GT(answer.size(), 2U) << path;
      EXPECT_LE(answer.size(), 79U) << path;
      // A page has both options or neither.
      EXPECT_EQ(page.option1 == nullptr, page.option2 == nullptr) << path;
      if (page.isFinal()) continue;
      EXPECT_TRUE(startsWith(page.option1, " [1] ")) << path;
      EXPECT_TRUE(startsWith(page.option2, " [2] ")) << path;
      EXPECT_LE(std::string(page.option1).size(), 79U) << path;
      EXPECT_LE(std::string(page.option2).size(), 79U) << path;
      for (const char* key : {"1", "2"}) {
        // A child path is the parent's path plus ".1" or ".2", so "3" leads to "3.1" and "3.2".
        const std::string next = path + "." + key;
        EXPECT_NE(findTalkPage(tree, next), nullptr) << next << " is not in the table";
        reached.insert(next);
      }
    }
    for (const char* path : kTalkTreePaths) EXPECT_EQ(reached.count(path), 1U) << path;
    // The fixed shape: pages 1, 2, 3, 4, 3.1 and 4.1 ask, the other ten end.
    int asking = 0;
    for (const TalkPage& page : tree.pages) asking += page.isFinal() ? 0 : 1;
    EXPECT_EQ(asking, 6);
    EXPECT_FALSE(findTalkPage(tree, "3.1")->isFinal());
    EXPECT_FALSE(findTalkPage(tree, "4.1")->isFinal());
  }
}

// Each test starts the random engine at state 99, so the greeting draws can be repeated.
class TalkScreens : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    randomEngine.state = 99;
  }
  // The tree's picture as 12 rows, drawn alone.
  std::vector<std::string> picture(const TalkTree& tree) {
    // Clearing first leaves rows 0 to 11 holding only the picture, and the cursor must end on row
    // 12.
    runConsoleCommand("CLS");
    tree.drawPicture();
    std::vector<std::string> rows;
    for (int y = 0; y < 12; ++y) rows.push_back(row(y));
    EXPECT_EQ(terminal.row, 12) << "the picture is 12 rows";
    return rows;
  }
  // Talks down `path` and stops at that page's wait.
  void reach(const TalkTree& tree, const std::string& path) {
    std::string script;
    // Each '.' becomes Enter, so "3.1.2" sends "3", Enter, "1", Enter, "2", Enter; the empty path
    // sends nothing and stops at the greeting.
    for (const char c : path) script += c == '.' ? '\n' : c;
    keys(path.empty() ? script : script + "\n");
    try {
      runTalkTree(tree);
      // The tree should stop only by running out of keys at the page's wait; a normal return means
      // some key left the tree.
      ADD_FAILURE() << "the tree returned";
    } catch (const KeysExhausted&) {
    }
  }
};

TEST_F(TalkScreens, EveryScreenOfEveryTreeFillsTheTwentyFiveRows) {
  for (const TreeCase& c : trees()) {
    const TalkTree& tree = *c.tree;
    SCOPED_TRACE(tree.name);
    const std::vector<std::string> face = picture(tree);
    for (const std::string& line : face) EXPECT_LE(line.size(), 79U);

    // The empty path stands for the greeting screen, followed by the sixteen template paths.
    std::vector<std::string> paths = {""};
    for (const char* path : kTalkTreePaths) paths.push_back(path);
    for (const std::string& path : paths) {
      SCOPED_TRACE("page " + path);
      // The state before the screen is kept so a copy of the engine can work out which greeting
      // this showing draws.
      const std::uint32_t before = randomEngine.state;
      reach(tree, path);
      // Every screen shares one frame: rows 0 to 2 hold the name between frames, row 3 is blank,
      // the picture fills rows 4 to 15, and frames sit on rows 16, 18 and 23.
      EXPECT_EQ(row(0), kFrame);
      EXPECT_EQ(row(1), std::string(static_cast<std::size_t>(c.nameIndent), ' ') + tree.name);
      EXPECT_EQ(row(2), kFrame);
      EXPECT_EQ(row(3), "");
      for (int y = 0; y < 12; ++y) EXPECT_EQ(row(4 + y), face[static_cast<std::size_t>(y)]);
      EXPECT_EQ(row(16), kFrame);
      EXPECT_EQ(row(18), kFrame);
      EXPECT_EQ(row(23), kFrame);
      if (path.empty()) {
        MinStdEngine engine;
        engine.state = before;
        const std::size_t n = tree.greetings.size();
        // The greeting is greetings[next() % n] from the saved state; with 20 greetings, a next
        // value of 41 picks index 1.
        EXPECT_EQ(row(17), std::string("> ") + tree.greetings[engine.next() % n]);
        for (int q = 0; q < 3; ++q) {
          std::string line = tree.questions[static_cast<std::size_t>(q)];
          // row() trims trailing blanks, so the expected question is trimmed the same way.
          line.erase(line.find_last_not_of(' ') + 1);
          EXPECT_EQ(row(19 + q), line);
        }
        // cellRow keeps all 80 cells, so the 79-column question-four row is followed by one blank
        // cell.
        EXPECT_EQ(terminal.cellRow(22), questionFourRow(tree.questions[3]) + " ");
        EXPECT_EQ(row(24), ">");
        continue;
      }
      const TalkPage& page = *findTalkPage(tree, path);
      EXPECT_EQ(row(17), page.answer);
      if (page.isFinal()) {
        EXPECT_EQ(row(19), "");
        // On a final page, row 19 trims to empty but its first cell must still hold a space.
        EXPECT_EQ(terminal.cellRow(19)[0], ' ');
        EXPECT_EQ(row(24), " Press any key to continue...");
      } else {
        EXPECT_EQ(row(19), page.option1);
        EXPECT_EQ(row(20), page.option2);
        // Only first-level asking pages show the ">" prompt; second-level ones such as "3.1" leave
        // the last row empty.
        EXPECT_EQ(row(24), path.find('.') == std::string::npos ? ">" : "");
      }
      EXPECT_EQ(row(21), "");
      EXPECT_EQ(row(22), "");
    }
  }
}

TEST_F(TalkScreens, PresetsShowTheTreesFacesAndDrawNoRandomNumber) {
  // Each preset fixes the picture generator's gender letter and three choices, and drawing it must
  // leave the random engine's state unchanged.
  struct Preset {
    void (*draw)();
    const TalkTree* tree;
    char gender;
    int c1, c2, c3;
  };
  const Preset presets[] = {
      {drawOctaviusPortrait, &octaviusTalkTree, 'm', 9, 3, 8},
      {drawBrotherThomasPortrait, &brotherThomasTalkTree, 'm', 5, 13, 1},
      {drawBlacksmithPortrait, &blacksmithTalkTree, 'm', 5, 13, 15},
      {drawGladiusPortrait, &gladiusTalkTree, 'm', 1, 10, 18},
      {drawLycanPortrait, &lycanTalkTree, 'm', 3, 2, 15},
      {drawLyssaPortrait, &lyssaTalkTree, 'f', 1, 4, 43},
      {drawCynthiaPortrait, &cynthiaTalkTree, 'f', 18, 3, 45},
      {drawJohannaPortrait, &johannaTalkTree, 'f', 10, 2, 36},
  };
  for (const Preset& p : presets) {
    SCOPED_TRACE(p.tree->name);
    // The comparison is between function pointers, so the tree must draw with exactly this
    // function.
    EXPECT_EQ(p.tree->drawPicture, p.draw);
    const std::uint32_t before = randomEngine.state;
    runConsoleCommand("CLS");
    p.draw();
    EXPECT_EQ(terminal.row, 12);
    EXPECT_EQ(randomEngine.state, before);
    EXPECT_EQ(talkPictureGenerator.genderLetter, p.gender);
    EXPECT_EQ(talkPictureGenerator.choice1, p.c1);
    EXPECT_EQ(talkPictureGenerator.choice2, p.c2);
    EXPECT_EQ(talkPictureGenerator.choice3, p.c3);
  }
  // The guardian is checked here only for its draw function; its picture is checked by the next
  // test.
  EXPECT_EQ(guardianTalkTree.drawPicture, drawGuardianPortrait);
}

TEST_F(TalkScreens, GuardianCrystalBallSitsOnItsStand) {
  runConsoleCommand("CLS");
  drawGuardianPortrait();
  EXPECT_EQ(terminal.row, 12);
  // Rows 0 to 2 are blank in all 80 cells, the ball starts on row 3, and the stand fills row 11.
  for (int y = 0; y < 3; ++y) EXPECT_EQ(terminal.cellRow(y), std::string(80, ' '));
  EXPECT_EQ(terminal.cellRow(11).substr(0, 79),
            "                           |===o000=========000o===|                           ");
  // The ball widens from its 7-column rim to 23 columns, centred on column 39.
  const int widths[] = {7, 11, 15, 19, 21, 23, 23, 23};
  for (int y = 3; y < 11; ++y) {
    const std::string line = row(y);
    const std::size_t first = line.find_first_not_of(' ');
    EXPECT_EQ(static_cast<int>(line.size() - first), widths[y - 3]) << "row " << y;
    // first + size - 1 equals first + last, so it is 78 only when the ball is centred on column
    // 39; width 7 runs from 36 to 42, and 36 + 43 - 1 = 78.
    EXPECT_EQ(first + line.size() - 1, 78U) << "row " << y;
  }
  // Rows 4 to 7 together must hold at least one each of '+', '%' and '#'.
  const std::string glint = row(4) + row(5) + row(6) + row(7);
  for (const char mark : {'+', '%', '#'}) EXPECT_NE(glint.find(mark), std::string::npos);
}

// The bookcase door's PIN is the keys of the word that Octavius spells out: greetings 17,
// 15 and 16 name its first, second and last letters, and the page of keys 3, 1, 2 its third,
// a space, which a mobile telephone types on 0.
TEST(OctaviusHints, SpellTheLibraryDoorsPinAndNothingElseNamesALetter) {
  // A telephone keypad: each letter maps to its digit key, and space maps to 0.
  const std::map<char, char> keypad = {
      {'A', '2'}, {'B', '2'}, {'C', '2'}, {'D', '3'}, {'E', '3'}, {'F', '3'}, {'G', '4'},
      {'H', '4'}, {'I', '4'}, {'J', '5'}, {'K', '5'}, {'L', '5'}, {'M', '6'}, {'N', '6'},
      {'O', '6'}, {'P', '7'}, {'Q', '7'}, {'R', '7'}, {'S', '7'}, {'T', '8'}, {'U', '8'},
      {'V', '8'}, {'W', '9'}, {'X', '9'}, {'Y', '9'}, {'Z', '9'}, {' ', '0'}};
  // Returns the character right after the cue, or '?' after recording a failure if the cue is
  // missing.
  const auto letterAfter = [](const std::string& text, const std::string& cue) {
    const std::size_t at = text.find(cue);
    EXPECT_NE(at, std::string::npos) << text;
    return at == std::string::npos ? '?' : text[at + cue.size()];
  };
  const auto& g = octaviusTalkTree.greetings;
  const std::string third = findTalkPage(octaviusTalkTree, "3.1.2")->answer;
  EXPECT_NE(third.find("third"), std::string::npos);
  EXPECT_NE(third.find("space"), std::string::npos);
  // Greetings are indexed from 0, so g[16], g[14] and g[15] are greetings 17, 15 and 16.
  const std::string word = {letterAfter(g[16], "first letter is "),
                            letterAfter(g[14], "second letter is "), ' ',
                            letterAfter(g[15], "last letter is ")};
  std::string pin;
  // Characters not in the keypad become '?' instead of throwing from at().
  for (const char c : word) pin += keypad.count(c) ? keypad.at(c) : '?';
  EXPECT_EQ(pin, kLibraryDoorPin) << "the word is \"" << word << "\"";
  EXPECT_NE(std::string(g[18]).find("mobile telephone"), std::string::npos);

  // No other line gives a letter away.
  int hints = 0;
  for (const char* greeting : g)
    hints += std::string(greeting).find("letter is") != std::string::npos;
  for (const TalkPage& page : octaviusTalkTree.pages) {
    hints += std::string(page.answer).find("letter is") != std::string::npos;
    hints += std::string(page.answer).find("third") != std::string::npos;
  }
  // The 4 are the three cue greetings read above plus the "third" on page 3.1.2; any other line
  // with "letter is" or "third", or a page holding both, raises the count.
  EXPECT_EQ(hints, 4);
}

}  // namespace
