/*
 * Runs the opening creation screen in two stages. The first stage redraws the tent picture and
 * class blurb until the typed word is one of the keys in endsIntroduction; once anything else has
 * been typed, a red hint appears. The second stage shows the figure and starting perks and asks
 * whether to see the detailed perk pages. One string, answer, carries the typed word through both
 * loops and is reset between them.
 */
#include "creation/class_preview.h"

#include <string>

#include "creation/back_to_slots.h"
#include "creation/body_silhouettes.h"
#include "creation/class_texts.h"
#include "creation/screen_kit.h"
#include "pictures/picture_generator.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/character.h"

namespace {

// Nothing typed yet on this screen: a typed word never holds a blank.
const std::string kNothingTyped = " ";

// X, Z and C in either case, and the quick-start words "123" and "1", all end the first stage.
bool endsIntroduction(const std::string& answer) {
  for (const char* key : {"X", "x", "Z", "z", "C", "c", "123", "1"}) {
    if (answer == key) return true;
  }
  return false;
}

// An empty line keeps the word typed before.
void readAnswer(std::string& answer) {
  const std::string word = creation::readWord();
  // After a wrong word, an empty Enter keeps that word, so the hint stays on screen.
  if (!word.empty()) answer = word;
}

void drawIntroduction(const std::string& answer) {
  runConsoleCommand("CLS");
  creation::printFrameLine();
  out() << "\n";
  if (answer == kNothingTyped) {
    // A blank row stands in for the hint so the picture below keeps its place.
    out() << std::string(76, ' ') << "\n";
  } else {
    setTextColor(12);
    creation::printCentered("Press \"X\" on your keyboard. Press \"Enter\".");
    setTextColor(15);
  }
  pictureGenerator.drawSkylineWithXKey();
  creation::printFrameLine();
  printClassBlurb();
  creation::printFrameLine();
  out() << ">";
}

void drawPerkQuestion() {
  runConsoleCommand("CLS");
  creation::printFrameLine();
  drawBodySilhouette();
  creation::printFrameLine();
  printStartingPerks();
  creation::printFrameLine();
  out() << "  View Detailed Perks?   [";
  creation::printKey("1");
  out() << "] Yes  [";
  creation::printKey("2");
  out() << "] No "
        << "\n";
  creation::printFrameLine();
  out() << ">";
}

void showDetailedPerks() {
  struct Page {
    const char* className;
    void (*show)();
  };
  static constexpr Page kPages[] = {
      {"Barbarian", &printBarbarianPerks},   {"Paladin", &printPaladinPerks},
      {"Assassin", &printAssassinPerks},     {"Wizard", &printWizardPerks},
      {"Druid", &printDruidPerks},           {"Ranger", &printRangerPerks},
      {"Battlemage", &printBattlemagePerks},
  };
  // A className with no page shows nothing, and the caller still clears the screen afterwards.
  for (const Page& page : kPages) {
    if (className == page.className) {
      page.show();
      return;
    }
  }
}

}  // namespace

void showClassPreview() {
  playCreationMusic();
  std::string answer = kNothingTyped;
  while (!endsIntroduction(answer)) {
    // This is checked before drawing, so a typed "a" or "A" unwinds on the next pass of the loop.
    if (answer == "a" || answer == "A") returnToSlotSelect();
    drawIntroduction(answer);
    readAnswer(answer);
  }

  // Reset so that a "1" which ended the first stage is not taken as a yes here.
  answer = kNothingTyped;
  for (;;) {
    if (answer == "1") {
      playSelectionEffect();
      runConsoleCommand("CLS");
      showDetailedPerks();
      runConsoleCommand("CLS");
      return;
    }
    // Lowercase "a" leaves like "2" but without the selection sound. "A" matches nothing and
    // redraws the question.
    if (answer == "a") return;
    if (answer == "2") {
      playSelectionEffect();
      return;
    }
    drawPerkQuestion();
    readAnswer(answer);
  }
}
