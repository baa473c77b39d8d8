#include "story/stranger_contract.h"

#include <iterator>
#include <string>

#include "items/charm_offer.h"
#include "pictures/face_presets.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/character_file.h"
#include "state/inventory.h"
#include "state/settings.h"
#include "state/story.h"
#include "talk/speech_tracks.h"

namespace {

constexpr const char* kSword[] = {
    "                                                  __",
    "      ___________________________________________|  |",
    "  _.-'                                           |  |=[#########]=(@)",
    " '-._____________________________________________|  |=[#########]=(@)",
    "                                                 |__|",
};
static_assert(std::size(kSword) == 5);

// One of the Stranger's pages from its first frame line on; the caller clears first.
void showStrangerPage(void (*drawPicture)(), const char* line) {
  setTextColor(15);
  printFrameLine();
  out() << std::string(33, ' ') << ">> Stranger <<" << std::string(32, ' ') << "\n";
  printFrameLine();
  out() << "\n";
  drawPicture();
  printFrameLine();
  out() << line << "\n";
  printFrameLine();
  printBlankLines(4);
  printFrameLine();
  delay(500);
  pauseForKey();
}

void showClearedStrangerPage(void (*drawPicture)(), const char* line) {
  runConsoleCommand("CLS");
  showStrangerPage(drawPicture, line);
}

[[noreturn]] void giveContract() {
  playSpeechTrack();
  // Written before any page, so closing the window on them keeps the contract taken.
  strangerQuestState = 1;
  syringes = 1;
  saveCharacterFile();
  showClearedStrangerPage(drawStrangerFace,
                          "> I'm going to keep this short. My boss wants Lyssa dead. ");
  showClearedStrangerPage(drawStrangerSwordArt,
                          "> Take this syringe into the Tavern and dispose of her.");
  showClearedStrangerPage(drawStrangerFace,
                          "> Report back to me after the deed. You will be rewarded generously.");
  jumpToHub();
}

[[noreturn]] void payReward() {
  playSpeechTrack();
  // Written by the charm offer's save, with the charm itself: closing the window before
  // then leaves the reward owed, and the Stranger comes back with it.
  strangerQuestState = 3;
  runConsoleCommand("CLS");
  effectChannel.playEffect("GIQuestDone", soundEffectsOff);
  showStrangerPage(drawStrangerFace,
                   "> I see the deed has been done. Very well then, take this for your troubles.");
  rollCharmDrop();
  jumpToHub();
}

}  // namespace

void drawStrangerSwordArt() {
  printBlankLines(3);
  for (const char* row : kSword) out() << row << "\n";
  printBlankLines(2);
}

void runStrangerContract() {
  if (strangerQuestState == 0) giveContract();
  if (strangerQuestState == 2) payReward();
}

void showStrangerSays(const char* line) {
  showClearedStrangerPage(drawStrangerFace, line);
}
