/*
 * Runs The Brotherhood's pamphlet event. An opening screen shows the leaflet art, then a randomly
 * numbered text file is played as forced story text. A yes-or-no prompt follows, and it moves the
 * faction standing one step either way. The standing is clamped to -10..10 and the result is
 * shown. The pamphlet count and experience then rise before the jump to the hub.
 */
#include "explore/events/good_news_pamphlet.h"

#include <string>

#include "cinematics/story_player.h"
#include "explore/events/pamphlet.h"
#include "progression/factions.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/inventory.h"
#include "state/rules.h"
#include "town/hub_loop.h"

namespace {

constexpr int kPamphletTexts = 23;

void printBlankRows(int count) {
  for (int i = 0; i < count; ++i) out() << "\n";
}

void showOpening() {
  runConsoleCommand("CLS");
  printFrameLine();
  setTextColor(16);
  printCentered(">> Good News Pamphlet <<");
  setTextColor(15);
  printFrameLine();
  setTextColor(16);
  drawPamphletArt();
  setTextColor(15);
  printFrameLine();
  printBlankRows(1);
  printFrameLine();
  delay(250);
  pauseForKey();
}

// True when the player agrees; asks until the answer is "1", "a" or "A".
bool askAgreement() {
  for (;;) {
    runConsoleCommand("CLS");
    printFactionBar();
    printBlankRows(20);
    setTextColor(15);
    printFrameLine();
    out() << "  Agree with the Pamphlet?   [";
    setTextColor(10);
    out() << "1";
    setTextColor(15);
    out() << "] Yes  [A] No \n";
    out() << kFrameLine << "\n"
          << ">";
    locationInput.clear();
    locationInput = firstWord(terminal.readLine());
    // Any other answer redraws the whole screen and asks again.
    if (locationInput == "1") return true;
    if (locationInput == "a" || locationInput == "A") return false;
  }
}

}  // namespace

std::string goodNewsPamphletPath(int number) {
  // For example, number 7 gives Terminal/Text/Etc/b7.dat.
  return "Terminal/Text/Etc/b" + std::to_string(number) + ".dat";
}

void runGoodNewsPamphletEvent() {
  locationInput.clear();
  forceStoryText = true;
  showOpening();
  playScreenTransition();
  const int number = randomMod(kPamphletTexts, 1);
  brotherhoodPamphlet = 1;
  playPamphletText(goodNewsPamphletPath(number));

  const bool agreed = askAgreement();
  factionStanding += agreed ? 1 : -1;
  // At 10, agreeing again gives 11, which is cut back to 10; declining at -10 likewise stays at
  // -10.
  if (factionStanding > 10) factionStanding = 10;
  if (factionStanding < -10) factionStanding = -10;

  runConsoleCommand("CLS");
  printFactionBar();
  setTextColor(15);
  printBlankRows(20);
  printFrameLine();
  out() << (agreed ? "  Your standing with The Brotherhood has increased."
                   : "  Your standing with The Resistance has increased.")
        << "\n";
  printFrameLine();
  pauseForKey();
  pamphlets += 1;
  // The reward comes whether or not the player agreed; a level 5 player gains 50 experience.
  gainExp(10 * playerLevel);
  jumpToHub();
}
