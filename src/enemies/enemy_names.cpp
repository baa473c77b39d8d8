/*
 * Turns monsterKind into a display name. makeEnemyName checks for Skeleton, then the ten kinds
 * with six fixed names each (picked by a d6), then Human, which gets a random title. Any other
 * kind gives an empty name. rollMonsterKind draws one of the eleven kinds in kRandomKinds, and
 * makeEnemyName can name every one of them.
 */
#include "enemies/enemy_names.h"

#include <array>
#include <iterator>

#include "runtime/random.h"
#include "state/battle_state.h"

namespace {

// A d6 roll r picks names[r - 1]; for example, Slime with a roll of 3 gives "Sludge".
struct KindNames {
  const char* kind;
  std::array<const char*, 6> names;  // by a roll of 1..6
};

// clang-format off
constexpr KindNames kKindNames[] = {
    {"Dragon", {"Drake", "Wyvern", "Dragon", "Ramaloke", "Tarragon", "Basilisk"}},
    {"Slime", {"Belcher", "Glooper", "Sludge", "Snot", "Sputum", "Phlegm"}},
    {"Insect", {"Grrgl", "Myrrh", "Ragrr", "Prrat", "Gnarr", "Arrat"}},
    {"Bird", {"Raven", "Hawk", "Buzzard", "Dovetail", "Eagle", "Mudclaw"}},
    {"Beast", {"Raugh", "Hoath", "Lerg", "Murv", "Blote", "Crawn"}},
    {"Robot", {"IMPALER", "DESTRUCTOR", "CRUSHER", "PINCER", "FLANKER", "CRUNCHER"}},
    {"Giant Robot", {"RAVAGER", "DEMOLISHER", "EXECUTOR", "THRESHER", "SMASHER", "CRASHER"}},
    {"Bat", {"Muscrel", "Echorn", "Worbel", "Dragus", "Caryat", "Duskwing"}},
    {"Demon", {"Hellspawn", "Demonbrood", "Devilkin", "Broodlord", "Underkin", "Pitspawn"}},
    {"Titan", {"Loathing", "Deception", "Fear", "Hatred", "Disgust", "Pain"}},
};
// clang-format on
static_assert(std::size(kKindNames) == 10);

constexpr const char* kHumanTitles[] = {
    "Thug",    "Prowler", "Cutthroat", "Reaper",   "Slayer",   "Scrapper",   "Brawler",
    "Warrior", "Veteran", "Destroyer", "Initiate", "Conjurer", "Invoker",    "Magus",
    "Warlock", "Tracker", "Strider",   "Scout",    "Ranger",   "Pathfinder", "Grunt",
    "Bruiser", "Bulward", "Enforcer",  "Brute",    "Bandit",   "Ambusher",   "Rogue",
};
// Keeps the header's count tied to the table, since rollHumanTitle draws from 0 to
// kHumanTitleCount - 1.
static_assert(std::size(kHumanTitles) == kHumanTitleCount);

// The kinds a random enemy can be, in the order of the draw.
constexpr const char* kRandomKinds[] = {
    "Dragon", "Slime",       "Insect", "Bird",  "Human", "Beast",
    "Robot",  "Giant Robot", "Bat",    "Demon", "Titan",
};
static_assert(std::size(kRandomKinds) == kRandomKindCount);

}  // namespace

std::string makeEnemyName() {
  // The die is rolled before any kind check, so every call uses up one roll, even for Skeleton and
  // Human.
  const int roll = rollDie(6);
  if (monsterKind == "Skeleton") return "Skeleton";
  for (const KindNames& row : kKindNames) {
    if (monsterKind == row.kind) return row.names[roll - 1];
  }
  // A Human ignores the d6 and draws its own title.
  if (monsterKind == "Human") return rollHumanTitle();
  return "";
}

std::string rollHumanTitle() {
  // Draws 0 to count - 1, which indexes the table directly without an offset.
  return kHumanTitles[uniformInt(diceEngine, 0, kHumanTitleCount - 1)];
}

std::string rollMonsterKind() {
  return kRandomKinds[uniformInt(diceEngine, 0, kRandomKindCount - 1)];
}
