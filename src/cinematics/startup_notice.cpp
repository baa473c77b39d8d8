#include "cinematics/startup_notice.h"

#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/main_save.h"
#include "state/settings.h"

namespace {

struct NoticePage {
  int color;
  const char* const* rows;
  int rowCount;
  const char* message;
};

// A lantern on a hook: the road begins at night.
const char* const kLantern[] = {
    "                                    ______",
    "                                   |  __  |",
    "                                   |_/  \\_|",
    "                                     |  |",
    "                                   __|__|__",
    "                                  /   ..   \\",
    "                                 |  .:  :.  |",
    "                                 | :  ()  : |",
    "                                 |  ':  :'  |",
    "                                  \\___''___/",
    "                                     |__|",
    "                                     /  \\",
    "                                    '----'",
};

// An open book with a ribbon: the tale is typed, not drawn.
const char* const kBook[] = {
    "                         _______________   _______________",
    "                        |  ~~~~  ~~~~~  \\ /  ~~~~~  ~~~~  |",
    "                        |  ~~~~~ ~~~~   | |   ~~~~ ~~~~~  |",
    "                        |  ~~~  ~~~~~~  | |  ~~~~~~  ~~~  |",
    "                        |  ~~~~~~ ~~~   | |   ~~~ ~~~~~~  |",
    "                        |  ~~~~  ~~~~~  | |  ~~~~~  ~~~~  |",
    "                        |  ~~~~~ ~~~~   | |   ~~~~ ~~~~~  |",
    "                        |  ~~~  ~~~~~~  | |  ~~~~~~  ~~~  |",
    "                        |_______________/ \\_______________|",
    "                                        |||",
    "                                        |||",
    "                                        \\_/",
};

// A crossroads sign: every choice is a key.
const char* const kSign[] = {
    "                                       __",
    "                            __________|  |___________",
    "                           |  TOWN  <-|  |->  WILDS  |",
    "                           |__________|  |___________|",
    "                                      |  |",
    "                             _________|  |__________",
    "                            |  HOME  <-|  |-> ROAD  |",
    "                            |__________|  |_________|",
    "                                      |  |",
    "                                      |  |",
    "                               ,,,,,,,|  |,,,,,,,",
    "                             ``````````````````````",
};

const NoticePage kPages[] = {
    {14, kLantern, static_cast<int>(std::size(kLantern)),
     "Welcome, traveller. The town of Divadezoz keeps a light on for you."},
    {11, kBook, static_cast<int>(std::size(kBook)),
     "Everything here is told in text: read closely, and type your answers."},
    {10, kSign, static_cast<int>(std::size(kSign)),
     "Type a number or a word, then press Enter. F12 takes a screenshot."},
};

void showPage(const NoticePage& page) {
  runConsoleCommand("CLS");
  printFrameLine();
  out() << "\n\n\n";
  setTextColor(page.color);
  for (int i = 0; i < page.rowCount; ++i) out() << page.rows[i] << "\n";
  setTextColor(15);
  out() << "\n";
  printFrameLine();
  printCentered(page.message);
  printFrameLine();
  pauseForKey();
}

}  // namespace

void showStartupNotice() {
  if (startupNoticeShown == 4) return;
  for (const NoticePage& page : kPages) showPage(page);
  startupNoticeShown = 4;
  saveMainFile();
}

void applyFirstRunDefaults() {
  if (firstRunMarker == 3) return;
  tutorialOn = 1;
  firstRunMarker = 3;
  saveMainFile();
}
