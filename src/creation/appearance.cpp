/*
 * Runs the appearance step of creation. It seeds the face from the class's default look, then
 * redraws the portrait after each typed word until a finish key is typed. The four globals hold
 * the face in progress, and a 0 piece lets the picture generator draw that piece at random.
 * drawFace writes whatever the generator chose back into both the globals and the character's
 * stored face. RerollMarks carries a key's choice to the one drawing that follows it.
 */
#include "creation/appearance.h"

#include <iterator>
#include <string>

#include "creation/back_to_slots.h"
#include "creation/screen_kit.h"
#include "pictures/picture_generator.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/character.h"

// Holds 'm' or 'f' once setDefaultLook has run; ' ' only between the reset in chooseAppearance and
// that call.
char faceGender = ' ';
std::int32_t faceChoice1 = 0;
std::int32_t faceChoice2 = 0;
std::int32_t faceChoice3 = 0;

namespace {

struct Face {
  std::int32_t top;
  std::int32_t middle;
  std::int32_t bottom;
};

struct DefaultLook {
  const char* className;
  Face male;
  Face female;
};

// The male Wizard's top of 12 lies past the 11 male tops; the generator folds it to 1.
constexpr DefaultLook kDefaultLooks[] = {
    {"Barbarian", {11, 11, 14}, {16, 7, 44}}, {"Paladin", {2, 4, 13}, {8, 7, 26}},
    {"Assassin", {5, 5, 18}, {19, 9, 30}},    {"Wizard", {12, 4, 3}, {15, 5, 26}},
    {"Druid", {4, 10, 15}, {7, 4, 33}},       {"Ranger", {4, 5, 2}, {4, 3, 37}},
};
static_assert(std::size(kDefaultLooks) == 6);

// Which pieces the next drawing draws anew; each typed word sets all three.
struct RerollMarks {
  bool top = false;
  bool middle = false;
  bool bottom = false;
};

void drawFace(const RerollMarks& marks) {
  // A zeroed piece is drawn anew by the generator; unmarked pieces are passed on as they stand, so
  // they stay fixed.
  if (marks.top) faceChoice1 = 0;
  if (marks.middle) faceChoice2 = 0;
  if (marks.bottom) faceChoice3 = 0;
  pictureGenerator.drawPortrait(faceGender, faceChoice1, faceChoice2, faceChoice3, 50);
  // A piece drawn at random is fixed from now on, and the stored face is the face shown.
  faceChoice1 = playerFacePart1 = pictureGenerator.choice1;
  faceChoice2 = playerFacePart2 = pictureGenerator.choice2;
  faceChoice3 = playerFacePart3 = pictureGenerator.choice3;
  playerFaceGender = std::string(1, pictureGenerator.genderLetter);
}

void printOption(const char* key, const char* label) {
  out() << " [";
  creation::printKey(key);
  out() << label << "\n";
}

void drawAppearanceScreen(const RerollMarks& marks) {
  runConsoleCommand("CLS");
  creation::printFrameLine();
  drawFace(marks);
  creation::printFrameLine();
  out() << "  Choose Appearance:                                         [";
  setTextColor(11);
  out() << "F";
  setTextColor(15);
  out() << "] to Finalize   "
        << "\n";
  creation::printFrameLine();
  printOption("1", "] Set Defaults     ");
  printOption("2", "] Scramble         ");
  printOption("3", "] Randomize Top    ");
  printOption("4", "] Randomize Middle ");
  printOption("5", "] Randomize Bottom ");
  out() << "\n";
  out() << "\n";
  creation::printPromptFrame();
}

}  // namespace

// Any gender word other than "Male" or "Female" tosses a d2 and reads the result from lastRoll; a
// 2 gives the female face.
void setDefaultLook() {
  bool female = false;
  if (gender == "Female") {
    female = true;
  } else if (gender != "Male") {
    rollD2();
    female = lastRoll == 2;
  }
  faceGender = female ? 'f' : 'm';
  // A class with no entry returns with the pieces unchanged. Straight after the reset in
  // chooseAppearance those are 0, so every piece is drawn at random.
  for (const DefaultLook& look : kDefaultLooks) {
    if (className != look.className) continue;
    const Face& face = female ? look.female : look.male;
    faceChoice1 = face.top;
    faceChoice2 = face.middle;
    faceChoice3 = face.bottom;
    return;
  }
}

void chooseAppearance() {
  faceChoice1 = faceChoice2 = faceChoice3 = 0;
  faceGender = ' ';
  setDefaultLook();
  RerollMarks marks;
  for (;;) {
    drawAppearanceScreen(marks);
    const std::string word = creation::readWord();
    playSelectionEffect();
    // The marks are cleared for every word, so "3" rerolls the top only on the next drawing, and
    // an unknown word redraws with all pieces kept.
    marks = RerollMarks{};
    if (word == "1") {
      // For "Other" this tosses the coin again, so pressing "1" can switch the default face
      // between male and female.
      setDefaultLook();
    } else if (word == "2") {
      marks = {true, true, true};
    } else if (word == "3") {
      marks.top = true;
    } else if (word == "4") {
      marks.middle = true;
    } else if (word == "5") {
      marks.bottom = true;
    } else if (word == "f" || word == "F" || word == "123") {
      return;
    } else if (word == "a" || word == "A") {
      // Set before the call, since returnToSlotSelect throws and never returns here.
      anyCharacterSaved = 1;
      returnToSlotSelect();
    }
  }
}
