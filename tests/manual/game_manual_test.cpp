/*
 * Tests the in-game manual on a headless device. The device plays a scripted key string, keeps
 * each screen shown at a wait, and play() splits those screens into rows. The topic cases check
 * that each menu key opens pages whose count of bottom-row prompts matches, that every row fits in
 * 80 columns and 25 lines, and that the text colour ends at 15. Other tests cover the menu layout
 * and exact key matching, the affix header that names the enemy's tags in battle, the seven-key
 * wall-of-text notice and the status effect colours. A KeysExhausted throw marks a page still
 * waiting when the script has run out.
 */
#include "manual/game_manual.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "manual/manual_pages.h"
#include "manual/reference_pages.h"
#include "progression/progression_test_support.h"
#include "runtime/delays.h"
#include "runtime/headless_device.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "support/headless.h"

namespace {

// Splits a kept screen on newlines into rows; a trailing newline adds no empty row, because
// getline fails at end of input.
std::vector<std::string> rowsOf(const std::string& screen) {
  std::vector<std::string> rows;
  std::istringstream in(screen);
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

// The page prompt with its leading blank; tests match it at the start of row 24 using
// rfind(kPrompt, 0).
const std::string kPrompt = " Press any key to continue...";

// Compares only the foreground RGB of one cell with the foreground of colour number n; the
// background is ignored.
bool colorIs(int x, int y, int n) {
  const auto fg = terminal.cell(x, y).fg;
  const TCOD_ColorRGB want = colorFor(n).fg;
  return fg.r == want.r && fg.g == want.g && fg.b == want.b;
}

class ManualTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // keepScreens makes the device record each screen shown at a wait, which play() reads back
    // after the manual returns.
    device->keepScreens();
    // Each test starts outside battle; the affix test sets inBattle itself and puts it back to 0.
    inBattle = 0;
  }

  // Runs the manual with the keys and returns the screens shown at its waits.
  std::vector<std::vector<std::string>> play(const std::string& script) {
    keys(script);
    // If the manual asks for more keys than the script holds, the device throws KeysExhausted.
    // That is reported as a failure, and the screens kept so far are still returned.
    try {
      showGameManual();
    } catch (const KeysExhausted&) {
      ADD_FAILURE() << "the manual did not return after its keys";
    }
    std::vector<std::vector<std::string>> screens;
    for (const std::string& screen : device->keptScreens()) screens.push_back(rowsOf(screen));
    return screens;
  }
};

// Each topic: its key, the pages' waits (prompts on row 24 and silent waits), and a row that
// shows its first screen.
struct TopicCase {
  const char* key;
  int prompts;
  int silentWaits;
  const char* firstRow;
};

// Example: topic 1 has one prompt and five silent waits, so its script needs six x keys before A
// leaves the menu.
const TopicCase kTopicCases[] = {
    {"1", 1, 5, "  Your two ULTIMATE attacks can interrupt [[CHARGING]] enemies."},
    {"2", 3, 0, "    <ALPHA>      = Always accompanied by a powerful minion."},
    {"3", 1, 0, "   Bleed    [B] - Lose 1% of current HP per turn. Can stack."},
    {"4", 2, 0, "    [TRANSLOCATION METER] --> [LOCK]"},
    {"5", 1, 0, "     Common      - 45%"},
    {"6", 4, 0, "     - Ascendant-: 10% Bonus Experience Gain."},
    {"7", 7, 0, "    Your Armor value provides damage reduction."},
    {"8", 2, 3, "    [INTERFACE]"},
    {"9", 2, 0, "    Arena"},
    {"0", 4, 0, "    Crafting Kits"},
    {"q", 1, 0, "     [@] = Closest"},
    {"W", 3, 0, "    Kill Streak Bonus"},
    {"e", 1, 0, "    Faction Allegiances"},
    {"R", 1, 0, "                     Tiny     : +1 Dexterity, -1 Strength."},
    {"t", 1, 0, "    Potatoes"},
};

TEST_F(ManualTest, EveryTopicShowsItsPagesWithThePromptOnTheBottomRow) {
  for (const TopicCase& topic : kTopicCases) {
    SCOPED_TRACE(topic.key);
    // SetUp and TearDown are called by hand so that each topic gets a fresh device and key script
    // inside this one test.
    SetUp();
    const int waits = topic.prompts + topic.silentWaits;
    // The script is the topic key and Enter, one x per wait, then A and Enter to leave the menu.
    const auto screens = play(std::string(topic.key) + "\n" + std::string(waits, 'x') + "A\n");
    int prompts = 0;
    bool sawFirstRow = false;
    for (const auto& rows : screens) {
      ASSERT_EQ(rows.size(), 25u);
      for (const std::string& row : rows) EXPECT_LE(row.size(), 80u) << row;
      // A screen counts as a page prompt only when row 24 begins with kPrompt; the menu's own
      // bottom row holds ">" and is not counted.
      if (rows[24].rfind(kPrompt, 0) == 0) ++prompts;
      for (const std::string& row : rows) sawFirstRow = sawFirstRow || row == topic.firstRow;
      // The prompt only ever stands on the bottom row.
      for (int y = 0; y < 24; ++y) EXPECT_EQ(rows[y].find(kPrompt), std::string::npos) << y;
    }
    EXPECT_EQ(prompts, topic.prompts);
    EXPECT_TRUE(sawFirstRow);
    EXPECT_EQ(textColor, 15);
    TearDown();
  }
}

TEST_F(ManualTest, MenuRowsAndOnlyExactKeysOpenTopics) {
  // The six x keys after "1 2" pass topic 1's six waits, and then a lowercase a must leave the
  // menu, or play() reports a failure.
  const auto screens = play("10\nx\nBack\n\n1 2\nxxxxxxa\n");
  const auto& menu = screens.front();
  EXPECT_EQ(menu[0], "+" + std::string(77, '-') + "+");
  EXPECT_EQ(menu[2], std::string(35, ' ') + "Game Manual");
  EXPECT_EQ(menu[4], "    [1] Ult/Rage Meters");
  EXPECT_EQ(menu[13], "    [0] Miscellaneous");
  EXPECT_EQ(menu[15], "    [Q] Distances");
  EXPECT_EQ(menu[19], "    [T] Potatoes");
  EXPECT_EQ(menu[21], "  [A] Back");
  EXPECT_EQ(menu[24], ">");
  // "10", "x", "Back" and an empty line open nothing; "1 2" opens the ult/rage page only.
  int pagePrompts = 0;
  for (const auto& rows : screens) pagePrompts += rows[24].rfind(kPrompt, 0) == 0;
  EXPECT_EQ(pagePrompts, 1);
}

TEST_F(ManualTest, AffixHeaderNamesTheEnemysTagsInBattle) {
  struct Case {
    double battle;
    const char* a1;
    const char* a2;
    const char* title;
    const char* header;  // as centred: the trailing blank of the last tag included
  };
  // The ENEMY header appears only in battle with at least one tag or a title; outside battle, or
  // with nothing to name, the plain list title is shown.
  const Case cases[] = {
      {0, "<FAST> ", "", "", "List of Affixes"},
      {1, "<FAST> ", "<HEALTHY> ", "", "ENEMY: <FAST> <HEALTHY> "},
      {1, "", "", "[DOOMCASTER] ", "ENEMY: [DOOMCASTER] "},
      {1, "", "", "", "List of Affixes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    inBattle = c.battle;
    enemyAffix1 = c.a1;
    enemyAffix2 = c.a2;
    enemyAffix3 = "";
    enemyTitle = c.title;
    // CLS clears the screen so that row 0 holds only this header.
    runConsoleCommand("CLS");
    setTextColor(7);
    printAffixesHeader();
    const std::string header = c.header;
    // This is the expected centring column. For the 15-character List of Affixes it is 15/2 + 40 -
    // 15 = 32, so the row is 32 blanks, the header, then blanks up to 80 columns.
    const int start = static_cast<int>(header.size() / 2 + 40 - header.size());
    EXPECT_EQ(terminal.cellRow(0),
              std::string(start, ' ') + header + std::string(80 - start - header.size(), ' '));
    // The header's first cell is in colour 10, and the text colour ends at 15.
    EXPECT_TRUE(colorIs(start, 0, 10));
    EXPECT_EQ(textColor, 15);
  }
  inBattle = 0;
}

TEST_F(ManualTest, WallOfTextNeedsSevenKeysAndLeavesTheLastScreen) {
  keys(std::string(7, 'x'));
  showWallOfTextNotice();
  // keysLeft of 0 shows that the notice read exactly seven keys, one per screen, and returned
  // without asking for more.
  EXPECT_EQ(device->keysLeft(), 0u);
  EXPECT_EQ(row(24), kPrompt);
  EXPECT_EQ(row(20).find("MASSIVELY") != std::string::npos, true);
}

TEST_F(ManualTest, StatusEffectTagsTakeTheirOwnColours) {
  // No key: the page stops at its prompt with its colours still drawn.
  try {
    // The first wait throws KeysExhausted because no key is scripted; catching it leaves the drawn
    // page in place for inspection.
    showStatusEffectsPage();
  } catch (const KeysExhausted&) {
  }
  EXPECT_TRUE(colorIs(3, 6, 6));    // Shock, dark yellow
  EXPECT_TRUE(colorIs(3, 7, 14));   // Stun, yellow
  EXPECT_TRUE(colorIs(20, 6, 15));  // meanings in white
  EXPECT_EQ(terminal.cellRow(22).substr(0, 50),
            "   HP Regen [+] - HP regenerates.  MP Regen [+] - ");
  // Row 22 holds two regen tags: HP Regen at column 3 in colour 10 and MP Regen at column 36 in
  // colour 11.
  EXPECT_TRUE(colorIs(3, 22, 10));
  EXPECT_TRUE(colorIs(36, 22, 11));
}

}  // namespace
