/*
 * Holds three short word lists: mercenary class names, enemy affix tags and adverbs for death
 * messages. Each list is exposed as a span in draw order and as a uniform pick on randomTextEngine
 * that returns a copy.
 */
#include <iterator>

#include "text_lists/random_text.h"
#include "text_lists/text_lists.h"

namespace {
// No Battlemage: mercenaries never take that class.
const char* const kClassNames[] = {"Barbarian", "Paladin", "Assassin", "Wizard", "Druid", "Ranger"};
// Six classes, so each comes up one time in six.
static_assert(std::size(kClassNames) == 6);

// Written as they stand in the enemy's affix slots, trailing blank included.
const char* const kAffixTags[] = {"<BLOODRUSH> ", "<CAUSTIC> ",   "<DANGEROUS> ",
                                  "<DEMONIC> ",   "<LYNCHING> ",  "<MASOCHIST> ",
                                  "<MIRRORING> ", "<OPPORTUNE> ", "<RANGED> "};
// Because each tag carries its own trailing blank, several tags can be joined back to back with no
// separator added between them.
static_assert(std::size(kAffixTags) == 9);

const char* const kDeathAdverbs[] = {"thoroughly", "overwhelmingly", "completely",  "absolutely",
                                     "terribly",   "brutally",       "sadly",       "decidedly",
                                     "utterly",    "mournfully",     "conclusively"};
// Eleven adverbs, each with a 1 in 11 chance per pick.
static_assert(std::size(kDeathAdverbs) == 11);
}  // namespace

std::span<const char* const> classNameList() {
  return kClassNames;
}
std::span<const char* const> affixTagList() {
  return kAffixTags;
}
std::span<const char* const> deathAdverbList() {
  return kDeathAdverbs;
}

std::string RandomText::pickClassName() {
  return pickFrom(kClassNames);
}
std::string RandomText::pickAffixTag() {
  return pickFrom(kAffixTags);
}
std::string RandomText::pickDeathAdverb() {
  return pickFrom(kDeathAdverbs);
}
