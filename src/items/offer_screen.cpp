/*
 * Draws the parts an offer screen shares and reads the player's answer. printOfferHead clears the
 * console and prints the heading, the picture and both item lines, and printEquipSalvageKeys adds
 * the keys and the prompt. askEquipOrSalvage calls the caller's draw and reads words until E or S.
 */
#include "items/offer_screen.h"

#include "items/equip_screens.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/character.h"

void printItemLine(const ItemLine& line) {
  setTextColor(15);
  out() << line.label;
  if (line.factionTag != nullptr) {
    // The weapon's tag prints green when it equals the player's factionTag, grey otherwise.
    setTextColor(*line.factionTag == factionTag ? 10 : 7);
    out() << *line.factionTag << " ";
  }
  setTextColor(line.prefixColor);
  out() << line.prefix;
  setTextColor(line.nameColor);
  out() << " " << line.name;
  setTextColor(7);
  out() << " (" << line.kind << ")";
  setTextColor(15);
  out() << line.valueLabel;
  // Equal values leave both lines red on the shield screen, whose better flags are strict
  // comparisons.
  setTextColor(line.better ? 10 : 12);
  out() << line.value << line.unit;
  setTextColor(15);
  out() << "] [+" << line.bonus1 << " " << line.word1 << ", +" << line.bonus2 << " " << line.word2
        << "]\n";
}

void printOfferHead(void (*describePrefix)(), void (*reveal)(), const ItemLine& offered,
                    const ItemLine& worn) {
  runConsoleCommand("CLS");
  printFrameLine();
  out() << "\n";
  describePrefix();
  reveal();
  printFrameLine();
  out() << "\n";
  printItemLine(offered);
  out() << "\n";
  printItemLine(worn);
}

void printEquipSalvageKeys() {
  out() << "\n";
  out() << "\n";
  setTextColor(15);
  out() << "                            [";
  setTextColor(11);
  out() << "E";
  setTextColor(15);
  out() << "] Equip    [";
  setTextColor(12);
  out() << "S";
  setTextColor(15);
  out() << "] Salvage \n";
  printItemHelpHint();
  out() << kFrameLine << "\n>";
}

OfferChoice askEquipOrSalvage(void (*draw)(), void (*helpPage)()) {
  for (;;) {
    draw();
    const std::string word = readFirstWord();
    if (word == "e" || word == "E") return OfferChoice::Equip;
    if (word == "s" || word == "S") return OfferChoice::Salvage;
    // Any other word, and the return from the help page, loops back to a full redraw.
    if (word == "?") {
      runConsoleCommand("CLS");
      helpPage();
    }
  }
}
