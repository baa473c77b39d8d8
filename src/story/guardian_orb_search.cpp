/*
 * Searches the Mystic Guardian's remains for Chaos Orbs and introduces the Guardian companion.
 * searchRemainsForChaosOrb rolls a d5: a 1 shows a found-nothing page, and any other face adds an
 * orb and 1000 EXP. The fourth orb plays the closing text, and while no Guardian is owned, a find
 * also runs runGuardianIntro, whose pages end in chooseGuardianMode. chaosOrbRow gives out the orb
 * picture row by row.
 */
#include "story/guardian_orb_search.h"

#include <initializer_list>
#include <iterator>
#include <string>

#include "cinematics/story_player.h"
#include "progression/guardian_mode.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/character.h"
#include "state/inventory.h"
#include "state/story.h"
#include "talk/speech_tracks.h"

namespace {

constexpr const char* kChaosOrb[] = {
    "                                    .  '  .",
    "                                _.-~~~~~~~~~-._",
    "                              .-'  %#.        '-.",
    "                          (+)=|   %###.    .    |=(+)",
    "                              |    '#'      .   |",
    "                              '-.       .     .-'",
    "                                '-._________.-'",
    "                                     '---'",
};
// Keeps the picture's row count equal to kChaosOrbRows, the bound that chaosOrbRow checks against.
static_assert(std::size(kChaosOrb) == kChaosOrbRows);

// A found-nothing or found-something page: a picture area, then one line in its colour.
void showSearchLine(const char* line, int color) {
  printFrameLine();
  setTextColor(color);
  out() << line << "\n";
  setTextColor(15);
  printFrameLine();
  delay(250);
  pauseForKey();
}

void showBlankPageLine(const char* line) {
  runConsoleCommand("CLS");
  printFrameLine();
  printBlankPage();
  showSearchLine(line, 7);
}

void showOrbFound() {
  runConsoleCommand("CLS");
  printFrameLine();
  setTextColor(10);
  // Six blank lines above and six below pad the orb picture, which is drawn in green.
  std::string rows(6, '\n');
  for (const char* row : kChaosOrb) rows += std::string(row) + "\n";
  rows += std::string(6, '\n');
  out() << rows;
  setTextColor(15);
  showSearchLine("  The Guardian has dropped a Chaos Orb! You have gained 1000 EXP!", 10);
}

// One Guardian page: its panel, then the line, printed in pieces of their own colours.
void showGuardianPage(const std::vector<ColoredPiece>& line, int waitMs) {
  runConsoleCommand("CLS");
  printFrameLine();
  printGuardianPanel();
  printFrameLine();
  printColoredPieces(line);
  out() << "\n";
  printFrameLine();
  // A wait of 0 skips the delay and goes straight to the key wait.
  if (waitMs > 0) delay(waitMs);
  pauseForKey();
}

}  // namespace

const char* chaosOrbRow(int index) {
  // Any index outside 0 to kChaosOrbRows - 1 gives an empty string instead of reading past the
  // picture.
  if (index < 0 || index >= kChaosOrbRows) return "";
  return kChaosOrb[index];
}

void searchRemainsForChaosOrb() {
  // One face in five finds nothing, so each search has a 4-in-5 chance of an orb.
  if (uniformInt(diceEngine, 1, 5) == 1) {
    showBlankPageLine("  (You search through the remains, but do not find a Chaos Orb.)");
    return;
  }
  chaosOrbs += 1;
  showOrbFound();
  // The same 1000 EXP is added to three separate counters. None of them is checked for a level-up
  // here.
  playerExp += 1000;
  levelExpProgress += 1000;
  lifetimeExp += 1000;
  // Exactly four, so the text plays once, on the find that completes the set. runBossAftermath
  // stops searching from then on.
  if (chaosOrbs == 4) playStoryText("Terminal/Text/Act1/guardianPost.dat");
  // Reached only after a find, so a search that turns up nothing never introduces the Guardian.
  if (guardianOwned == 0) {
    showBlankPageLine("  (A tiny mechanized figure emerges from the rubble.)");
    runGuardianIntro();
  }
}

void runGuardianIntro() {
  playSpeechTrack();
  showGuardianPage({{"> Hey you! I don't mean to scare you.", 15}}, 500);
  showGuardianPage({{"> Say... you could surely use a robotic GUARDIAN such as myself!", 15}}, 0);
  showGuardianPage({{"> I'm a robot, so I can only help you out when I have enough ENERGY.", 15}},
                   0);
  showGuardianPage(
      {{"> My ENERGY recharges over time, but I can also absorb energy from your ", 15},
       {"ULT", 10},
       {"!", 15}},
      0);
  showGuardianPage(
      {{"> But that's not all! I'll heal you for 100% of your HP over SIX turns!", 15}}, 0);
  showGuardianPage({{"> You will be CURED of ALL STATUS EFFECTS for the entire duration. ", 15}},
                   0);
  showGuardianPage({{"> Pretty handy right? Just press [", 15},
                    {"G", 11},
                    {"] to give me a ring when my meter is full.", 15}},
                   0);
  showGuardianPage({{"> It looks like this: [", 15},
                    {":::::", 14},
                    {"], just like every other meter, but ", 15},
                    {"YELLOW", 11},
                    {"!", 15}},
                   0);
  showGuardianPage(
      {{"> Go ahead and select what mode you'd like me to operate in, I don't bite.", 15}}, 0);
  showGuardianPage(
      {{"> You can always pick a different mode later on from the [C] Character menu.", 15}}, 0);
  chooseGuardianMode();
}
