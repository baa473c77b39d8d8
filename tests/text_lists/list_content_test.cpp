/*
 * Checks the fixed text lists by their content: each list's size and end entries, chosen entries
 * reached through the picks themselves, whole short lists, and per-list shape rules such as length
 * bounds, letter case, uniqueness and sort order. Each test copies a list's span into owned
 * strings through entries, so checks compare std::string values. The positional test steers the
 * shared engine with stateYieldingIndex before every pick instead of seeding it, which fixes each
 * pick's result. The fallback test seeds once and expects every fallback pick to give the empty
 * string however the engine runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "text_lists/draw_helpers.h"

namespace {

// Copies the span's entries into owned strings so tests can compare them with vectors and index
// them; an empty list gives an empty vector.
std::vector<std::string> entries(ListFunction list) {
  const auto span = list();
  return {span.begin(), span.end()};
}

// True only for a non-empty string whose every byte is alphabetic in the current C locale; the
// empty check is needed because all_of accepts an empty range. Bytes go through unsigned char
// since isalpha on a negative char is undefined.
bool lettersOnly(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](unsigned char ch) { return std::isalpha(ch) != 0; });
}

// rfind with position 0 can only match at the start, so it returns 0 exactly when the text begins
// with prefix: "Suddenly, a..." counts for "Suddenly, " but not for "Suddenly ", which keeps those
// two counts apart.
int countStartingWith(const std::vector<std::string>& texts, const std::string& prefix) {
  return static_cast<int>(std::count_if(
      texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(prefix, 0) == 0; }));
}

// The fallback lists' first and last entries are the empty string, including the ten-entry
// fainting list.
TEST(TextListContent, SizesAndEnds) {
  struct Case {
    ListFunction list;
    std::size_t size;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {combatTrackList, 22, "Audio/213_CombatKeystone.ogg", "Audio/360_BattleJ.ogg"},
      {battleTrackList, 10, "Audio/351_BattleA.ogg", "Audio/360_BattleJ.ogg"},
      {classNameList, 6, "Barbarian", "Ranger"},
      {affixTagList, 9, "<BLOODRUSH> ", "<RANGED> "},
      {deathAdverbList, 11, "thoroughly", "conclusively"},
      {birthLineFallbackList, 1, "", ""},
      {upbringingLineFallbackList, 1, "", ""},
      {regretLineFallbackList, 1, "", ""},
      {hobbyLineFallbackList, 1, "", ""},
      {recentDeedLineFallbackList, 1, "", ""},
      {faintingLineFallbackList, 10, "", ""},
      {womanArrivalLineList, 50,
       "Out of nowhere, a woman appears and begins to sing you a soft song...",
       "Out of the darkness, a woman appears and hands you two apples and a banana."},
      {arenaHandleList, 24, "Wobblecrown", "xNettle"},
      {dungeonNameList, 200, "Animated Labyrinth", "Woods of the Cannibal King"},
      {fantasyNameList, 201, "Aegacthane", "Harold"},
      {heroNameList, 200, "Axe Ladydoom", "Warden Beasttome"},
      {alignmentLabelList, 836, "Angry Neutral", "Pseudo Evil"},
  };
  for (const Case& c : cases) {
    const auto list = entries(c.list);
    // ASSERT stops this test on a wrong size before front and back are read, since front on an
    // empty vector is undefined; the expected first entry labels the failure.
    ASSERT_EQ(list.size(), c.size) << c.first;
    EXPECT_EQ(list.front(), c.first);
    EXPECT_EQ(list.back(), c.last);
  }
}

// Entries named by position, reached through the pick itself.
TEST(TextListContent, NamedIndicesThroughThePick) {
  // size must be the list's real length, because stateYieldingIndex scales the index by 2147483645
  // / size; a wrong size steers the draw to a different entry.
  struct Case {
    PickFunction pick;
    int size;
    int index;
    const char* text;
  };
  const Case cases[] = {
      {&RandomText::pickCombatTrack, 22, 0, "Audio/213_CombatKeystone.ogg"},
      {&RandomText::pickCombatTrack, 22, 12, "Audio/351_BattleA.ogg"},
      {&RandomText::pickCombatTrack, 22, 21, "Audio/360_BattleJ.ogg"},
      {&RandomText::pickBattleTrack, 10, 0, "Audio/351_BattleA.ogg"},
      {&RandomText::pickBattleTrack, 10, 9, "Audio/360_BattleJ.ogg"},
      {&RandomText::pickClassName, 6, 0, "Barbarian"},
      {&RandomText::pickClassName, 6, 5, "Ranger"},
      {&RandomText::pickAffixTag, 9, 4, "<LYNCHING> "},
      {&RandomText::pickDeathAdverb, 11, 0, "thoroughly"},
      {&RandomText::pickDeathAdverb, 11, 10, "conclusively"},
      {&RandomText::pickWomanArrivalLine, 50, 0,
       "Out of nowhere, a woman appears and begins to sing you a soft song..."},
      {&RandomText::pickWomanArrivalLine, 50, 49,
       "Out of the darkness, a woman appears and hands you two apples and a banana."},
      {&RandomText::pickDungeonName, 200, 0, "Animated Labyrinth"},
      {&RandomText::pickDungeonName, 200, 1, "Castle of Fear"},
      {&RandomText::pickDungeonName, 200, 60, "Heavenly Coleoseum of Memories"},
      {&RandomText::pickDungeonName, 200, 199, "Woods of the Cannibal King"},
      {&RandomText::pickFantasyName, 201, 0, "Aegacthane"},
      {&RandomText::pickFantasyName, 201, 199, "Zesy"},
      {&RandomText::pickFantasyName, 201, 200, "Harold"},
      {&RandomText::pickHeroName, 200, 0, "Axe Ladydoom"},
      {&RandomText::pickHeroName, 200, 66, "Knight Blizzard"},
      {&RandomText::pickHeroName, 200, 151, "Knight Blizzard"},
      {&RandomText::pickHeroName, 200, 199, "Warden Beasttome"},
      {&RandomText::pickAlignmentLabel, 836, 0, "Angry Neutral"},
      {&RandomText::pickAlignmentLabel, 836, 31, "Angry Neutral"},
      {&RandomText::pickAlignmentLabel, 836, 415, "Alignments"},
      {&RandomText::pickAlignmentLabel, 836, 835, "Pseudo Evil"},
  };
  // Two positions may hold the same text (hero indices 66 and 151, alignment indices 0 and 31), so
  // each case pins a position, not merely a text that occurs somewhere.
  for (const Case& c : cases) {
    // For size 6 and index 5: scaling is 2147483645 / 6 = 357913940, the target is 5 * 357913940 +
    // 1 = 1789569701, and the state set here is that target's predecessor.
    randomTextEngine.state = stateYieldingIndex(c.index, c.size);
    EXPECT_EQ((randomText.*c.pick)(), c.text) << "index " << c.index;
  }
}

TEST(TextListContent, ShortListsInFull) {
  EXPECT_EQ(entries(classNameList), (std::vector<std::string>{"Barbarian", "Paladin", "Assassin",
                                                              "Wizard", "Druid", "Ranger"}));
  EXPECT_EQ(entries(affixTagList),
            (std::vector<std::string>{"<BLOODRUSH> ", "<CAUSTIC> ", "<DANGEROUS> ", "<DEMONIC> ",
                                      "<LYNCHING> ", "<MASOCHIST> ", "<MIRRORING> ", "<OPPORTUNE> ",
                                      "<RANGED> "}));
  EXPECT_EQ(entries(deathAdverbList),
            (std::vector<std::string>{"thoroughly", "overwhelmingly", "completely", "absolutely",
                                      "terribly", "brutally", "sadly", "decidedly", "utterly",
                                      "mournfully", "conclusively"}));
  // Entries 3 through 11 are the nine just before the battle tracks, which begin at index 12 of
  // the 22.
  const std::vector<std::string> combat = entries(combatTrackList);
  EXPECT_EQ(
      std::vector<std::string>(combat.begin() + 3, combat.begin() + 12),
      (std::vector<std::string>{
          "Audio/321_MechaA.ogg", "Audio/322_MechaB.ogg", "Audio/323_MechaC.ogg",
          "Audio/324_MechaD.ogg", "Audio/325_MechaE.ogg", "Audio/326_MechaF.ogg",
          "Audio/333_UnderworldC.ogg", "Audio/341_FireWorld.ogg", "Audio/345_LightWorld.ogg"}));
  // The plain battle tracks are the combat list's last ten, in the same order.
  EXPECT_EQ(std::vector<std::string>(combat.end() - 10, combat.end()), entries(battleTrackList));
  // Twenty-two distinct values in a 22-entry list means no track appears twice, the shared battle
  // tracks included.
  EXPECT_EQ(std::set<std::string>(combat.begin(), combat.end()).size(), 22u);
}

TEST(TextListContent, FallbacksAlwaysGiveTheEmptyString) {
  const PickFunction fallbacks[] = {
      &RandomText::pickBirthLineFallback,      &RandomText::pickUpbringingLineFallback,
      &RandomText::pickRegretLineFallback,     &RandomText::pickHobbyLineFallback,
      &RandomText::pickRecentDeedLineFallback, &RandomText::pickFaintingLineFallback};
  // Thirty draws from a fixed seed cover many indices of the ten-entry fainting list.
  seedRandomTextEngine(99u);
  for (PickFunction pick : fallbacks) {
    for (int i = 0; i < 30; ++i) EXPECT_EQ((randomText.*pick)(), "");
  }
}

TEST(TextListContent, WomanArrivalLinesFitOneRow) {
  const auto lines = entries(womanArrivalLineList);
  // Fifty distinct strings from a 50-entry list means no line is repeated.
  EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 50u);
  for (const std::string& line : lines) {
    EXPECT_GE(line.size(), 60u) << line;
    EXPECT_LE(line.size(), 75u) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  }
  // The five opening counts add up to 23 + 22 + 2 + 2 + 1 = 50 and the prefixes exclude one
  // another, so every line begins with exactly one of them.
  EXPECT_EQ(countStartingWith(lines, "Out of nowhere, "), 23);
  EXPECT_EQ(countStartingWith(lines, "Suddenly, "), 22);
  EXPECT_EQ(countStartingWith(lines, "Suddenly "), 2);  // no comma
  EXPECT_EQ(countStartingWith(lines, "Out of the darkness, "), 2);
  EXPECT_EQ(countStartingWith(lines, "Out of where, "), 1);
  // Kept as the game has always told them.
  EXPECT_EQ(lines[4], "Out of nowhere, a woman jump on top of you and starts slapping her onions.");
  EXPECT_EQ(lines[46], "Suddenly a bag of nut appears in front of you, and out pops a woman!");
}

TEST(TextListContent, ArenaHandlesAreOneWordMixedCase) {
  const auto handles = entries(arenaHandleList);
  EXPECT_EQ(std::set<std::string>(handles.begin(), handles.end()).size(), 24u);
  // capitalFirst and lowerThenWord together must cover all 24 handles (23 + 1); innerCapital is
  // the subset of capitalFirst with a later capital.
  int capitalFirst = 0;
  int innerCapital = 0;
  int lowerThenWord = 0;
  for (const std::string& handle : handles) {
    EXPECT_TRUE(lettersOnly(handle)) << handle;
    EXPECT_GE(handle.size(), 4u) << handle;
    EXPECT_LE(handle.size(), 16u) << handle;
    if (std::isupper(static_cast<unsigned char>(handle[0]))) {
      ++capitalFirst;
      if (std::any_of(handle.begin() + 1, handle.end(),
                      [](unsigned char ch) { return std::isupper(ch) != 0; })) {
        ++innerCapital;
      }
    } else if (std::isupper(static_cast<unsigned char>(handle[1]))) {
      ++lowerThenWord;
    }
  }
  EXPECT_EQ(capitalFirst, 23);
  EXPECT_EQ(innerCapital, 6);
  EXPECT_EQ(lowerThenWord, 1);
}

TEST(TextListContent, DungeonNamesAreDistinctTrimmedPhrases) {
  const auto names = entries(dungeonNameList);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 200u);
  // Starts above any expected length so the first name always lowers it.
  std::size_t shortest = 100;
  std::size_t longest = 0;
  int hyphenated = 0;
  for (const std::string& name : names) {
    shortest = std::min(shortest, name.size());
    longest = std::max(longest, name.size());
    // No leading or trailing blank and no double blank, so words are joined by single spaces.
    EXPECT_NE(name.front(), ' ') << name;
    EXPECT_NE(name.back(), ' ') << name;
    EXPECT_EQ(name.find("  "), std::string::npos) << name;
    if (name.find('-') != std::string::npos) ++hyphenated;
  }
  // Lengths are compared through sample names, so only the extreme lengths are fixed and other
  // names may share them.
  EXPECT_EQ(shortest, std::string("Moor of War").size());
  EXPECT_EQ(longest, std::string("Underwater Crag of the Barbarian King").size());
  EXPECT_EQ(hyphenated, 3);
  EXPECT_EQ(names[15], "Oubliette of the Witch-queen");
}

// The first 200 names are sorted single words; the final given name stands apart from that order.
TEST(TextListContent, FantasyNamesAreSortedThenOneGivenName) {
  const auto names = entries(fantasyNameList);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 201u);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    EXPECT_TRUE(lettersOnly(name)) << name;
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
    EXPECT_TRUE(std::none_of(name.begin() + 1, name.end(), [](unsigned char ch) {
      return std::isupper(ch) != 0;
    })) << name;
    if (i < 200) {
      EXPECT_GE(name.size(), 4u) << name;
      EXPECT_LE(name.size(), 11u) << name;
    }
    // Strictly increasing neighbours also rule out duplicates among the first 200.
    if (i > 0 && i < 200) {
      EXPECT_LT(names[i - 1], name);
    }
  }
  EXPECT_EQ(names[200].size(), 6u);
  EXPECT_GT(names[199], names[200]);  // the given name stands outside the order
}

TEST(TextListContent, HeroNamesAreTwoWordsInSortedGroups) {
  const auto names = entries(heroNameList);
  // 199 distinct values over 200 entries with one pair of "Knight Blizzard" means that is the only
  // repeated name.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 199u);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Knight Blizzard"), 2);
  for (const std::string& name : names) {
    const std::size_t blank = name.find(' ');
    // Stops the test when there is no blank, because blank + 1 would wrap to 0 and second would be
    // the whole name.
    ASSERT_NE(blank, std::string::npos) << name;
    const std::string first = name.substr(0, blank);
    // second takes everything after the first blank, so a third word would leave a blank in it and
    // fail lettersOnly.
    const std::string second = name.substr(blank + 1);
    for (const std::string& word : {first, second}) {
      EXPECT_TRUE(lettersOnly(word)) << name;
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(word[0]))) << name;
      EXPECT_TRUE(std::none_of(word.begin() + 1, word.end(), [](unsigned char ch) {
        return std::isupper(ch) != 0;
      })) << name;
    }
    EXPECT_GE(name.size(), 8u) << name;
    EXPECT_LE(name.size(), 22u) << name;
  }
  // Ten groups of twenty cover all 200 entries; is_sorted is non-strict, so equal neighbours would
  // pass inside a group.
  for (std::size_t group = 0; group < 10; ++group) {
    EXPECT_TRUE(std::is_sorted(names.begin() + group * 20, names.begin() + group * 20 + 20))
        << "group " << group;
  }
}

}  // namespace
