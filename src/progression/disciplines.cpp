/*
 * Offers a character one of three disciplines and prints discipline entries. The kDisciplines
 * table holds every discipline with its class, key, name and two effect lines. entriesOf finds a
 * class's first row, and the menu reads it together with the two rows after it, so a class's three
 * rows must stay next to each other in key order. chooseDiscipline plays the Voice's lines, runs
 * the menu (which writes disciplineInput and disciplineName), then confirms and saves the
 * character file. The public printers look a row up by its name and print it in the same layout as
 * the menu.
 */
#include "progression/disciplines.h"

#include <iterator>

#include "progression/print_pieces.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/hub_state.h"
#include "state/settings.h"
#include "story/voice_beats.h"
#include "story/voice_portrait.h"
#include "talk/speech_tracks.h"

namespace {

// One menu row. className and name are compared with == against std::string, so their spelling
// must match the stored class name and the names the printers pass.
struct Discipline {
  const char* className;  // the class that is offered it
  char key;
  const char* name;
  int column;  // where both effect lines start, the same for a class's three entries
  const char* line1;
  const char* line2;
};

// Grouped by class, three rows each, with keys '1' to '3' in order; entriesOf and
// showDisciplineMenu rely on this grouping and on each key matching its row's position.
const Discipline kDisciplines[] = {
    {"Barbarian", '1', "Marauder", 20, "[5% Chance to BLOCK attacks when attacking]",
     "[+10% to BLOCK chance, BLOCKING restores 5% MAX HP]"},
    {"Barbarian", '2', "Berzerker", 20, "[1% Chance to deal 20% of current enemy HP on attack]",
     "[ATK increases as your HP decreases]"},
    {"Barbarian", '3', "Brawler", 20, "[10% Chance to CONFUSE enemy on attack]",
     "[Riposte will BLEED enemy, 2x ARMOR when < 20% HP]"},
    {"Assassin", '1', "Shadow", 18, "[20% chance to CONFUSE enemy upon Reposition]",
     "[Evasion from DEX is increased by 50%]"},
    {"Assassin", '2', "Rogue", 18, "[10% chance to SHOCK enemy when attacking]",
     "[Riposte deals DOUBLE damage and applies BLEED]"},
    {"Assassin", '3', "Thief", 18, "[10% chance to DAZE enemy upon critical hit]",
     "[33% to BURN + CONFUSE enemy on Riposte]"},
    {"Paladin", '1', "Templar", 19, "[100% Chance to BLOCK attacks when casting Heal]",
     "[33% Chance for Riposte to SHOCK enemies]"},
    {"Paladin", '2', "Avenger", 19, "[33% Chance to SHOCK enemies when using Heal]",
     "[Riposte increases RAGE meter by 5]"},
    {"Paladin", '3', "Priest", 19, "[5% Chance to HEAL upon dodge, block, and evade]",
     "[Heal refunds MP cost and will refresh Barrier stacks]"},
    {"Wizard", '1', "Sorcerer", 21, "[50% Chance to RESTORE 10% MAX MP upon CRIT]",
     "[33% to BURN enemy when hit if Barrier is ON]"},
    {"Wizard", '2', "Mesmer", 21, "[20% Chance to CONFUSE enemy upon attack]",
     "[10% chance to RESTORE ALL MP/turn and refresh Barrier]"},
    {"Wizard", '3', "Frostborn", 21, "[5% Chance to FREEZE enemy upon attack]",
     "[5% FREEZE chance when Barrier is ON]"},
    {"Druid", '1', "Shaman", 20, "[10% Chance to SHOCK enemy upon attacking]",
     "[HEAL self on MARK, HEAL + STUN on mark consume]"},
    {"Druid", '2', "Ravager", 20, "[20% Chance to BLEED enemy upon CRIT]",
     "[33% chance to FREEZE + BLEED on MARK]"},
    {"Druid", '3', "Ritualist", 20, "[25% Chance to TRANSFER BLEED to enemy upon attack]",
     "[MARKS BLEED self and enemy, HEAL + 10 RAGE on consume]"},
    {"Ranger", '1', "Hunter", 19, "[20% Chance to MARK on ATTACK, bonus damage at 3 MARKS]",
     "[MARKS apply BLEED, ULT consumes MARKS and applies BLEED]"},
    {"Ranger", '2', "Marksman", 19, "[20% Chance to BLEED enemy upon CRIT]",
     "[+5 RAGE on MARK/CRIT, 33% SHOCK on MARK]"},
    {"Ranger", '3', "Duelist", 19, "[10% Chance to MAX RAGE meter upon CRIT]",
     "[Swords and Daggers have +50% CRIT chance]"},
};
// Six classes with three rows each; adding or removing a row stops the build here.
static_assert(std::size(kDisciplines) == 18);

// Writes " [", the key in colour 10, then "] " and the name in colour 15, then pads so that line1
// starts at column; line2 is indented by column directly. For Marauder, 5 + 8 = 13 columns are
// used, so 7 blanks put line1 at column 20, where line2 also starts.
void printEntry(const Discipline& d) {
  out() << " [";
  printIn(10, std::string(1, d.key));
  printIn(15, std::string("] ") + d.name);
  setTextColor(10);
  // " [k] " plus the name stand before the effect column.
  const int used = 5 + static_cast<int>(std::string(d.name).size());
  // A name wider than column minus 5 gets no padding rather than a negative count, so line1 then
  // starts later than line2.
  out() << std::string(d.column > used ? d.column - used : 0, ' ') << d.line1 << "\n";
  out() << std::string(d.column, ' ') << d.line2 << "\n";
  setTextColor(15);
}

// The first of the three entries offered to a class, or nullptr for a class with none.
const Discipline* entriesOf(const std::string& name) {
  // A Battlemage gets the Ranger's three disciplines; a class missing from the table yields
  // nullptr.
  const std::string offered = name == "Battlemage" ? "Ranger" : name;
  for (const Discipline& d : kDisciplines) {
    // Returns the first matching row, which is key '1' because of the table's grouping.
    if (offered == d.className) return &d;
  }
  return nullptr;
}

// entries must point at three consecutive rows. The screen loops until the answer is exactly one
// character from '1' to '3'; any other answer redraws the whole screen.
void showDisciplineMenu(const Discipline* entries) {
  for (;;) {
    runConsoleCommand("CLS");
    printFrameLine();
    drawDisciplineHeader();
    printFrameLine();
    out() << "  Choose Discipline: \n";
    printFrameLine();
    for (int i = 0; i < 3; ++i) {
      if (i > 0) out() << "\n";
      printEntry(entries[i]);
    }
    printFrameLine();
    out() << ">";
    setTextColor(10);
    // disciplineInput is global, so the answer from an earlier pass is what firstWordOr is given
    // alongside the new line.
    disciplineInput = firstWordOr(terminal.readLine(), disciplineInput);
    setTextColor(15);
    if (disciplineInput.size() == 1 && disciplineInput[0] >= '1' && disciplineInput[0] <= '3') {
      playSelectionEffect();
      // The key picks the row by offset: '3' minus '1' is 2, the third row.
      disciplineName = entries[disciplineInput[0] - '1'].name;
      return;
    }
  }
}

// Drops the found or not-found result of printDisciplineEntry.
void printNamed(const char* name) {
  printDisciplineEntry(name);
}

}  // namespace

// A linear search on the discipline name, so a class name such as "Barbarian" finds nothing; only
// the first matching row is printed.
bool printDisciplineEntry(const std::string& name) {
  for (const Discipline& d : kDisciplines) {
    if (name == d.name) {
      printEntry(d);
      return true;
    }
  }
  return false;
}

void drawDisciplineHeader() {
  printVoicePortraitRows(uniformInt(diceEngine, 1, 3), 10, kVoiceRows);
}

// The menu sets disciplineName before it is echoed, and the save comes last so the file holds the
// choice.
void chooseDiscipline() {
  playSpeechTrack();
  showVoicePage("> We've been watching you for a while now. So good of you to join us.", 250);
  showVoicePage("> You are weak, but I will empower you with the strength of a thousand suns.", 0);
  showVoicePage("> Just know that you must repay your debts. All of them.", 0);
  musicChannel.playMusic("Audio/801_LevelUp.ogg", true, musicOff);
  // For a class without disciplines the menu is skipped, and disciplineName keeps whatever value
  // it had; that value is still echoed and saved.
  if (const Discipline* entries = entriesOf(className)) showDisciplineMenu(entries);
  runConsoleCommand("CLS");
  printFrameLine();
  drawVoicePortrait();
  printFrameLine();
  out() << "> " << disciplineName << "? I hope you've made the right decision.\n";
  printFrameLine();
  delay(500);
  pauseForKey();
  saveCharacterFile();
}

// Each of these printers passes a fixed name. It must equal a table name exactly, or nothing is
// printed and no error is reported.
void printMarauderDiscipline() {
  printNamed("Marauder");
}
void printBerzerkerDiscipline() {
  printNamed("Berzerker");
}
void printBrawlerDiscipline() {
  printNamed("Brawler");
}
void printShadowDiscipline() {
  printNamed("Shadow");
}
void printRogueDiscipline() {
  printNamed("Rogue");
}
void printThiefDiscipline() {
  printNamed("Thief");
}
void printTemplarDiscipline() {
  printNamed("Templar");
}
void printAvengerDiscipline() {
  printNamed("Avenger");
}
void printPriestDiscipline() {
  printNamed("Priest");
}
void printSorcererDiscipline() {
  printNamed("Sorcerer");
}
void printMesmerDiscipline() {
  printNamed("Mesmer");
}
void printFrostbornDiscipline() {
  printNamed("Frostborn");
}
void printShamanDiscipline() {
  printNamed("Shaman");
}
void printRavagerDiscipline() {
  printNamed("Ravager");
}
void printRitualistDiscipline() {
  printNamed("Ritualist");
}
void printHunterDiscipline() {
  printNamed("Hunter");
}
void printMarksmanDiscipline() {
  printNamed("Marksman");
}
void printDuelistDiscipline() {
  printNamed("Duelist");
}
