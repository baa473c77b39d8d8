/*
 * Runs the two unlock screens where a Mantra type and a Heal Perk are chosen, and prints their
 * choice lines. Both screens loop until choiceKey accepts a key from 1 to 3, then store the chosen
 * word, set the unlocked flag and save the character file. The line printers reuse the same rows
 * with fixed keys, so other pages match the choice screens.
 */
#include "progression/mantra_heal_perks.h"

#include <iterator>
#include <string>

#include "progression/print_pieces.h"
#include "progression/unlocks.h"
#include "runtime/banners.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/abilities.h"
#include "state/character_file.h"

namespace {

struct ChoiceLine {
  const char* word;
  const char* effect;
};

// On every row the word plus the padding at the start of effect makes 13 characters, so the
// brackets line up. Rows are in key order, key 1 first.
constexpr ChoiceLine kMantras[] = {
    {"Reckoning", "    [HP -> DAMAGE] [Drain 10% of MAX HP, DEAL scaling damage]"},
    {"Immolation", "   [MP -> DAMAGE] [Drain 10% of MAX MP, DEAL scaling damage]"},
    {"Invigoration", " [MP -> HEAL]   [Drain 10% of MAX MP, HEAL scaling health]"},
};
constexpr ChoiceLine kPerks[] = {
    {"Innervate", "    [If enemy is MARKED, consume MARK and Restore HP by 100%]"},
    {"Blood Pact", "   [If enemy is BLEEDING, double enemy BLEED stacks]"},
    {"Aether Grasp", " [If your health is below 50%, Restore MP by 100%]"},
};
static_assert(std::size(kMantras) == 3 && std::size(kPerks) == 3);

// Prints the key in colour 10, the word in 15 and the effect in 7, then resets the colour for the
// text that follows.
void printChoice(int key, const ChoiceLine& line) {
  out() << " [";
  printIn(10, std::to_string(key));
  printIn(15, std::string("] ") + line.word);
  printIn(7, line.effect);
  out() << "\n";
  setTextColor(15);
}

// The key of a valid answer (1 to 3), or 0.
int choiceKey(const std::string& answer) {
  // "2" gives 2, while "12", "0", "a" or a blank answer give 0, which keeps the screen looping.
  if (answer.size() == 1 && answer[0] >= '1' && answer[0] <= '3') return answer[0] - '0';
  return 0;
}

}  // namespace

void unlockMantra() {
  showUnlockNotice("You have unlocked a new ability: Mantra!",
                   "Need an ability that has an effect over a few turns? Well, this is it!", 500);
  // The answer keeps its last word over a line without one; it starts as a blank.
  std::string mantraAnswer = " ";
  int key = 0;
  while (key == 0) {
    // Music is stopped on every redraw here, but only once before the loop for the heal perk.
    stopAndForgetMusic();
    runConsoleCommand("CLS");
    printFrameLine();
    setTextColor(10);
    out() << "   You have unlocked an Active Mantra! You can now activate Mantra with [S]!\n";
    setTextColor(15);
    printFrameLine();
    drawSmallScrollBanner();
    printFrameLine();
    out() << "  Choose Mantra Type: \n";
    printFrameLine();
    for (int i = 0; i < 3; ++i) printChoice(i + 1, kMantras[i]);
    printFrameLine();
    out() << ">";  // the frame line ends its row: the prompt stands on the next
    setTextColor(15);
    mantraAnswer = firstWordOr(terminal.readLine(), mantraAnswer);
    setTextColor(15);
    key = choiceKey(mantraAnswer);
  }
  playSelectionEffect();
  // The type is kept as its word; key 3 stores "Invigoration".
  mantraType = kMantras[key - 1].word;
  mantraUnlocked = 1;
  saveCharacterFile();
}

void unlockHealPerk() {
  stopAndForgetMusic();
  // Starts blank, so an empty first line gives key 0 and the screen is drawn again.
  std::string perkAnswer = " ";
  int key = 0;
  while (key == 0) {
    runConsoleCommand("CLS");
    printFrameLine();
    setTextColor(10);
    printCentered("You have unlocked a Heal Perk! This can only be used once per battle.");
    setTextColor(15);
    printFrameLine();
    drawSmallScrollBanner();
    printFrameLine();
    out() << "  Choose Perk: \n";
    printFrameLine();
    for (int i = 0; i < 3; ++i) printChoice(i + 1, kPerks[i]);
    printFrameLine();
    out() << ">";  // the frame line ends its row: the prompt stands on the next
    perkAnswer = firstWordOr(terminal.readLine(), perkAnswer);
    key = choiceKey(perkAnswer);
  }
  playSelectionEffect();
  // The perk is stored by name; key 2 stores "Blood Pact".
  healPerk = kPerks[key - 1].word;
  healPerkUnlocked = 1;
  saveCharacterFile();
}

// Each printer's key is fixed to its row's position in the table, as on the choice screen.
void printReckoningMantraLine() {
  printChoice(1, kMantras[0]);
}
void printImmolationMantraLine() {
  printChoice(2, kMantras[1]);
}
void printInvigorationMantraLine() {
  printChoice(3, kMantras[2]);
}
void printInnervatePerkLine() {
  printChoice(1, kPerks[0]);
}
void printBloodPactPerkLine() {
  printChoice(2, kPerks[1]);
}
void printAetherGraspPerkLine() {
  printChoice(3, kPerks[2]);
}
