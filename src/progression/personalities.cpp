/*
 * Lets the player pick one of three personalities for their class, each moving points from one
 * attribute to another. choosePersonality starts the level-up music, clears the screen and looks
 * the stored class name up in a table of per-class functions, each of which hands a fixed Menu to
 * runMenu. runMenu redraws the class face, the three options and a prompt until a lone digit 1 to
 * 3 is typed. It then applies the option's gain before its loss and rebuilds attack, maximum HP
 * and current HP from the new attributes. The typed word is kept in the shared unlockInput.
 */
#include "progression/personalities.h"

#include <cstdint>

#include "pictures/picture_generator.h"
#include "progression/print_pieces.h"
#include "runtime/audio.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/character.h"
#include "state/hub_state.h"
#include "state/rules.h"
#include "state/settings.h"

namespace {

// The four attributes a personality can move; only Int also moves maximum MP.
enum class Stat { Vit, Str, Int, Dex };

// One menu row: label and description are printed as they stand, so the numbers in the description
// must be kept in step with gainAmount and lossAmount by hand.
struct Option {
  const char* label;
  const char* description;
  Stat gain;
  double gainAmount;
  Stat loss;
  double lossAmount;
};

// Three options plus the two face drawers; a null drawer makes runMenu leave the face area empty.
struct Menu {
  Option options[3];
  void (*femaleFace)();
  void (*maleFace)();
};

void face(char gender, std::int32_t a, std::int32_t b, std::int32_t c) {
  pictureGenerator.drawPortrait(gender, a, b, c, 0);
}

// Maps a Stat to the global attribute it names, by reference so callers change it in place; any
// value that is not Vit, Str or Int lands on dexterity.
double& attribute(Stat stat) {
  switch (stat) {
    case Stat::Vit:
      return vitality;
    case Stat::Str:
      return strength;
    case Stat::Int:
      return intelligence;
    default:
      return dexterity;
  }
}

// An Intelligence gain also raises maximum MP by the same amount and refills MP, so Modest's +5
// INT with 40 maximum MP leaves 45 of 45.
void applyGain(Stat stat, double amount) {
  attribute(stat) += amount;
  if (stat == Stat::Int) {
    playerMaxMp += amount;
    playerMp = playerMaxMp;
  }
}

// A loss never takes an attribute below 1; Intelligence is only lost while it stays above 0,
// together with the maximum MP it gave.
void applyLoss(Stat stat, double amount) {
  if (stat == Stat::Int) {
    // Example: Relaxed's -4 INT at Intelligence 4 changes nothing, since 4 is not above 4; at 10
    // it leaves 6 and takes 4 off maximum MP.
    if (intelligence > amount) {
      intelligence -= amount;
      playerMaxMp -= amount;
      playerMp = playerMaxMp;
    }
    return;
  }
  double& value = attribute(stat);
  value -= amount;
  // Rash at Vitality 3 would give -1; this floor sets it to 1.
  if (value < 1) value = 1;
}

// Loops until a valid choice, then applies it once; the screen is cleared and fully redrawn on
// every pass, including after an invalid entry.
void runMenu(const Menu& menu) {
  for (;;) {
    runConsoleCommand("CLS");
    printFrameLineAndBlanks();
    out() << "\n\n";
    // Any gender other than exactly "Female" gets the male face.
    if (gender == "Female") {
      if (menu.femaleFace) menu.femaleFace();
    } else if (menu.maleFace) {
      menu.maleFace();
    }
    printFrameLine();
    out() << "  Choose Personality: \n";
    printFrameLine();
    for (int i = 0; i < 3; ++i) {
      out() << " [";
      printIn(10, std::to_string(i + 1));
      printIn(15, menu.options[i].label);
      printIn(7, menu.options[i].description);
      out() << "\n";
      setTextColor(15);
    }
    printFrameLine();
    out() << ">";  // the frame line ends its row: the prompt stands on the next
    // The word goes into the shared unlockInput, whose previous value is handed to firstWordOr
    // along with the line.
    unlockInput = firstWordOr(terminal.readLine(), unlockInput);
    // Only a lone digit 1 to 3 leaves the loop; "12", "0" or "a" redraw the menu.
    if (unlockInput.size() == 1 && unlockInput[0] >= '1' && unlockInput[0] <= '3') break;
  }
  playSelectionEffect();
  // The loop exits only on '1' to '3', so the index is 0 to 2: '2' picks options[1].
  const Option& chosen = menu.options[unlockInput[0] - '1'];
  applyGain(chosen.gain, chosen.gainAmount);
  applyLoss(chosen.loss, chosen.lossAmount);
  // Attack is rebuilt from Strength after both gain and loss, then maximum HP is recomputed and HP
  // filled to it, so a Vitality or Strength change shows at once.
  playerAttack = strength * attackPerStrength;
  recomputeMaxHp();
  playerHp = playerMaxHp;
}

// Rows are listed in on-screen order 1 to 3; the space before each description's bracket sits
// either at the end of the label or at the start of the description, which prints the same.
const Menu kBarbarian = {
    {{"] Brave   :", " [+5 DEX, -3 STR] [First one in, last one out.]", Stat::Dex, 5, Stat::Str, 3},
     {"] Rash    : ", "[+6 STR, -4 VIT] [In battle, there's no time for thinking.]", Stat::Str, 6,
      Stat::Vit, 4},
     {"] Adamant : ", "[+3 VIT, -2 DEX] [You can't move a mountain with an ant.]", Stat::Vit, 3,
      Stat::Dex, 2}},
    drawBarbarianFemaleFace,
    drawBarbarianMaleFace};

const Menu kAssassin = {
    {{"] Hasty   : ", "[+6 DEX, -4 VIT] [Do it fast and do it quick.]", Stat::Dex, 6, Stat::Vit, 4},
     {"] Serious : ", "[+3 DEX, -2 STR] [Death is no laughing matter.]", Stat::Dex, 3, Stat::Str,
      2},
     {"] Quiet   : ", "[+5 STR, -3 DEX] [It's always the quiet ones.]", Stat::Str, 5, Stat::Dex,
      3}},
    drawAssassinFemaleFace,
    drawAssassinMaleFace};

// Bold takes one point of Vitality, so its label says one.
const Menu kPaladin = {
    {{"] Gentle : ", "[+5 DEX, -3 INT] [The cleanest kill is the most humane.]", Stat::Dex, 5,
      Stat::Int, 3},
     {"] Bold   : ", "[+3 STR, -1 VIT] [When taking a risk, sometimes you need faith.]", Stat::Str,
      3, Stat::Vit, 1},
     {"] Docile : ", "[+6 VIT, -4 STR] [Casted HEAL on spiders as a child.]", Stat::Vit, 6,
      Stat::Str, 4}},
    drawPaladinFemaleFace,
    drawPaladinMaleFace};

const Menu kWizard = {
    {{"] Modest  : ", "[+5 INT, -3 VIT] [Oh, that fiery explosion was nothing.]", Stat::Int, 5,
      Stat::Vit, 3},
     {"] Mild    : ", "[+3 INT, -2 STR] [Most interesting feature: stamp collection.]", Stat::Int,
      3, Stat::Str, 2},
     {"] Relaxed : ", "[+6 DEX, -4 INT] [A calm mind is an oasis in chaos.]", Stat::Dex, 6,
      Stat::Int, 4}},
    drawWizardFemaleFace,
    drawWizardMaleFace};

const Menu kDruid = {
    {{"] Quirky : ", "[+3 STR, -2 INT] [Give me some meatloaf and a ham sandwich.]", Stat::Str, 3,
      Stat::Int, 2},
     {"] Calm   : ", "[+6 INT, -4 STR] [Nothing beats the stillness of a pond.]", Stat::Int, 6,
      Stat::Str, 4},
     {"] Hearty : ", "[+4 VIT, -3 STR] [I always eat eggs in the morning.]", Stat::Vit, 4,
      Stat::Str, 3}},
    drawDruidFemaleFace,
    drawDruidMaleFace};

// Shared by kRanger and kBattlemage, which copy these three rows.
constexpr Option kRangerOptions[3] = {
    {"] Timid   : ", "[+6 DEX, -4 VIT] [Swordfighting is just so socially awkward.]", Stat::Dex, 6,
     Stat::Vit, 4},
    {"] Careful : ", "[+5 DEX, -3 STR] [Did I remember to turn off the furnace?]", Stat::Dex, 5,
     Stat::Str, 3},
    {"] Naive   : ", "[+3 VIT, -2 STR] [Can't we all just get along?]", Stat::Vit, 3, Stat::Str,
     2}};

const Menu kRanger = {{kRangerOptions[0], kRangerOptions[1], kRangerOptions[2]},
                      drawRangerFemaleFace,
                      drawRangerMaleFace};
// The Battlemage hears the Ranger's options and shows no face.
const Menu kBattlemage = {
    {kRangerOptions[0], kRangerOptions[1], kRangerOptions[2]}, nullptr, nullptr};

}  // namespace

void printFrameLineAndBlanks() {
  printFrameLine();
  out() << "\n\n";
}

// Looks the class up by exact name; a class not in the table returns with the music started and
// the screen cleared, but with no menu and no attribute change.
void choosePersonality() {
  musicChannel.playMusic("Audio/801_LevelUp.ogg", true, musicOff);
  runConsoleCommand("CLS");
  const struct {
    const char* name;
    void (*menu)();
  } kClasses[] = {{"Barbarian", chooseBarbarianPersonality},  {"Paladin", choosePaladinPersonality},
                  {"Assassin", chooseAssassinPersonality},    {"Wizard", chooseWizardPersonality},
                  {"Druid", chooseDruidPersonality},          {"Ranger", chooseRangerPersonality},
                  {"Battlemage", chooseBattlemagePersonality}};
  for (const auto& entry : kClasses) {
    if (className == entry.name) {
      entry.menu();
      return;
    }
  }
}

void chooseBarbarianPersonality() {
  runMenu(kBarbarian);
}
void chooseAssassinPersonality() {
  runMenu(kAssassin);
}
void choosePaladinPersonality() {
  runMenu(kPaladin);
}
void chooseWizardPersonality() {
  runMenu(kWizard);
}
void chooseDruidPersonality() {
  runMenu(kDruid);
}
void chooseRangerPersonality() {
  runMenu(kRanger);
}
void chooseBattlemagePersonality() {
  runMenu(kBattlemage);
}

// Each drawer passes a fixed gender letter and three part numbers to face.
void drawBarbarianFemaleFace() {
  face('f', 16, 7, 44);
}
void drawBarbarianMaleFace() {
  face('m', 11, 11, 14);
}
void drawAssassinFemaleFace() {
  face('f', 19, 9, 30);
}
void drawAssassinMaleFace() {
  face('m', 5, 5, 18);
}
void drawPaladinFemaleFace() {
  face('f', 8, 7, 26);
}
void drawPaladinMaleFace() {
  face('m', 2, 4, 13);
}
void drawWizardFemaleFace() {
  face('f', 15, 5, 26);
}
void drawWizardMaleFace() {
  face('m', 12, 4, 3);
}
void drawDruidFemaleFace() {
  face('f', 7, 4, 33);
}
void drawDruidMaleFace() {
  face('m', 4, 10, 15);
}
void drawRangerFemaleFace() {
  face('f', 4, 3, 37);
}
void drawRangerMaleFace() {
  face('m', 4, 5, 2);
}
