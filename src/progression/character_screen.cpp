/*
 * Runs the character screen as a loop. Each pass plays town music, sets the visit flags, redraws
 * the header, status panel and menu, then dispatches the typed word to the manual, inventory,
 * detailed page, point screens or guardian toggle, or jumps to the hub. A depth counter, raised
 * for as long as a showCharacterScreen call is on the stack, lets returnToCharacterScreen open a
 * new screen only when none is running. Otherwise the caller returns and the running loop redraws
 * itself. The inventory has two pages that repeat until "a" or "A" is typed on the second.
 */
#include "progression/character_screen.h"

#include <iterator>
#include <string>

#include "front/build_info.h"
#include "manual/game_manual.h"
#include "progression/character_header.h"
#include "progression/detailed_page.h"
#include "progression/guardian_mode.h"
#include "progression/masteries.h"
#include "progression/point_screens.h"
#include "progression/print_pieces.h"
#include "progression/status_panel.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/rules.h"
#include "state/settings.h"
#include "state/story.h"
#include "town/town_music.h"

// References into the save state, so writing them writes those save fields directly.
double& cameFromCharacterScreen = characterPagesFlag;
double characterScreenVisited = 0;

namespace {
// The save table's two character-screen flags: the manual and the detailed page opened.
double& manualViewed = characterScreenFlagA;
double& characterInfoViewed = characterScreenFlagB;

std::string padTo(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

void printProgressLine() {
  out() << "  CHARACTER: ";
  setTextColor(7);
  std::string experience = "[" + wholeText(playerExp);
  // At level 200 only the current XP is shown, with no next-level target.
  if (playerLevel != 200) experience += "/" + wholeText(expForNextLevel);
  out() << experience << " XP] ";
  // Fatigue of 1.5 or more, exactly 1 and exactly 0.5 each show a bonus. Any other value, such as
  // 0.75, shows none.
  if (fatigue >= 1.5) {
    out() << "(+10% XP) ";
  } else if (fatigue == 1) {
    out() << "(+6% XP) ";
  } else if (fatigue == 0.5) {
    out() << "(+3% XP) ";
  }
  computeMitigation();
  // Mitigation 0.5 prints "[50% DMG MIT]", in green only when it equals mitigationCap exactly.
  printIn(damageMitigation == mitigationCap ? 10 : 7,
          "[" + wholeText(100 * damageMitigation) + "% DMG MIT]");
  setTextColor(15);
  saveMainFile();  // brings the play time up to date
  // Every class keeps its own play time, the Battlemage included.
  if (const SlotSummary* summary = findSlotSummary(className, currentSlot == 1 ? 1 : 2)) {
    printIn(7, " [" + wholeText(*summary->hours) + "h " + wholeText(*summary->minutes) + "m]");
  }
  setTextColor(15);
  out() << "\n";
}

// With points, the key is cyan and the count follows in brackets; without points, the whole row is
// dim grey with no count.
void printPointRow(const char* key, const char* label, double points) {
  if (points > 0) {
    printIn(15, " [");
    printIn(11, key);
    printIn(15, std::string(label) + "[" + numberText(points) + "]");
  } else {
    printIn(8, std::string(" [") + key + label);
  }
  setTextColor(15);
  out() << "\n";
}

void printCharacterBlock() {
  printFrameLine();
  printProgressLine();
  printFrameLine();

  printIn(15, " [");
  printIn(11, "1");
  printIn(15, "] ");
  // Each entry stays green until its save flag shows it has been opened once.
  printIn(manualViewed == 0 ? 10 : 15, padTo("View Game Manual", 53));
  printIn(characterInfoViewed == 0 ? 10 : 15, "[C] Character Info");
  setTextColor(15);
  out() << "\n";

  printIn(15, " [");
  printIn(11, "2");
  printIn(15, padTo("] Inventory", 55));
  if (guardianOwned == 1) out() << "[T] Toggle Guardian";
  out() << "\n";

  // The labels with points are each padded to seventeen characters, so the three counts line up in
  // one column.
  printPointRow("3", statPoints > 0 ? "] Assign Stats   " : "] Assign Stats", statPoints);
  printPointRow("4", passiveSkillPoints > 0 ? "] Assign Skills  " : "] Assign Skills",
                passiveSkillPoints);
  printPointRow("5", masteryPoints > 0 ? "] Assign Mastery " : "] Assign Mastery", masteryPoints);

  out() << padTo(" [A] Back", 67);
  printIn(7, "Build " + buildVersion);
  setTextColor(15);
  out() << "\n";
  printFrameLine();
  out() << ">";
}

// How many showCharacterScreen calls are currently on the stack.
int characterScreenDepth = 0;

struct InventoryRow {
  const char* label;
  const double* count;
};

// Prints the rows whose count is not 0; returns how many were left out.
int printCountRows(const InventoryRow* rows, int size) {
  // Returns the number of hidden rows so callers can pad with that many blank lines. Page one's 11
  // rows plus five extra lines always fill 16 lines, and page two's 12 possible rows plus four do
  // the same.
  int leftOut = 0;
  for (int i = 0; i < size; ++i) {
    if (*rows[i].count == 0) {
      ++leftOut;
    } else {
      out() << rows[i].label << numberText(*rows[i].count) << "]\n";
    }
  }
  return leftOut;
}

void printInventoryTitle() {
  runConsoleCommand("CLS");
  printFrameLine();
  out() << "\n";
  printIn(10, "                                    Inventory                ");
  out() << "\n";
  setTextColor(15);
  out() << "\n";
}

void printInventoryPageOne() {
  static const InventoryRow kRows[] = {
      {"    Silver Key  [", &silverKeys}, {"    Diamond     [", &diamonds},
      {"    Mithril     [", &mithril},    {"    Palladium   [", &palladium},
      {"    Soul Shard  [", &soulShards}, {"    Scrap Metal [", &scrapMetal},
      {"    Raw Hide    [", &rawHide},    {"    Wood Splint [", &woodSplints},
      {"    X-Orb       [", &xOrbs},      {"    Pamphlet    [", &pamphlets},
      {"    Iron Ore    [", &ironOre},
  };
  static_assert(std::size(kRows) == 11);
  printInventoryTitle();
  const int leftOut = printCountRows(kRows, static_cast<int>(std::size(kRows)));
  printBlankLines(leftOut + 5);
  out() << "  [";
  printIn(11, "ENTER");
  printIn(15, "] Flip ");
  out() << "\n";
  out() << "      \n";
  out() << "\n";
  printFrameLine();
  waitForEnter();
}

// Page two mixes counts with found-once items; returns how many rows were left out.
int printInventoryPageTwoRows() {
  static const InventoryRow kCounts[] = {
      {"    Syringe     [", &syringes},
      {"    M. Voucher  [", &marketingVouchers},
      {"    C. Coupon   [", &commodityCoupons},
      {"    A. Shard    [", &adornmentShards},
  };
  static const InventoryRow kLaterCounts[] = {
      {"    Artifact    [", &artifacts},
      {"    Chaos Orb   [", &chaosOrbs},
      {"    Rose        [", &roses},
  };
  int leftOut = printCountRows(kCounts, static_cast<int>(std::size(kCounts)));
  // The potato shows only when the flag is exactly 1, and the printed count is that 1.
  if (potatoFollower == 1) {
    out() << "    Sm. Potato  [" << numberText(potatoFollower) << "]\n";
  } else {
    ++leftOut;
  }
  leftOut += printCountRows(kLaterCounts, static_cast<int>(std::size(kLaterCounts)));
  // Not static: the found flags are copied each time the function runs, so the rows reflect the
  // current values.
  const struct {
    const char* text;
    double found;
  } kFound[] = {
      {"    Baboshka    [1]", baboshkaFound},
      {"    Cherubii    [1]", cherubiiFound},
      {"    Garbunzo    [1]", garbunzoFound},
  };
  for (const auto& row : kFound) {
    if (row.found != 0) {
      out() << row.text << "\n";
    } else {
      ++leftOut;
    }
  }
  if (wulfEssences != 0) {
    out() << "    Wulf Ess.   [" << wulfEssences << "]\n";
  } else {
    ++leftOut;
  }
  return leftOut;
}

// True when the player goes back to the character screen.
bool showInventoryPageTwo() {
  printInventoryTitle();
  printBlankLines(printInventoryPageTwoRows() + 4);
  out() << "  [";
  printIn(11, "ENTER");
  printIn(15, "] Flip ");
  out() << "\n";
  out() << "      [A] Back \n";
  out() << "\n";
  printFrameLine();
  out() << ">";
  // Any other word, including an empty one, returns false and sends showInventory back to page
  // one.
  const std::string word = readFirstWord();
  return word == "a" || word == "A";
}
}  // namespace

void showInventory() {
  effectChannel.playEffect("GIBackpack", soundEffectsOff);
  do {
    printInventoryPageOne();
  } while (!showInventoryPageTwo());
}

void returnToCharacterScreen() {
  // With a screen already running, this returns, and the caller's return leads back into that
  // screen's loop, which redraws itself.
  if (characterScreenDepth == 0) showCharacterScreen();
}

void showCharacterScreen() {
  // Raises the depth for this call and lowers it when the call's frame is unwound.
  struct DepthGuard {
    DepthGuard() { ++characterScreenDepth; }
    ~DepthGuard() { --characterScreenDepth; }
  } guard;
  for (;;) {
    playTownMusic();
    cameFromCharacterScreen = 1;
    characterScreenVisited = 1;
    printCharacterHeader();
    updateStatusPanel();
    printCharacterBlock();
    const std::string word = readFirstWord();
    if (word == "?") {
      // Toggles between 0 and 1 and saves at once, so the choice is kept in the main save.
      detailedCharStatsOn = detailedCharStatsOn == 1 ? 0 : 1;
      saveMainFile();
    } else if (word == "2") {
      showInventory();
    } else if (word == "a" || word == "A") {
      jumpToHub();
    } else if (word == "1") {
      manualViewed = 1;
      showGameManual();
    } else if (word == "c" || word == "C") {
      characterInfoViewed = 1;
      showDetailedCharacterPage();
    } else if (word == "3" && statPoints > 0) {
      // The stat page hands straight back at level 1; the player then lands in the hub.
      if (playerLevel == 1) jumpToHub();
      assignStatPoints();
    } else if (word == "4" && passiveSkillPoints > 0) {
      assignPassivePoints();
    } else if (word == "5" && masteryPoints > 0) {
      assignMasteryPoints();
    } else if ((word == "t" || word == "T") && guardianOwned == 1) {
      chooseGuardianMode();
    }
  }
}
