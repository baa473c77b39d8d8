#pragma once

#include <string>
#include <vector>

// A family of the game's screens: the text that tells its screens apart from all others,
// and the keys (in the headless script syntax) its screens take.
struct ScreenFamily {
  const char* name;
  std::vector<const char*> signs;  // a screen belongs when it shows any of these
  std::vector<std::string> keys;
  // For screens laid out alike whoever the opponent is (a battle's rows), the fight's own flag
  // tells the family; null where the text alone does.
  bool (*when)() = nullptr;
  // True where the screen's own rows would lead the player astray too often (a new character
  // on the slot list loses the prepared one): only `keys` are weighted there.
  bool ownKeysOnly = false;
};

// A sign that holds only at the very start of the screen begins with this mark.
inline constexpr char kScreenStart = '^';

// Every family, the more particular before the more general: a screen belongs to the first
// entry one of whose signs it shows.
const std::vector<ScreenFamily>& screenFamilies();
// The index of the first entry claiming the screen, or -1 when none does.
int classifyScreen(const std::string& screen);
// The families' names, each once, in the table's order; entries sharing a name are one family.
const std::vector<std::string>& familyNames();
// The index in familyNames() of an entry's family.
int familyOf(int entry);
// The keys the screen offers as its own rows show them: "[1] Play", "[A] Back", a marked ">2<"
// or "]3[" move; each as a typed word with its Enter, lower case.
std::vector<std::string> shownKeys(const std::string& screen);
// The screen's lines with words, numbers left out: screens no family claims are grouped by it.
std::string screenShape(const std::string& screen);
// The count table: one row per family (counts indexed as familyNames(), then one more for the
// screens no family claims), one column per run headed by its label, then the total.
std::string formatFamilyCounts(const std::vector<std::string>& labels,
                               const std::vector<std::vector<int>>& counts);
