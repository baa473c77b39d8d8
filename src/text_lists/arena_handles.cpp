/*
 * Holds the 24 ranked-opponent handles and serves them two ways. arenaHandleList exposes the array
 * in order, and pickArenaHandle takes one uniform draw over it and returns a copy.
 */
#include <iterator>

#include "text_lists/random_text.h"
#include "text_lists/text_lists.h"

namespace {
// Player-style handles for ranked opponents: one word, letters only.
const char* const kArenaHandles[] = {
    "Wobblecrown",  "Marta",       "MossyBoots",  "Snarkfang",     "Bramblewit",  "Desmond",
    "GrimTidings",  "Oddsocks",    "Lanternjaw",  "TeaAndThunder", "Ingrid",      "Cinderpaw",
    "Mudlark",      "QuietStorm",  "Gravelgut",   "Tobias",        "Thistledown", "LuckyPebble",
    "Puddlejumper", "Sootwhistle", "PaperDragon", "Rosalind",      "Kettleburn",  "xNettle"};
// Pins the count. The draw range comes from the array's own size, so this number only guards
// against an accidental edit.
static_assert(std::size(kArenaHandles) == 24);
}  // namespace

std::span<const char* const> arenaHandleList() {
  return kArenaHandles;
}

std::string RandomText::pickArenaHandle() {
  return pickFrom(kArenaHandles);
}
