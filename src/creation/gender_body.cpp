/*
 * Runs the gender and body type steps, which share one screen: the figure, the starting perks and
 * a row of options. askWord loops until a non-empty word is typed. Each step then matches the word
 * against its table, and an unmatched word redraws the screen. Choosing a body type stores the
 * word for the figure, keeps its shift in bodyTypeShift and adds that shift to the attributes at
 * once.
 */
#include "creation/gender_body.h"

#include <iterator>
#include <string>

#include "creation/back_to_slots.h"
#include "creation/body_silhouettes.h"
#include "creation/class_texts.h"
#include "creation/screen_kit.h"
#include "manual/manual_pages.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/character.h"

// All zeros until a body type is picked.
AttributeShift bodyTypeShift;

namespace {

struct GenderOption {
  const char* key;
  const char* word;
};
constexpr GenderOption kGenders[] = {{"1", "Male"}, {"2", "Female"}, {"3", "Other"}};
static_assert(std::size(kGenders) == 3);

struct BodyOption {
  const char* key;
  const char* word;
  AttributeShift shift;
};
// Each shift sums to zero, so the attribute total is unchanged. For example, Tiny moves a point
// from strength to dexterity, and Medium moves nothing.
constexpr BodyOption kBodyTypes[] = {
    {"1", "Tiny", {-1, +1, 0}},     {"2", "Thin", {0, +1, -1}},  {"3", "Medium", {0, 0, 0}},
    {"4", "Muscular", {+1, -1, 0}}, {"5", "Thick", {0, -1, +1}},
};
static_assert(std::size(kBodyTypes) == 5);

// Both screens: the figure and the starting perks above one row of options.
void drawChoiceScreen(void (*printOptions)()) {
  runConsoleCommand("CLS");
  creation::printFrameLine();
  drawBodySilhouette();
  creation::printFrameLine();
  printStartingPerks();
  creation::printFrameLine();
  printOptions();
  creation::printFrameLine();
  out() << ">";
}

void printGenderOptions() {
  out() << "  Gender:  [";
  creation::printKey("1");
  out() << "] Male   [";
  creation::printKey("2");
  out() << "] Female   [";
  creation::printKey("3");
  out() << "] Other"
        << "\n";
}

void printBodyTypeOptions() {
  out() << "  Body Type:  [";
  creation::printKey("1");
  out() << "] Tiny   [";
  creation::printKey("2");
  out() << "] Thin   [";
  creation::printKey("3");
  out() << "] Medium   [";
  creation::printKey("4");
  out() << "] Muscular   [";
  creation::printKey("5");
  out() << "] Thick  ";
  setTextColor(7);
  out() << "[";
  setTextColor(16);
  out() << "?";
  setTextColor(7);
  out() << "]";
  setTextColor(15);
  out() << "\n";
}

// Shows the screen until a word is typed; an empty line only draws it again.
std::string askWord(void (*printOptions)()) {
  runConsoleCommand("CLS");
  std::string answer;
  // An empty line leaves answer empty, so the screen is redrawn and read again.
  while (answer.empty()) {
    drawChoiceScreen(printOptions);
    answer = creation::readWord();
  }
  return answer;
}

}  // namespace

void applyBodyTypeShift() {
  // The shift is added with no check. Applying Muscular twice to strength 5 and dexterity 5 gives
  // 6 and 4, then 7 and 3.
  strength += bodyTypeShift.strength;
  dexterity += bodyTypeShift.dexterity;
  vitality += bodyTypeShift.vitality;
}

void chooseGender() {
  for (;;) {
    const std::string answer = askWord(&printGenderOptions);
    for (const GenderOption& option : kGenders) {
      if (answer == option.key) {
        playSelectionEffect();
        gender = option.word;
        return;
      }
    }
    // Only lowercase "a" goes back; any other unmatched word asks again.
    if (answer == "a") returnToSlotSelect();
  }
}

void chooseBodyType() {
  for (;;) {
    const std::string answer = askWord(&printBodyTypeOptions);
    for (const BodyOption& option : kBodyTypes) {
      if (answer == option.key) {
        playSelectionEffect();
        bodyType = option.word;
        // The new shift replaces the stored one. The attributes, however, are added to as they
        // stand, and nothing here takes back a shift given earlier.
        bodyTypeShift = option.shift;
        applyBodyTypeShift();
        return;
      }
    }
    if (answer == "?") {
      runConsoleCommand("CLS");
      // After the page, the loop redraws the body type screen and asks again.
      showBodyTypesPage();
    } else if (answer == "a") {
      returnToSlotSelect();
    }
  }
}
