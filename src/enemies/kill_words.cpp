/*
 * Keeps the current defeat verb in one global string, which rollKillWord replaces with one of the
 * thirty table entries.
 */
#include "enemies/kill_words.h"

#include <iterator>

#include "runtime/random.h"

std::string killWord = " ";

namespace {
// "SLAUGHTERED" stands twice, so it comes up twice as often.
constexpr const char* kKillWords[] = {
    "SLAIN",       "DESTROYED",   "CONQUERED",   "DEFEATED",    "VANQUISHED", "STOMPED",
    "ERADICATED",  "SQUASHED",    "TROUNCED",    "PUMMELED",    "BESTED",     "MASSACRED",
    "THRASHED",    "SLAUGHTERED", "ANNIHILATED", "VAPORIZED",   "LIQUEFIED",  "WIPED",
    "OBLITERATED", "KILLED",      "ROLLED",      "SLAUGHTERED", "DEMOLISHED", "MURDERED",
    "ERASED",      "SPLATTERED",  "DISMEMBERED", "SHATTERED",   "LIQUIDATED", "ELIMINATED",
};
static_assert(std::size(kKillWords) == 30);
}  // namespace

void rollKillWord() {
  // The face counts from 1, so subtracting one gives an index from 0 to 29.
  killWord = kKillWords[randomMod(30, 1) - 1];
}
