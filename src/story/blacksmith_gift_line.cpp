/*
 * Draws the Blacksmith's one-line pages for two exchanges. For scrap metal he gives a thank-you
 * line picked by a d10. For a delivered mission he gives two pages of thanks, then hands out one
 * random material per unit.
 */
#include "story/blacksmith_gift_line.h"

#include <array>

#include "activities/crafting_materials.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/conversions.h"
#include "state/settings.h"
#include "state/town.h"
#include "town/blacksmith.h"

namespace {
constexpr std::array<const char*, 10> kGiftLines = {
    "Here, take this weapon for your troubles.",
    "Not sure if this one will be of any help.",
    "Take this, I sharpened this one myself!",
    "Here's a weapon for your troubles.",
    "Thanks for the scrap metal! Here, take this.",
    "Please, take this weapon, it's the least I can do.",
    "I hope this weapon tickles your fancy.",
    "Take this weapon as a token of my appreciation.",
    "Why thank you! Please, help yourself to this.",
    "I can never get enough scrap metal! Take this.",
};
static_assert(kGiftLines.size() == 10, "one line for each face of the d10");

}  // namespace

// Clears the screen before drawing and waits for a key after, so each call is one full page.
void showBlacksmithPage(const std::string& line) {
  runConsoleCommand("CLS");
  drawBlacksmithPage(line);
  pauseForKey();
}

const char* blacksmithGiftLine(int face) {
  // Faces outside 1 to 10 get an empty line instead of reading past the table. Face 3, for
  // example, gives the third line.
  if (face < 1 || face > 10) return "";
  return kGiftLines[static_cast<std::size_t>(face - 1)];
}

void printBlacksmithGiftLine() {
  showBlacksmithPage(std::string("> ") + blacksmithGiftLine(rollDie(10)));
}

void runBlacksmithQuestHandIn() {
  runConsoleCommand("CLS");
  effectChannel.playEffect("GIQuestDone", soundEffectsOff);
  showBlacksmithPage("> Thank you for bringing me " +
                     std::to_string(toInt32(blacksmithQuestAmount)) + " " + blacksmithQuestItem +
                     "!");
  showBlacksmithPage("> Take some of these items for yourself, it's the least I can do.");
  // Counts up from 0 while the count is below blacksmithQuestAmount. An amount of 3 gives three
  // materials and 0 gives none.
  for (int given = 0; blacksmithQuestAmount > given; ++given) giveRandomMaterial();
}
