/*
 * Sorts the game's drawn screens into named families and picks keys for them, for a random player.
 * screenFamilies() builds its table once, on the first call, and keeps it static. classifyScreen
 * walks that table in order: it first checks an entry's optional predicate, which reads the game's
 * globals such as the enemy name or fight flags, and then the entry's signs. familyNames collapses
 * entries that share a name into one family, and familyOf maps a table entry to that family's
 * index; count vectors are sized by the family count plus one. shownKeys and screenShape read only
 * the screen text, and formatFamilyCounts prints the collected counts.
 */
#include "soak/screen_families.h"

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <sstream>

#include "enemies/current_enemy.h"
#include "road/story_banners.h"
#include "state/battle_state.h"

namespace {

// Each word becomes a typed line followed by Enter, so an empty word yields a bare Enter, as the
// inventory entry uses. Repeating a word in the list makes it more likely to be drawn.
std::vector<std::string> words(std::initializer_list<const char*> list) {
  std::vector<std::string> keys;
  for (const char* word : list) keys.push_back(std::string(word) + "\n");
  return keys;
}

// A line as the game centres it: half the text's length past column 40.
std::string centred(const std::string& text) {
  // Pads so the text ends at column length/2 + 40; for "Trials" (6 letters) the field is 43,
  // giving 37 spaces. The newlines on both sides make the sign match only a whole line. Text of 80
  // or more characters gets no padding.
  const int length = static_cast<int>(text.size());
  const int field = length / 2 + 40;
  return "\n" + std::string(field > length ? field - length : 0, ' ') + text + "\n";
}

// The named people of the town and the road, as their talk pages head them.
std::vector<std::string> talkNames() {
  // The order matters: the townsfolk talk entry reads these by index 0 to 8, so adding a name here
  // also needs a sign added there.
  std::vector<std::string> names;
  for (const char* name : {"Johanna", "Octavius", "Gladius", "Lyssa", "Cynthia", "Brother Thomas",
                           "Lycan", "Blacksmith", "Guardian"}) {
    names.push_back(centred(name));
  }
  return names;
}

// Used as a predicate, so a screen showing battle rows counts as a boss fight whenever the global
// enemyName equals one of these names exactly.
bool isBoss() {
  for (const char* name :
       {"The Terminal", "The Doctor",   "The Reaper",     "Mystic Guardian",   "The Fallen",
        "A.D.A.M.",     "The Seeker",   "The Crusher",    "The Machinist",     "C.Y.N.",
        "The Keeper",   "A.D.A.M. 2.0", "The Penitent",   "The Tribunal",      "The Megalith",
        "The Revenant", "The Matron",   "Legion Warrior", "Infernal Guardian", "Turncoat"}) {
    if (enemyName == name) return true;
  }
  return false;
}

}  // namespace

const std::vector<ScreenFamily>& screenFamilies() {
  // Keys "1", "2" and "3" appear more than once, so random picks lean towards them.
  const std::vector<std::string> battleKeys =
      words({"1", "2", "3", "4", "5", "s", "d", "q", "w", "e", "r", "g", "1", "2", "3", "1"});
  const std::vector<const char*> battleSigns = {
      "(Starter---)", "(--Linker--)",       "(--Finisher)",  "Would you like to resume the game?",
      "  HINT: ",     "ABILITY HAS FAILED", ":: [4] Heal ::"};
  // These signs carry no predicate, so any screen showing a story boss banner is claimed by text
  // alone, ahead of the battle rows entries that follow.
  std::vector<const char*> bossSigns(kStoryBossBanners.begin(), kStoryBossBanners.end());
  bossSigns.push_back("BOSS ENCOUNTER");
  // These strings are static because the table keeps their c_str() pointers; a temporary string
  // would leave those pointers dangling.
  static const std::vector<std::string> talk = talkNames();
  static const std::string manualTitle = centred("Game Manual");
  static const std::string inventoryTitle = "\n" + std::string(36, ' ') + "Inventory\n";
  static const std::string trialsTitle = centred("Trials");
  static const std::string stashTitle = "\n" + std::string(35, ' ') + "Shared Stash";
  static const std::string strangerTitle = centred("Unknown Stranger");
  static const std::string dianeTitle = centred("Diane");
  // The first entry with a matching sign wins, so the order is part of the behaviour. Confirm
  // dialogs sit above the pages they cover, and each battle rows entry with a predicate sits above
  // the plain zone battle fallback. Entries sharing a name count as one family. The character
  // slots entry passes no predicate and sets ownKeysOnly.
  static const std::vector<ScreenFamily> families = {
      // Questions and pages drawn over another family's rows come before that family.
      {"save/exit confirm",
       {"Are you sure you want to save and exit", "could not be saved"},
       words({"1", "a", "1"})},
      {"title menu", {"] Credits\n"}, words({"1", "1", "2", "3", "4"})},
      {"settings",
       {"] Fullscreen Toggle"},
       words({"1", "2", "3", "4", "5", "6", "f", "z", "x", "c", "v", "a", "a"})},
      {"start-up pages", {"^\n\n\n\n\n\n+---", ".net\n", "Korvane Edition\n"}, {"k"}},
      {"trials page", {trialsTitle.c_str()}, {"k"}},
      {"credits",
       {"[Special Thanks]", "[Development Lead]", "[Testers]", "[Writing Lead]",
        "[Primary Game Design]", "[Community Management]", "[Additional Art]",
        "[Extra Special Thanks]", "Write to us:"},
       {"k"}},
      {"character slots",
       {"] New Barbarian"},
       words({"11", "11", "11", "11", "11", "a"}),
       nullptr,
       true},
      // A character made over a saved one loses the saved one: the answer leans to keeping it.
      {"creation screens", {"Overwrite previous character?"}, words({"a", "a", "a", "1"})},
      {"creation screens",
       {"Choose Appearance:", "Select Augment:", "View Detailed Perks?",
        "Press \"X\" on your keyboard",
        "  Gender:", "  Body Type:", "  Place Of Origin:", "Choose Game Mode", "  Character Name?",
        "Play Intro Cinematic?", "  Your name is ", " of Ariat\n", "   [1] Human     "},
       words({"x", "1", "2", "3", "f", "a", "Soak"})},
      {"manual",
       {manualTitle.c_str(),
        "List of Affixes",
        "Distance Mechanic",
        "Status Effects",
        "Misc Combat",
        "List of Potential",
        "Weapon Factions",
        "Advanced Difficulties",
        "Mute and Unmute Commands",
        "Gift Boxes\n",
        "Rarities increase",
        "Crafting 101",
        "Some Weapons have quite",
        "Prefixes that can roll",
        "Your Armor value",
        "Your Shield value",
        "Your Charm value",
        "Daze/Dazing\n",
        "Faction Allegiances\n",
        "Winding Up (Enemy)",
        "Additional Crafting Info\n",
        "Damage Mitigation Details\n",
        "Potatoes\n     - ",
        "Body Types\n",
        "     - Augments allow",
        "Points in MASTERIES"},
       words({"1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
              "q", "w", "e", "r", "t", "a", "a", "a", "a", "a"})},
      {"defeat/death",
       {"] Respawn", "life has been archived", "life could not be archived"},
       words({"1"})},
      {"character screen",
       {"[C] Character Info", "Toggle Guardian Mode:", "Mode switch complete."},
       words({"1", "2", "3", "4", "5", "c", "?", "t", "a"})},
      {"inventory", {inventoryTitle.c_str()}, words({"", "a", "1", "2"})},
      {"mastery points", {"MASTERY POINTS left to assign"}, words({"1", "2", "3", "4", "5", "a"})},
      {"stat points", {"] Vitality     = "}, words({"1", "2", "3", "4", "5", "a"})},
      {"passive points", {"] Upgrade MAX HP by"}, words({"1", "2", "3", "4", "a"})},
      {"developer words",
       {"[CHEAT] ", "[DEBUG] ", "TIMEOFDAY:", "Main Call Stack: ", "pre\n\n Press any key",
        "post\n\n Press any key", " START\n\n Press any key", "ENDING\n\n Press any key"},
       words({"kq",          "unlock",
              "zgold",       "stats",
              "skills",      "zsubclass",
              "zevent",      "rd",
              "pp",          "by",
              "aa",          "wdrop",
              "sdrop",       "cdrop",
              "adrop",       "drop",
              "zlvl",        "openkeystones",
              "zlotsofmats", "cinematic",
              "randomstory", "frelm",
              "zz",          "zxc",
              "z2kill",      "zwardrobe",
              "zaug",        "zsy",
              "zpampd",      "pampevent",
              "elodefaults", "zskill",
              "zstat",       "storytest",
              "zguardian",   "zsubclass",
              "zmercbuff",   "zsoulshardmadness",
              "1",           "c",
              "g",           "f",
              "d",           "kq"})},
      {"hub", {"[C] Character"}, words({"1", "2", "3", "4", "5", "6", "g", "c",  "q", "w", "e", "z",
                                        "d", "f", "f", "x", "s", "r", "8", "77", "0", "p", "kq"})},
      {"forge (blacksmith)",
       {"| BLACKSMITH:"},
       words({"1", "2", "3", "4", "w", "e", "r", "t", "a"})},
      {"mercenaries", {"| MERCENARIES:"}, words({"1", "2", "3", "4", "a"})},
      {"market", {"| MARKET:"}, words({"1", "2", "3", "4", "5", "6", "w", "e", "a"})},
      {"temple", {"| TEMPLE:"}, words({"1", "2", "3", "4", "w", "e", "t", "a"})},
      {"library", {"| LIBRARY:"}, words({"1", "2", "3", "5", "w", "e", "r", "t", "a"})},
      {"guild hall",
       {"| GUILD HALL:", "Enter 4-Digit PIN"},
       words({"1", "2", "3", "4", "a", "1234"})},
      {"talents", {"| TALENTS:"}, words({"1", "2", "3", "4", "5", "a"})},
      {"tavern",
       {"| TAVERN:", "| GREATER TAVERN:", "| DRINKERY:", "| ALEHOUSE:", "| GREATER ALEHOUSE:",
        "| TABERNACLE:"},
       words({"1", "2", "3", "4", "4", "4", "5", "d", "z", "x", "r", "t", "q", "a"})},
      {"stash", {stashTitle.c_str()}, words({"1", "2", "3", "4", "a"})},
      {"colosseum",
       {"| COLOSSEUM:"},
       words({"1", "1", "1", "2", "3", "3", "3", "e", "r", "t", "a"})},
      {"keystone portals",
       {"| KEYSTONE PORTALS:", "Portal Opened: "},
       words({"1", "2", "3", "4", "1", "2", "3", "4", "w", "77", "a"})},
      {"campground", {"| CAMPGROUND:"}, words({"1", "2", "3", "4", "5", "w", "e", "r", "t", "a"})},
      {"wardrobe", {"| WARDROBE:"}, words({"1", "2", "3", "4", "a"})},
      {"mining", {"| MINING:"}, words({"1", "2", "3", "a", "a"})},
      {"crafting",
       {"  CRAFTING:", "  DURABILITY:"},
       words({"1", "2", "2", "2", "3", "5", "q", "a"})},
      {"discipline choice", {"  Choose Discipline:"}, words({"1", "2", "3", "a"})},
      {"victory/loot",
       {"LOOT: You have obtained", "ITEM: You have obtained",
        "  New Weapon: ", "  New Armor: ", "  New Shield: ", "  New Charm: ", "EXP ]",
        "[E] Equip    [S] Salvage", "Chest Opened:", "Item Equipped!", "Item Salvaged!"},
       words({"e", "s", "?", "e"})},
      {"story/cinematic pages",
       {strangerTitle.c_str(), dianeTitle.c_str(), "^\n+---", "COMPLETE)"},
       {"k"}},
      {"townsfolk talk",
       {talk[0].c_str(), talk[1].c_str(), talk[2].c_str(), talk[3].c_str(), talk[4].c_str(),
        talk[5].c_str(), talk[6].c_str(), talk[7].c_str(), talk[8].c_str()},
       words({"1", "2", "3", "4", "a"})},
      {"random road events",
       {"] Walk away.", "] Jog away.", "] Run away.", "] Skip away.", "] Sprint away.",
        "] Roll away.", "] Sneak away.", "] Tiptoe away.", "] Dash away.", "] Slip away.",
        "Agree with the Pamphlet?"},
       words({"1", "2", "3", "4"})},
      {"arena", battleSigns, battleKeys, [] { return gladiatorFight == 1; }},
      // The arena's training simulation: its machine never falls, so running is the way out.
      {"arena", battleSigns, words({"5", "5", "5", "1", "2", "3"}),
       [] { return enemyName == "Virtual Machine"; }},
      {"ranked", battleSigns, battleKeys, [] { return rankedMatch == 1; }},
      {"keystone portals", battleSigns, battleKeys, [] { return inKeystonePortals == 1; }},
      {"boss intro/fight", bossSigns, battleKeys},
      {"boss intro/fight", battleSigns, battleKeys, isBoss},
      {"zone battle", battleSigns, battleKeys},
      {"zone battle", {">> "}, battleKeys},
  };
  // Built on the first call only; the local sign and key vectors that later calls rebuild are not
  // used again.
  return families;
}

int classifyScreen(const std::string& screen) {
  const auto& families = screenFamilies();
  for (std::size_t i = 0; i < families.size(); ++i) {
    // A predicate returning false skips the entry entirely, even when its signs are on the screen.
    if (families[i].when != nullptr && !families[i].when()) continue;
    for (const char* sign : families[i].signs) {
      // A sign starting with '^' must match at offset 0 with the mark dropped; for example
      // "^\n+---" claims only screens that begin "\n+---". Any other sign may appear anywhere on
      // the screen.
      const bool found = sign[0] == kScreenStart ? screen.rfind(sign + 1, 0) == 0
                                                 : screen.find(sign) != std::string::npos;
      if (found) return static_cast<int>(i);
    }
  }
  // The caller adds screens that no family claims to the extra last count.
  return -1;
}

const std::vector<std::string>& familyNames() {
  // Names are kept in the order of their first appearance in the table, so the indices stay stable
  // between runs and match the rows of the count table.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const ScreenFamily& family : screenFamilies()) {
      if (std::find(list.begin(), list.end(), family.name) == list.end())
        list.push_back(family.name);
    }
    return list;
  }();
  return names;
}

// The entry must be a valid table index (0 or more); the caller checks for -1 first. The search
// cannot fail, because every entry's name is in the list.
int familyOf(int entry) {
  const auto& names = familyNames();
  const std::string name = screenFamilies()[static_cast<std::size_t>(entry)].name;
  return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

std::vector<std::string> shownKeys(const std::string& screen) {
  std::vector<std::string> keys;
  // The bound i + 2 < size keeps the three-character window inside the screen and avoids unsigned
  // wrap-around; a screen shorter than three characters gives no keys.
  for (std::size_t i = 0; i + 2 < screen.size(); ++i) {
    const char open = screen[i];
    const char key = screen[i + 1];
    const char close = screen[i + 2];
    // Three markings count: "[x]", ">x<" and "]x[". Only one character sits between the marks, so
    // "[10]" offers nothing.
    const bool marked = (open == '[' && close == ']') || (open == '>' && close == '<') ||
                        (open == ']' && close == '[');
    if (!marked || !std::isalnum(static_cast<unsigned char>(key))) continue;
    // For example, "[1] Play [A] Back" gives "1\n" and "a\n". Letters are lower-cased and each key
    // appears only once.
    const std::string word(1, static_cast<char>(std::tolower(static_cast<unsigned char>(key))));
    if (std::find(keys.begin(), keys.end(), word + "\n") == keys.end()) keys.push_back(word + "\n");
  }
  return keys;
}

std::string screenShape(const std::string& screen) {
  // Lines of words (two of three letters or more), numbers left out: pictures do not count.
  std::istringstream lines(screen);
  std::string line;
  std::string shape;
  int kept = 0;
  // Reading stops after three kept lines, so only the top of the screen decides its shape.
  while (kept < 3 && std::getline(lines, line)) {
    std::string plain;
    int words = 0;
    int run = 0;
    for (char ch : line) {
      const bool letter = std::isalpha(static_cast<unsigned char>(ch)) != 0;
      // A run of letters counts as one word when it reaches its third letter, so "Gold: 120 coins"
      // counts two words and is kept as "Gold:  coins". Lines with fewer than two words, such as
      // pictures or bare numbers, are dropped.
      run = letter ? run + 1 : 0;
      if (run == 3) ++words;
      // Dropping digits lets screens that differ only in their numbers share one shape.
      if (!std::isdigit(static_cast<unsigned char>(ch))) plain += ch;
    }
    if (words < 2) continue;
    shape += plain + "\n";
    ++kept;
  }
  return shape;
}

// Column widths are 26 characters for the family name, 11 per run and 9 for the total. A run whose
// vector is too short for a row shows 0 there.
std::string formatFamilyCounts(const std::vector<std::string>& labels,
                               const std::vector<std::vector<int>>& counts) {
  std::ostringstream text;
  text << "Screens shown per family:\n  " << std::left << std::setw(26) << "family" << std::right;
  for (const std::string& label : labels) text << std::setw(11) << label;
  text << std::setw(9) << "total"
       << "\n";
  std::vector<std::string> rows = familyNames();
  rows.push_back("(no family: notices etc.)");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    text << "  " << std::left << std::setw(26) << rows[i] << std::right;
    int total = 0;
    for (const std::vector<int>& run : counts) {
      const int count = i < run.size() ? run[i] : 0;
      total += count;
      text << std::setw(11) << count;
    }
    text << std::setw(9) << total;
    // The last row, for screens no family claims, is never flagged, since reaching no unclaimed
    // screen is not a gap.
    if (total == 0 && i + 1 < rows.size()) text << "   <- never reached";
    text << "\n";
  }
  return text.str();
}
