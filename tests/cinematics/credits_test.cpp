/*
 * Tests for the credits sequence: the name-column pages read from name files, the fixed role
 * pages, the whole run with its music, the route from the title menu, and the name files shipped
 * with the game. writeNames builds a name file and expectColumnPage checks the 25 rows of one page
 * against rows built with cell. Screens are kept at every key wait, and the tests index them in
 * the order they were shown. Audio is reset in SetUp, so the first and last entries of the audio
 * log belong to the credits.
 */
#include "cinematics/credits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "runtime/audio.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/settings.h"
#include "support/headless.h"

namespace {

const std::string kFrame = "+" + std::string(77, '-') + "+";

class CreditsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Keeping screens records the whole screen at each key wait, and screen(index) reads those
    // records back.
    device->keepScreens();
    musicOff = 0;
    // Resetting the current track and clearing the log makes the credits' own music start the
    // first log entry.
    musicChannel.currentTrack = "NULL";
    audioLog().clear();
  }
  static void writeNames(const std::string& path, const std::vector<std::string>& names) {
    const auto folder = std::filesystem::path(path).parent_path();
    // A bare name such as "n.dat" has an empty parent path, so no folder needs creating.
    if (!folder.empty()) std::filesystem::create_directories(folder);
    // Binary mode writes each "\n" as it is, with no platform line ending added.
    std::ofstream file(path, std::ios::binary);
    for (const std::string& name : names) file << name << "\n";
  }
  std::vector<std::string> screen(std::size_t index) const {
    std::vector<std::string> rows;
    std::istringstream text(device->keptScreens().at(index));
    for (std::string line; std::getline(text, line);) rows.push_back(line);
    return rows;
  }
  static std::string cell(const std::string& name) {
    // Pads the name on the left to the width of a name cell. With the cell width of 25 these tests
    // rely on, "Al" gets 23 leading blanks.
    return std::string(kCreditNameCell - name.size(), ' ') + name;
  }
  // The rows a page of name columns shows: title on row 2, names from row 4.
  static void expectColumnPage(const std::vector<std::string>& shown, const std::string& title,
                               const std::vector<std::string>& rows) {
    ASSERT_EQ(shown.size(), 25u);
    EXPECT_EQ(shown[0], "");
    EXPECT_EQ(shown[1], "");
    // The title is centred on column 40. "[Special Thanks]" has 16 characters, so it gets 32
    // leading blanks.
    EXPECT_EQ(shown[2], std::string(40 - title.size() / 2, ' ') + title);
    EXPECT_EQ(shown[3], "");
    for (int y = 4; y < 22; ++y) {
      const std::size_t r = static_cast<std::size_t>(y - 4);
      // Rows 4 to 21 give 18 rows of three cells each, which is why one page holds 54 names.
      EXPECT_EQ(shown[y], r < rows.size() ? rows[r] : "") << "row " << y;
    }
    EXPECT_EQ(shown[22], "");
    EXPECT_EQ(shown[23], "");
    EXPECT_EQ(shown[24], " Press any key to continue...");
  }
};

// Bytewise order puts digits before capitals before lowercase. Duplicates appear only once, and
// the empty name sorts first, filling the first cell with 25 blanks.
TEST_F(CreditsTest, NamesAreSortedByBytesOnceEachWithTheEmptyNameFirst) {
  writeNames("n.dat", {"bob", "Bob", "alice", "Alice", "bob", "", "Al", "7th Legion", "Alice"});
  keys("k");
  showNameColumns("[Special Thanks]", "n.dat");
  EXPECT_EQ(device->keyWaits, 1);
  // "" < "7th Legion" < "Al" < "Alice" < "Bob" < "alice" < "bob"
  expectColumnPage(screen(0), "[Special Thanks]",
                   {std::string(25, ' ') + cell("7th Legion") + cell("Al"),
                    cell("Alice") + cell("Bob") + cell("alice"), cell("bob")});
}

TEST_F(CreditsTest, FiftyFourNamesFillOnePageAndTheFiftyFifthOpensASecond) {
  struct PagingCase {
    int names;
    std::vector<int> namesPerPage;
  };
  // The cases sit around the 54-name page size. Zero names still shows one empty page and takes
  // one key wait.
  const PagingCase cases[] = {{0, {0}},      {1, {1}},        {53, {53}},        {54, {54}},
                              {55, {54, 1}}, {108, {54, 54}}, {110, {54, 54, 2}}};
  for (const PagingCase& c : cases) {
    SCOPED_TRACE(c.names);
    std::vector<std::string> names;
    for (int i = 0; i < c.names; ++i) {
      std::ostringstream name;
      // Zero-padding the numbers makes byte order match creation order, so the expected rows can
      // follow i.
      name << "Name " << (i < 10 ? "00" : i < 100 ? "0" : "") << i;
      names.push_back(name.str());
    }
    writeNames("n.dat", names);
    const std::size_t before = device->keptScreens().size();
    // One key per expected page; the count of kept screens then shows how many pages were shown.
    keys(std::string(c.namesPerPage.size(), 'k'));
    runConsoleCommand("CLS");
    showNameColumns("[Extra Special Thanks]", "n.dat");
    ASSERT_EQ(device->keptScreens().size() - before, c.namesPerPage.size());
    int next = 0;
    for (std::size_t p = 0; p < c.namesPerPage.size(); ++p) {
      std::vector<std::string> rows;
      for (int i = 0; i < c.namesPerPage[p]; ++i, ++next) {
        // Every third name starts a new row of three cells.
        if (i % 3 == 0) rows.emplace_back();
        rows.back() += cell(names[static_cast<std::size_t>(next)]);
      }
      expectColumnPage(screen(before + p), "[Extra Special Thanks]", rows);
    }
  }
}

// A name longer than the cell is cut to its first 25 characters. A name of exactly 25 characters
// fills the cell with no padding. A missing file still shows an empty page and waits for a key.
TEST_F(CreditsTest, LongNamesAreCutToTheirCellAndAMissingFileShowsAnEmptyPage) {
  const std::string longName = "Bartholomew Fitzgerald-Smythe III";
  writeNames("n.dat", {longName, "Zed", std::string(25, 'x')});
  keys("kk");
  showNameColumns("[Special Thanks]", "n.dat");
  runConsoleCommand("CLS");
  showNameColumns("[Special Thanks]", "no/such/file.dat");
  expectColumnPage(screen(0), "[Special Thanks]",
                   {longName.substr(0, 25) + cell("Zed") + std::string(25, 'x')});
  expectColumnPage(screen(1), "[Special Thanks]", {});
}

TEST(CreditPages, EveryRolePageFillsItsRowsWithHeadingsAndNamesThatFit) {
  const auto pages = creditRolePages();
  ASSERT_EQ(pages.size(), 7u);
  // The expected trailing blank rows, and the name count of each heading group, for the seven role
  // pages in order.
  const int expectedBlanks[] = {4, 10, 9, 2, 2, 5, 4};
  const std::vector<std::size_t> expectedNames[] = {{1, 1, 1, 1, 1}, {1, 1, 3}, {1, 8},   {4, 6, 3},
                                                    {1, 2, 10},      {5, 4, 1}, {6, 4, 1}};
  for (std::size_t p = 0; p < pages.size(); ++p) {
    EXPECT_EQ(creditPageTrailingBlanks(pages[p]), expectedBlanks[p]) << "page " << p + 1;
    ASSERT_EQ(pages[p].groups.size(), expectedNames[p].size());
    for (std::size_t g = 0; g < pages[p].groups.size(); ++g) {
      const CreditGroup& group = pages[p].groups[g];
      EXPECT_EQ(group.heading[0], '[');
      EXPECT_EQ(group.names.size(), expectedNames[p][g]) << group.heading;
      // Every role name must fit in 56 characters.
      for (const char* name : group.names) EXPECT_LE(std::string(name).size(), 56u) << name;
    }
  }
}

TEST_F(CreditsTest, PlaysLogoRolePagesNameFilesAndClosingThenFadesItsMusic) {
  // est.dat feeds the "[Extra Special Thanks]" page and st.dat feeds "[Special Thanks]", as
  // screens 8 and 9 show below.
  writeNames("Terminal/Text/Other/est.dat", {"Wren", "Ash"});
  writeNames("Terminal/Text/Other/st.dat", {"Moss"});
  keys(std::string(11, 'k'));
  showCredits();
  EXPECT_EQ(device->keyWaits, 11);  // logo, 7 role pages, 2 name pages, closing page
  ASSERT_FALSE(audioLog().empty());
  EXPECT_NE(audioLog().front().find("104_Credits.ogg"), std::string::npos) << audioLog().front();
  EXPECT_NE(audioLog().back().find("stop"), std::string::npos) << audioLog().back();

  const auto first = screen(1);
  EXPECT_EQ(first[0], "");
  EXPECT_EQ(first[2], "       [Development Lead]");
  EXPECT_EQ(first[3], "       Orsolya Brandvik");
  EXPECT_EQ(first[6], "       [Marketing Lead]");
  EXPECT_EQ(first[24], " Press any key to continue...");
  // "Ash" comes before "Wren" because the name pages sort their names.
  expectColumnPage(screen(8), "[Extra Special Thanks]", {cell("Ash") + cell("Wren")});
  expectColumnPage(screen(9), "[Special Thanks]", {cell("Moss")});
  const auto closing = screen(10);
  EXPECT_EQ(closing[0], kFrame);
  EXPECT_EQ(closing[3].size(), 78u);  // 79 with its trailing blank
  EXPECT_NE(closing[3].find('@'), std::string::npos);
  EXPECT_EQ(closing[23], kFrame);
  EXPECT_EQ(closing[24], " Press any key to continue...");
  // Once the credits end, the terminal is cleared and the text colour is back at 15.
  for (int y = 0; y < Terminal::kRows; ++y) EXPECT_EQ(row(y), "");
  EXPECT_EQ(textColor, 15);
}

TEST(CreditsFromTitle, FourPlaysTheCreditsAndComesBackToTheTitleMenu) {
  TempDir dir;
  // Title menu key 4 opens the credits, 11 keys carry it through, and X leaves the menu
  // afterwards.
  const GameRun run = playGame(startupKeys(true) + "4\n" + std::string(11, 'k') + "X\n");
  EXPECT_EQ(run.exitCode, 0);
  int logo = -1;
  for (std::size_t i = 0; i < run.screens.size(); ++i)
    if (run.screens[i].find("[Development Lead]") != std::string::npos) {
      // The first role page comes right after the logo, so the logo screen is one index earlier.
      logo = static_cast<int>(i) - 1;
      break;
    }
  ASSERT_GT(logo, 0);
  EXPECT_NE(run.screens[static_cast<std::size_t>(logo + 8)].find("[Extra Special Thanks]"),
            std::string::npos);
  // Eleven screens after the logo the title menu is shown again, with the Credits entry and no
  // "not ready" note.
  EXPECT_NE(run.screens[static_cast<std::size_t>(logo + 11)].find(" [4] Credits"),
            std::string::npos);
  EXPECT_EQ(run.screens[static_cast<std::size_t>(logo + 11)].find("not ready"), std::string::npos);
}

TEST(CreditNameFiles, ShippedFilesHoldShortAsciiNames) {
  // Each shipped name file must have lines no wider than a name cell, using only printable ASCII
  // (32 to 126), and must hold at least 20 distinct names.
  for (const char* relative : {kExtraSpecialThanksPath, kSpecialThanksPath}) {
    std::ifstream file(std::filesystem::path(KORVANE_SOURCE_DIR) / "assets" / relative);
    ASSERT_TRUE(file) << relative;
    std::set<std::string> names;
    for (std::string line; std::getline(file, line);) {
      EXPECT_LE(line.size(), static_cast<std::size_t>(kCreditNameCell)) << line;
      for (char c : line) EXPECT_TRUE(c >= 32 && c < 127) << line;
      names.insert(line);
    }
    EXPECT_GE(names.size(), 20u) << relative;
  }
}

}  // namespace
