/*
 * Draws the fixed pieces of the battle screen: the enemy's ailment tags, the 79-character frame
 * line, full-width banners laid over a filler of colons, the resume prompt shown after wrong keys,
 * and the grave cross. Every coloured piece sets the colour back to 15 when it ends, so the text
 * after it prints in that colour. The banners, the prompt and the tombstone share kFrameLine.
 * drawTombstone also deletes the permadeath save.
 */
#include "combat/battle_panels.h"

#include <array>
#include <initializer_list>
#include <sstream>
#include <string>

#include "enemies/current_enemy.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/backups.h"
#include "state/battle_state.h"

namespace {

// 1 + 77 + 1 = 79 characters, the same width as each banner filler row.
const std::string kFrameLine = "+" + std::string(77, '-') + "+";

// The colour always goes back to 15 afterwards, so a run of tags can be printed one after another
// without any reset in between.
void printTag(int color, const std::string& text) {
  setTextColor(color);
  out() << text;
  setTextColor(15);
}

// A banner word laid over a filler row, one blank on either side of it.
struct BannerWord {
  int row;     // 1..10
  int column;  // of the word's first letter, counted from 1
  const char* word;
};

// Each row is a blank, 77 colons and a blank (79 characters). A word replaces the filler from the
// blank before it to the blank after it. For {5, 38, "DRUNK"}, " DRUNK " covers string indices 36
// to 42, so the letters fall on columns 38 to 42, counted from 1. A column below 2 would start the
// replace before the string's beginning.
void printBanner(std::initializer_list<BannerWord> words) {
  out() << "\n";
  setTextColor(15);
  out() << kFrameLine << "\n";
  for (int row = 1; row <= 10; ++row) {
    std::string line = " " + std::string(77, ':') + " ";
    for (const BannerWord& w : words) {
      if (w.row != row) continue;
      const std::string framed = std::string(" ") + w.word + " ";
      line.replace(w.column - 2, framed.size(), framed);
    }
    out() << line << "\n";
  }
  out() << kFrameLine << "\n";
  setTextColor(15);
  out() << ">";
}

// The grave cross: its upright on columns 40 to 42, the crossbar on 35 to 47.
const std::array<std::string, 10> kTombstone = {
    std::string(40, ' ') + "_._",           std::string(40, ' ') + ":::",
    std::string(40, ' ') + ":::",           std::string(35, ' ') + "|....:::....|",
    std::string(35, ' ') + "|:::::::::::|", std::string(40, ' ') + ":::",
    std::string(40, ' ') + ":::",           std::string(40, ' ') + ":::",
    std::string(40, ' ') + ":::",           std::string(41, ' ') + "'",
};

}  // namespace

void printEnemyStatusLine() {
  if (inBattle == 1) {
    if (enemyEnraged > 0) {
      printTag(15, "[");
      std::ostringstream count;
      count << enemyEnraged;
      printTag(12, "ENRAGED(" + count.str() + ")");
      printTag(15, "] ");
    }
    // The tutorial slime shows its rage only.
    if (enemyName != "Blue Slime") {
      if (enemyBleed > 0) {
        std::ostringstream count;
        count << enemyBleed;
        // Any count of 99 or more prints as [[BLEED]] with no number, so the lasting bleed of 110
        // set by boss events shows this way.
        printTag(12, enemyBleed < 99 ? "[BLEED(" + count.str() + ")]" : "[[BLEED]]");
      }
      if (enemyBurn > 0) printTag(12, "[BURN]");
      if (enemyFreeze > 0) printTag(11, "[FREEZE]");
      if (enemyShock > 0) printTag(6, "[SHOCK]");
      if (enemyStun > 0) printTag(14, "[STUN]");
      if (enemyConfuse > 0) printTag(16, "[CONFUSE]");
      // Only marks 1 to 3 have a tag. The battle upkeep clamps enemyMark to 3 on every pass.
      if (enemyMark == 1) printTag(10, "[MARK(1)]");
      if (enemyMark == 2) printTag(10, "[MARK(2)]");
      if (enemyMark == 3) printTag(10, "[MARK(3)]");
    }
  }
  out() << "\n";
}

void printBattleFrameLine() {
  out() << kFrameLine << "\n";
}

void showDrunkBanner() {
  printBanner({{5, 38, "DRUNK"}});
}

void showTemporarilyBlindedBanner() {
  printBanner({{5, 35, "TEMPORARILY"}, {6, 37, "BLINDED"}});
}

void showBlindedBanner() {
  printBanner({{5, 37, "BLINDED"}});
}

void showBlindingPoisonBanner() {
  printBanner({{5, 37, "BLINDING"}, {6, 38, "POISON"}, {8, 37, "[4] Heal"}});
}

void askResumeAfterWrongKeys() {
  for (;;) {
    runConsoleCommand("CLS");
    out() << std::string(21, '\n') << kFrameLine << "\n";
    out() << "  Uh oh! Would you like to resume the game?   [";
    printTag(10, "1");
    out() << "] Yes"
          << "\n";
    out() << kFrameLine << "\n"
          << ">";
    // Only the first whitespace-separated word is compared. A blank line gives an empty word, so
    // the prompt is drawn again.
    std::istringstream words(terminal.readLine());
    std::string word;
    words >> word;
    if (word == "1") return;
  }
}

void drawTombstone() {
  out() << "\n";
  setTextColor(12);
  out() << kFrameLine << "\n";
  for (const std::string& row : kTombstone)
    out() << row << std::string(48 - row.size(), ' ') << "\n";
  out() << kFrameLine << "\n";
  setTextColor(15);
  // A final death removes the save at once, before any pause the window could be closed on.
  deletePermadeathSave();
}
