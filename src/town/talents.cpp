/*
 * Runs the talents screen, where talentSlot1 and talentSlot2 hold up to two of five talents. A
 * table pairs each talent's key with its unlock flag and row printer; a talent can be chosen only
 * when its flag is exactly 2. Each pass draws the rows from this state, reads one word and either
 * chooses a talent, clears both slots with R, or opens the library with A and returns once it
 * does.
 */
#include "town/talents.h"

#include <array>
#include <string>

#include "progression/character_header.h"
#include "progression/status_panel.h"
#include "progression/unlocks.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/abilities.h"
#include "town/hub_loop.h"
#include "town/library.h"

namespace {

struct TalentRow {
  const char* key;
  const double* unlocked;
  void (*printRow)();
};

const std::array<TalentRow, 5>& talentRows() {
  static const std::array<TalentRow, 5> rows = {{
      {"1", &talentBloodSpringUnlocked, printBloodSpringTalent},
      {"2", &talentBruteForceUnlocked, printBruteForceTalent},
      {"3", &talentArcaneMightUnlocked, printArcaneMightTalent},
      {"4", &talentSwiftHandsUnlocked, printSwiftHandsTalent},
      {"5", &talentSteadyWillUnlocked, printSteadyWillTalent},
  }};
  return rows;
}

bool available(int talent) {
  // talent must be 1 to 5; any flag value but 2 draws the talent grey and refuses it.
  return *talentRows()[static_cast<std::size_t>(talent - 1)].unlocked == 2;
}

bool chosen(int talent) {
  return talentSlot1 == talent || talentSlot2 == talent;
}

const char* pointsLabel() {
  // Counts empty slots; the three labels share a width of 20 so the line stays aligned.
  const int empty = (talentSlot1 == 0) + (talentSlot2 == 0);
  if (empty == 2) return "2 Points Unallocated";
  if (empty == 1) return "1 Point Unallocated ";
  return "                    ";
}

void printColored(const std::string& text, int color) {
  setTextColor(color);
  out() << text;
}

void printLocationLine() {
  printColored("| TALENTS: ", 15);
  printColored(pointsLabel(), 7);
  printColored(std::string(36, ' ') + "[", 15);
  printColored("R", talentSlot1 != 0 || talentSlot2 != 0 ? 11 : 7);
  printColored("] Reset  |\n", 15);
}

void drawTalentsPass() {
  printCharacterHeader();
  updateStatusPanel();
  setTextColor(15);
  printFrameLine();
  printLocationLine();
  printFrameLine();
  for (int talent = 1; talent <= 5; ++talent) {
    const TalentRow& row = talentRows()[static_cast<std::size_t>(talent - 1)];
    if (available(talent)) {
      printTalentKey(row.key);
      // A chosen talent's row is green, an open one white, a locked one grey.
      setTextColor(chosen(talent) ? 10 : 15);
    } else {
      printLockedTalentKey(row.key);
      setTextColor(7);
    }
    row.printRow();
    setTextColor(15);
  }
  out() << " [A] Back" << std::string(27, ' ') << "\n";
  printFrameLine();
  out() << ">";
}

}  // namespace

void printTalentKey(const std::string& key) {
  out() << " [";
  printColored(key, 11);
  printColored("] ", 15);
}

void printLockedTalentKey(const std::string& key) {
  // Draws the same key as an open talent; only the row text that follows is greyed.
  printTalentKey(key);
}

bool chooseTalent(int talent) {
  if (talent < 1 || talent > 5 || !available(talent)) return false;
  // Slot 1 fills first; from empty slots, choosing 3 sets slot 1 to 3, choosing 3 again fails, 5
  // then fills slot 2, and any further choice fails until R.
  if (talentSlot1 == 0) {
    talentSlot1 = talent;
    return true;
  }
  if (talentSlot2 == 0 && talentSlot1 != talent) {
    talentSlot2 = talent;
    return true;
  }
  return false;
}

void showTalents() {
  locationInput = "";
  for (;;) {
    drawTalentsPass();
    locationInput = readFirstWord();
    const std::string& word = locationInput;
    if (word.size() == 1 && word[0] >= '1' && word[0] <= '5') {
      chooseTalent(word[0] - '0');
    } else if (word == "r" || word == "R") {
      talentSlot1 = 0;
      talentSlot2 = 0;
    } else if (word == "a" || word == "A") {
      showLibrary();
      return;
    }
  }
}
