/*
 * Draws the shared one-screen event layout, reads its answer, and shows the splash that opens each
 * event. askEventOption redraws through drawEventScreen until the answer names an option or the
 * leave key. leaveKeyFor numbers the leave key one above the last option.
 */
#include "explore/event_screens.h"

#include <array>

#include "front/front_menus.h"
#include "runtime/audio.h"
#include "runtime/banners.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/settings.h"

namespace {

// Indexed by lastRoll minus one, so it needs one verb for each face of rollD10.
constexpr std::array<const char*, 10> kLeaveVerbs = {"Walk", "Jog",   "Run",    "Skip", "Sprint",
                                                     "Roll", "Sneak", "Tiptoe", "Dash", "Slip"};

// Seven rows of outlined letters, set from column 23.
constexpr std::array<const char*, 7> kEventLettering = {
    " ______                             _",        "|  ____|                           | |",
    "| |__    __     __  ____   _ ___  _| |_",      "|  __|   \\ \\   / / / __ \\ | '_  \\ |_   _|",
    "| |       \\ \\ / / |  ___/ | | | |   | |",    "| |____    \\ V /  | \\___  | | | |   | |_",
    "|______|    \\_/    \\____| |_| |_|    \\__|",
};

void printEmptyRows(int count) {
  for (int i = 0; i < count; ++i) out() << "\n";
}

}  // namespace

std::string leaveKeyFor(const EventScreen& screen) {
  return std::to_string(screen.options.size() + 1);
}

void printLeaveOption(const std::string& key) {
  // This overwrites lastRoll. Every redraw rolls again, so the verb can change between draws.
  rollD10();
  const int verb = static_cast<int>(lastRoll);
  out() << " [" << key << "] " << kLeaveVerbs[verb - 1] << " away."
        << "\n";
}

void drawEventScreen(const EventScreen& screen) {
  setTextColor(15);
  runConsoleCommand("CLS");
  printFrameLine();
  // A negative pad prints no blanks.
  out() << std::string(screen.pad > 0 ? screen.pad : 0, ' ') << ">> " << screen.title << " <<"
        << "\n";
  printFrameLine();
  if (!screen.noGapRow) printEmptyRows(1);
  printOrangeSmallBanner();
  printFrameLine();
  out() << screen.description << "\n";
  printFrameLine();
  for (std::size_t i = 0; i < screen.options.size(); ++i)
    out() << " [" << i + 1 << "] " << screen.options[i] << "\n";
  printLeaveOption(leaveKeyFor(screen));
  // Pads to three option rows so the closing frame always lands on the same row. Two options add
  // one blank row; three add none.
  printEmptyRows(3 - static_cast<int>(screen.options.size()));
  if (screen.promptless) {
    out() << kFrameLine << "\n";
    return;
  }
  out() << kFrameLine << "\n"
        << ">";
}

int askEventOption(const EventScreen& screen) {
  const std::string leave = leaveKeyFor(screen);
  std::string answer = "0";
  for (;;) {
    drawEventScreen(screen);
    // A key still held from the screen before must not answer the event.
    if (!screen.promptless) delay(500);
    // The answer starts as "0", which names no option or leave key. Each read passes the last
    // answer to firstWordOr as its fallback.
    answer = firstWordOr(terminal.readLine(), answer);
    for (std::size_t i = 0; i < screen.options.size(); ++i) {
      if (answer == std::to_string(i + 1)) return static_cast<int>(i + 1);
    }
    // Any other answer falls through, and the screen is drawn again.
    if (answer == leave) jumpToHub();
  }
}

void showNewEventSplash() {
  // Music stops before the effect plays. After the key pause the screen is cleared again, so the
  // event draws on a blank screen with the quest track already started.
  stopAndForgetMusic();
  effectChannel.playEffect("GINewEvent", soundEffectsOff);
  runConsoleCommand("CLS");
  printFrameLine();
  setTextColor(11);
  printEmptyRows(7);
  for (const char* row : kEventLettering) out() << std::string(22, ' ') << row << "\n";
  printEmptyRows(8);
  setTextColor(15);
  printFrameLine();
  pauseForKey();
  runConsoleCommand("CLS");
  musicChannel.playMusic("Audio/211_Quest.ogg", true, musicOff);
}
