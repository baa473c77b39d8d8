#pragma once

#include <string>

#include "runtime/typed_words.h"

// The pieces every new-versus-old offer screen shares.

// One "  New ...: " or "  Old ...: " line.
struct ItemLine {
  const char* label;              // "  New Weapon: "
  const std::string* factionTag;  // weapons only, else nullptr
  const std::string& prefix;
  int prefixColor;
  const std::string& name;
  int nameColor;
  const std::string& kind;
  const char* valueLabel;  // " [ATK: "
  double value;
  bool better;       // the value beats the other line's: green, else red
  const char* unit;  // "%" for a shield's BLOCK
  double bonus1;
  const std::string& word1;
  double bonus2;
  const std::string& word2;
};
void printItemLine(const ItemLine& line);

// The screen down to the old item's line: frame, prefix description, the picture, frame,
// the new line, a blank line and the old line.
void printOfferHead(void (*describePrefix)(), void (*reveal)(), const ItemLine& offered,
                    const ItemLine& worn);
// Two blank lines, "[E] Equip    [S] Salvage", the help hint, the frame and the prompt.
void printEquipSalvageKeys();

// What the player answered on an Equip-or-Salvage screen.
enum class OfferChoice { Equip, Salvage };
// Draws the screen (draw) and reads answers until Equip or Salvage; "?" shows the help
// page first. Nothing is rolled again between drawings.
OfferChoice askEquipOrSalvage(void (*draw)(), void (*helpPage)());
