#pragma once

#include <string>
#include <vector>

// The screen every one-screen event shares: a titled frame, the orange "!", a description,
// one to three numbered options and a leave option one number above the last.
struct EventScreen {
  std::string title;                 // printed as ">> title <<"
  int pad = 0;                       // blanks before the title row
  std::string description;           // the whole row, "> (" ... ")" as the event gives it
  std::vector<std::string> options;  // the text after " [k] "
  bool noGapRow = false;             // the banner follows the title's frame line at once
  bool promptless = false;           // no ">" prompt, and the answer is read at once
};

// The leave key of an event with this many own options: "2", "3" or "4".
std::string leaveKeyFor(const EventScreen& screen);
// Shows the screen and reads answers until one names an own option, which it returns (1 to
// 3); the leave key jumps to the hub. Any other answer shows the screen again.
int askEventOption(const EventScreen& screen);
// Draws the screen once, the prompt on the last row; the answer is not read.
void drawEventScreen(const EventScreen& screen);
// One row " [key] <verb> away." with a verb drawn by rollD10.
void printLeaveOption(const std::string& key);
// The splash before every event: the music stops, "Event" in cyan, a key pause, the quest
// track.
void showNewEventSplash();
