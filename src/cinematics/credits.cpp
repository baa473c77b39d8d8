/*
 * Runs the credits in a fixed order of screens, each ending on a key wait: the studio logo, every
 * role page from creditRolePages, the two thank-you name files, and a closing page with the
 * contact line. Role pages are padded to a full screen with creditPageTrailingBlanks. Name pages
 * hold up to kCreditNamesPerPage names. The credits music is started looped at the top, and
 * showCreditsAndExit adds the program's end after the last screen.
 */
#include "cinematics/credits.h"

#include <fstream>
#include <set>
#include <string_view>

#include "front/studio_splash.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/settings.h"

namespace {

// Padded to the 79 columns of a frame line.
constexpr std::string_view kContactLine =
    "  Questions, comments or a bug to report? Write to us: letters@korvane.example ";
// A wording change that alters the length stops the build here, so the line keeps the width of a
// frame line.
static_assert(kContactLine.size() == 79);

// A role page line: seven blanks, the text, blanks up to the page's width.
std::string creditLine(const std::string& text) {
  // Only short lines are padded; a line over 63 columns is printed whole. For example, "[Artist]"
  // becomes 15 characters, then 48 blanks.
  std::string line = std::string(7, ' ') + text;
  if (line.size() < kCreditLineWidth) line.append(kCreditLineWidth - line.size(), ' ');
  return line;
}

void printBlankCreditLines(int count) {
  for (int i = 0; i < count; ++i) out() << creditLine("") << "\n";
}

void showRolePage(const CreditPage& page) {
  runConsoleCommand("CLS");
  printBlankCreditLines(2);
  bool first = true;
  for (const CreditGroup& group : page.groups) {
    // The two-line gap goes only between groups, which matches the 2 × (groups − 1) that
    // creditPageTrailingBlanks counts.
    if (!first) printBlankCreditLines(2);
    first = false;
    setTextColor(10);
    out() << creditLine(group.heading) << "\n";
    setTextColor(15);
    for (const char* name : group.names) out() << creditLine(name) << "\n";
  }
  printBlankCreditLines(creditPageTrailingBlanks(page));
  pauseForKey();
}

// A file that won't open gives an empty set. The set sorts the names and drops repeats, which is
// what gives the columns their order.
std::set<std::string> readNames(const std::string& path) {
  std::set<std::string> names;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    // A name file saved with CR LF reads the same as an LF one.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    names.insert(line);
  }
  return names;
}

void printTitleBlock(const std::string& title) {
  out() << "\n\n";
  // Starts the title at half its length left of column 40. For example, "[Extra Special Thanks]"
  // has 22 characters, so it gets 40 − 11 = 29 spaces.
  out() << printSpaces(40 - static_cast<int>(title.size()) / 2) << title << "\n\n";
}

void showClosingPage() {
  runConsoleCommand("CLS");
  printFrameLine();
  const std::string blankRow(80, ' ');
  out() << blankRow << "\n" << blankRow << "\n";
  setTextColor(10);
  out() << kContactLine << "\n";
  setTextColor(15);
  out() << blankRow << "\n" << blankRow << "\n";
  drawCreditsHide();
  out() << "\n\n";
  printFrameLine();
  pauseForKey();
}

}  // namespace

void showNameColumns(const std::string& title, const std::string& path) {
  const std::set<std::string> names = readNames(path);
  printTitleBlock(title);
  int n = 0;
  std::size_t shown = 0;
  for (const std::string& full : names) {
    ++shown;
    ++n;
    // A name too long for its cell is cut to the cell, so the columns stay put.
    const std::string name = full.substr(0, kCreditNameCell);
    // Each name is right-aligned in a 25-column cell, so three cells fill 75 columns.
    out() << printSpaces(kCreditNameCell - static_cast<int>(name.size())) << name;
    if (n % 3 == 0) out() << "\n";
    // The page breaks only while names remain, so a file of exactly 54 names gets no empty extra
    // page.
    if (n == kCreditNamesPerPage && shown < names.size()) {
      out() << "\n\n";
      pauseForKey();
      runConsoleCommand("CLS");
      printTitleBlock(title);
      n = 0;
    }
  }
  // Pads the last page to the height of a full page, which is 18 rows. For example, 40 names leave
  // n / 3 = 13 full rows, so 5 lines are printed; the first of them ends the unfinished row.
  for (int i = 0; i < kCreditNamesPerPage / 3 - n / 3; ++i) out() << " \n";
  out() << "\n\n";
  pauseForKey();
}

void showCredits() {
  musicChannel.playMusic("Audio/104_Credits.ogg", true, musicOff);
  runConsoleCommand("CLS");
  drawStudioLogo();
  pauseForKey();
  for (const CreditPage& page : creditRolePages()) showRolePage(page);
  runConsoleCommand("CLS");
  showNameColumns("[Extra Special Thanks]", kExtraSpecialThanksPath);
  runConsoleCommand("CLS");
  showNameColumns("[Special Thanks]", kSpecialThanksPath);
  showClosingPage();
  runConsoleCommand("CLS");
  playScreenTransition();
}

void showCreditsAndExit() {
  showCredits();
  clearScreenAndExit();
}
