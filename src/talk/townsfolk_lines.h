#pragma once

#include <array>

// The remarks of a townsperson met on the road. Each printer draws one entry of its list,
// marks townsfolkGift when that entry hands over a gift, and prints the entry and a line
// break at the cursor (right after the caller's "> ").

// Thanks for The Matron's fall (after act 3).
void printMatronThanksLine();
// Thanks for The Keeper's fall (after act 2).
void printKeeperThanksLine();
// Thanks for The Fallen's fall (after act 1).
void printFallenThanksLine();
// Everyday remarks once The Matron is defeated.
void printTownsfolkLineAfterMatron();
// Everyday remarks, and the town's fear of The Matron while she lives.
void printTownsfolkLine();

// One list: its entries in order and the gift entries' numbers (1-based, inclusive ranges).
struct TownsfolkList {
  const char* const* entries;
  int count;
  int giftFrom;
  int giftTo;
  int extraGift;  // one more gift entry, or 0
};
const TownsfolkList& matronThanksList();
const TownsfolkList& keeperThanksList();
const TownsfolkList& fallenThanksList();
const TownsfolkList& everydayAfterMatronList();
const TownsfolkList& everydayList();
bool isGiftEntry(const TownsfolkList& list, int entry);
