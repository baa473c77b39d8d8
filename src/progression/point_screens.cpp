/*
 * Runs the screens where stat points and passive skill points are spent, and the notice for a
 * ranked reward point. Each screen loops: readPageWord redraws the header, status panel and
 * options until a word lands in characterPageInput, a lone digit spends one point, "A" leaves, and
 * the screen is cleared before the next pass. Stat points go straight into an attribute and
 * rebuild attack, HP and MP. Passive points add a tiered amount to one of four lines kept in a
 * static table of pointers to the saved counts. assignPassivePoints ends by handing on through
 * leavePassiveScreen on both of its paths, and grantRankedSkillPoint ends by opening it.
 */
#include "progression/point_screens.h"

#include <iterator>

#include "progression/character_header.h"
#include "progression/character_screen.h"
#include "progression/masteries.h"
#include "progression/print_pieces.h"
#include "progression/status_panel.h"
#include "runtime/audio.h"
#include "runtime/banners.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/main_save.h"
#include "state/rules.h"
#include "state/settings.h"
#include "town/hub_upkeep.h"

std::string characterPageInput;
// Bound to statPointsDeferred, so reading or writing it works on that saved value itself.
double& assignLaterChosen = statPointsDeferred;

namespace {

// ---- Stat points ----------------------------------------------------------------------

bool classIs(const char* a, const char* b = nullptr) {
  // Exact, case-sensitive match against one class name, or against either of two.
  return className == a || (b != nullptr && className == b);
}

// Help text for a stat key; the Damage figures it names for some classes are the ones
// statClassExtra adds, so the two must change together. Keys other than 1 to 4 get the Wisdom
// line.
std::string statLine(int key) {
  switch (key) {
    case 1:
      return "] Vitality     = Increases Health by " + numberText(healthPerVitality) +
             ", +0.2% MAX HP, +0.5% Heal Power";
    case 2:
      return "] Strength     = Increases Damage by " + numberText(attackPerStrength) +
             (classIs("Barbarian") ? ", +0.7 Life on Hit" : ", +0.5 Life on Hit");
    case 3:
      if (classIs("Wizard", "Paladin"))
        return "] Intelligence = Increases Damage by 1, +1 MAX MP, +0.5% Heal Power";
      if (classIs("Druid"))
        return "] Intelligence = Increases Damage by 1.5, +1 MAX MP, +0.5% Heal Power";
      // Every class gains one MAX MP a point, and the line says so.
      return "] Intelligence = Increases MAX MP by 1, +0.5% Heal Power";
    case 4:
      if (classIs("Assassin", "Ranger"))
        return "] Dexterity    = Increases Damage by 1, Crit Chance by 0.5%, +1% Evasion";
      return "] Dexterity    = Increases Crit Chance by 0.5%, +1% Evasion";
    default:
      if (classIs("Wizard", "Paladin"))
        return "] Wisdom       = Increases Damage by 1, +1 HP and +0.1 MP Regeneration";
      return "] Wisdom       = Grants +1 HP and +0.1 MP Regeneration";
  }
}

// Draws one full pass of the stat screen ending at the prompt; the singular and plural point texts
// are padded to the same width.
void drawStatScreen() {
  printCharacterHeader();
  updateStatusPanel();
  out() << "\n";
  printIn(12, "              You currently have " + numberText(statPoints) +
                  (statPoints > 1 ? " STAT POINTS left to assign.   "
                                  : " STAT POINT left to assign.    "));
  setTextColor(15);
  out() << "\n";
  printFrameLine();
  for (int key = 1; key <= 5; ++key) {
    out() << " [";
    printIn(10, std::to_string(key));
    printIn(15, statLine(key));
    out() << "\n";
  }
  out() << std::string(61, ' ') << "[";
  printIn(15, "A");
  out() << "] Assign Later  \n";
  printFrameLine();
  out() << ">";
}

// The flat attack a point brings to some classes.
double statClassExtra(int key) {
  // Example: a Druid's Intelligence point adds 1.5 to bonusAttack, a Barbarian's adds 0.
  if (key == 3 && classIs("Wizard", "Paladin")) return 1;
  if (key == 3 && classIs("Druid")) return 1.5;
  if (key == 4 && classIs("Assassin", "Ranger")) return 1;
  if (key == 5 && classIs("Wizard", "Paladin")) return 1;
  return 0;
}

// Key 1 to 5 picks Vitality, Strength, Intelligence, Dexterity or Wisdom in that order; the caller
// passes only 1 to 5, keeping the array index 0 to 4.
void spendStatPoint(int key) {
  effectChannel.playEffect("GIUpgrade", soundEffectsOff);
  double* const stats[] = {&vitality, &strength, &intelligence, &dexterity, &wisdom};
  *stats[key - 1] += 1;
  statPoints -= 1;
  // Every class's Intelligence point adds one maximum MP; MP itself is refilled only at the end,
  // after HP.
  if (key == 3) playerMaxMp += 1;
  // Attack is rebuilt from Strength and HP refilled to the new maximum whichever stat was raised.
  playerAttack = strength * attackPerStrength;
  recomputeMaxHp();
  playerHp = playerMaxHp;
  bonusAttack += statClassExtra(key);
  if (key == 3) playerMp = playerMaxMp;
}

// Reads the first word of a line into characterPageInput, drawing the screen again while
// the line holds no word.
void readPageWord(void (*draw)()) {
  characterPageInput.clear();
  while (characterPageInput.empty()) {
    draw();
    characterPageInput = readFirstWord();
  }
}

// ---- Passive points -------------------------------------------------------------------

struct PassiveLine {
  // Points spent on the line; a negative count hides the line in printPassiveTree.
  double* spent;
  // Running total the line has given, printed at the end of its row.
  double* total;
  // What one point adds, by tier 1 to 5.
  double amounts[5];
  // Row start for each tier, printed before the spent count.
  const char* labels[5];
  // The whole row start used while no point has been spent on the line.
  const char* idle;
  // Text between the chance figure and the total.
  const char* chance;
};

// Static, so the pointers are set once and the same four rows serve every call; line n is entry n
// - 1.
PassiveLine* passiveLines() {
  static PassiveLine lines[] = {
      {&passiveMaxHpPoints,
       &passiveMaxHpRanks,
       {30, 25, 20, 17, 15},
       {"] Upgrade MAX HP by  30  <", "] Upgrade MAX HP by  25  <", "] Upgrade MAX HP by  20  <",
        "] Upgrade MAX HP by  17  <", "] Upgrade MAX HP by  15  <"},
       "] Upgrade MAX HP by  30  < >  <------> [",
       "% chance to RESTORE 25% HP] ["},
      {&passiveAttackPoints,
       &passiveAttackRanks,
       {2.5, 2, 1.8, 1.5, 1.2},
       {"] Upgrade ATTACK by 2.5  <", "] Upgrade ATTACK by 2.0  <", "] Upgrade ATTACK by 1.8  <",
        "] Upgrade ATTACK by 1.5  <", "] Upgrade ATTACK by 1.2  <"},
       "] Upgrade ATTACK by 2.5  < >  <------> [",
       "% chance to BLEED ENEMIES ] ["},
      {&passiveMaxMpPoints,
       &passiveMaxMpRanks,
       {3, 2.5, 2.1, 1.8, 1.5},
       {"] Upgrade MAX MP by 3.0  <", "] Upgrade MAX MP by 2.5  <", "] Upgrade MAX MP by 2.1  <",
        "] Upgrade MAX MP by 1.8  <", "] Upgrade MAX MP by 1.5  <"},
       "] Upgrade MAX MP by 3.0  < >  <------> [",
       "% chance to RESTORE MAX MP] ["},
      {&passiveArmorPoints,
       &passiveArmorRanks,
       {3, 2, 1.5, 1.2, 1},
       {"] Upgrade ARMOR  by 3.0  <", "] Upgrade ARMOR  by 2.0  <", "] Upgrade ARMOR  by 1.5  <",
        "] Upgrade ARMOR  by 1.2  <", "] Upgrade ARMOR  by 1.0  <"},
       "] Upgrade ARMOR  by 3.0  < >  <------> [",
       "% chance to BLOCK ENEMIES ] ["},
  };
  static_assert(std::size(lines) == 4);
  return lines;
}

// Tier 1 below 5 points, 2 to 9, 3 to 19, 4 to 28, 5 from 29.
int tierIndex(double spent) {
  if (spent < 5) return 0;
  if (spent < 10) return 1;
  if (spent < 20) return 2;
  if (spent < 29) return 3;
  return 4;
}

// Closing part of each tier's label after the spent count; tiers 3 to 5 carry one space fewer,
// where the count has two digits, to keep the row width.
constexpr const char* kTierTags[] = {">  <Tier 1> [", ">  <Tier 2> [", "> <Tier 3> [",
                                     "> <Tier 4> [", "> <Tier 5> ["};

// Where each line's amount also goes: 1 bonusMaxHp, 2 bonusAttack, 3 playerMaxMp, anything else
// passiveArmorBonus.
double& passiveReceiver(int line) {
  switch (line) {
    case 1:
      return bonusMaxHp;
    case 2:
      return bonusAttack;
    case 3:
      return playerMaxMp;
    default:
      return passiveArmorBonus;
  }
}

void drawPassiveScreen() {
  printCharacterHeader();
  updateStatusPanel();
  // The count and its frame line appear only while points remain.
  if (passiveSkillPoints != 0) {
    out() << "\n";
    printIn(12, "           You currently have " + numberText(passiveSkillPoints) +
                    (passiveSkillPoints > 1 ? " PASSIVE SKILL POINTS left to assign."
                                            : " PASSIVE SKILL POINT left to assign."));
    setTextColor(15);
    out() << "\n";
    printFrameLine();
  }
  printPassiveTree();
  out() << "\n" << std::string(61, ' ') << "[";
  printIn(15, "A");
  printIn(15, "] Assign Later  ");
  out() << "\n";
  printFrameLine();
  out() << ">";
}

void spendPassivePoint(int line) {
  // line must be 1 to 4; assignPassivePoints checks the digit first.
  PassiveLine& row = passiveLines()[line - 1];
  effectChannel.playEffect("GIUpgrade", soundEffectsOff);
  passiveSkillPoints -= 1;
  // The amount is looked up before spent is raised, so the point that brings a line to 5 still
  // pays tier 1: on MAX HP the 5th point gives 30, the 6th gives 25.
  const double amount = passivePointAmount(line, *row.spent);
  *row.total += amount;
  passiveReceiver(line) += amount;
  *row.spent += 1;
  // Only MAX HP needs recomputeMaxHp and an HP refill; MAX MP was raised directly, so MP is just
  // refilled.
  if (line == 1) {
    recomputeMaxHp();
    playerHp = playerMaxHp;
  } else if (line == 3) {
    playerMp = playerMaxMp;
  }
}

// A cameFromCharacterScreen of 1 goes back to the character screen; any other value goes on to the
// mastery-point screen.
void leavePassiveScreen() {
  if (cameFromCharacterScreen == 1) {
    returnToCharacterScreen();
  } else {
    assignMasteryPoints();
  }
}

}  // namespace

void assignStatPoints() {
  // At level 1 nothing is shown or saved.
  if (playerLevel == 1) return;
  // Cleared first so an earlier "A" does not end this visit before it starts; the saves on both
  // sides store the flag and the points.
  assignLaterChosen = 0;
  saveMainFile();
  saveCharacterFile();
  while (statPoints > 0 && assignLaterChosen == 0) {
    readPageWord(drawStatScreen);
    const std::string& word = characterPageInput;
    // Only a lone digit 1 to 5 spends; "A" or "a" defers, and any other word only redraws.
    if (word.size() == 1 && word[0] >= '1' && word[0] <= '5') {
      spendStatPoint(word[0] - '0');
    } else if (word == "a" || word == "A") {
      assignLaterChosen = 1;
    }
    runConsoleCommand("CLS");
  }
  saveMainFile();
  saveCharacterFile();
  // Goes to the character screen only when that was the way in; otherwise control returns to the
  // caller.
  if (cameFromCharacterScreen == 1) returnToCharacterScreen();
}

double passivePointAmount(int line, double pointsSpent) {
  if (line < 1 || line > 4) return 0;
  return passiveLines()[line - 1].amounts[tierIndex(pointsSpent)];
}

void printPassiveTree() {
  for (int line = 1; line <= 4; ++line) {
    const PassiveLine& row = passiveLines()[line - 1];
    const double spent = *row.spent;
    // A negative spent count hides the whole line.
    if (spent < 0) continue;
    out() << " [";
    printIn(10, std::to_string(line));
    setTextColor(15);
    if (spent == 0) {
      out() << row.idle;
    } else {
      const int tier = tierIndex(spent);
      out() << row.labels[tier] << numberText(spent) << kTierTags[tier];
    }
    // The chance is a sixth of the points spent, truncated: 13 points show 2%.
    out() << wholeText(spent / 6) << row.chance << wholeText(*row.total) << "]\n";
  }
}

void assignPassivePoints() {
  // With no points at the start it goes straight to the saves and the hand-on.
  while (passiveSkillPoints > 0) {
    readPageWord(drawPassiveScreen);
    const std::string& word = characterPageInput;
    if (word.size() == 1 && word[0] >= '1' && word[0] <= '4') {
      spendPassivePoint(word[0] - '0');
    } else if (word == "a" || word == "A") {
      // Leaving for later hands on at once, without the closing saves.
      leavePassiveScreen();
      return;
    }
    runConsoleCommand("CLS");
  }
  saveMainFile();
  saveCharacterFile();
  leavePassiveScreen();
}

void grantRankedSkillPoint() {
  // Stops the music and shows the notice until a key, then opens the passive screen, which spends
  // the point the caller added.
  stopAndForgetMusic();
  effectChannel.playEffect("GIItemGet", soundEffectsOff);
  runConsoleCommand("CLS");
  printFrameLine();
  printGreenBanner();
  printFrameLine();
  setTextColor(10);
  printCentered("Your performance in Ranked Matchmaking has earned you ONE SKILL POINT!");
  setTextColor(15);
  printFrameLine();
  pauseForKey();
  assignPassivePoints();
}
