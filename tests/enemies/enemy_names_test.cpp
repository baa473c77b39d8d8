/*
 * Checks how enemy names and kinds are picked. makeEnemyName reads the global monsterKind and a d6
 * from the dice engine, rollHumanTitle draws from a title table, and rollMonsterKind maps one die
 * face to a kind. Each case forces the dice engine first so every draw is known, and the fixture
 * puts monsterKind back to a single space afterwards.
 */
#include "enemies/enemy_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "enemies/enemy_test_support.h"
#include "state/battle_state.h"

namespace {

class EnemyNames : public ::testing::Test {
 protected:
  // A single space is a kind that makeEnemyName turns into the empty name, as a case below shows,
  // so the next test starts with no real kind.
  void TearDown() override { monsterKind = " "; }
};

struct NameCase {
  const char* kind;
  int roll;
  const char* name;
};

TEST_F(EnemyNames, KindAndD6PickTheName) {
  for (const NameCase& c :
       {NameCase{"Dragon", 3, "Dragon"}, NameCase{"Slime", 6, "Phlegm"},
        NameCase{"Insect", 1, "Grrgl"}, NameCase{"Bird", 1, "Raven"}, NameCase{"Beast", 5, "Blote"},
        NameCase{"Robot", 2, "DESTRUCTOR"}, NameCase{"Giant Robot", 4, "THRESHER"},
        NameCase{"Bat", 6, "Duskwing"}, NameCase{"Demon", 4, "Broodlord"},
        NameCase{"Titan", 3, "Fear"}, NameCase{"Skeleton", 2, "Skeleton"}, NameCase{" ", 5, ""},
        NameCase{"GiantRobot", 1, ""}, NameCase{"Undead", 1, ""}}) {
    monsterKind = c.kind;
    forceDice({{6, c.roll}});
    // Cleared so the next check shows that makeEnemyName recorded its own d6, even for kinds that
    // get no name.
    lastRoll = 0;
    EXPECT_EQ(makeEnemyName(), c.name) << c.kind;
    EXPECT_EQ(lastRoll, c.roll) << c.kind;
  }
}

TEST_F(EnemyNames, HumanTakesATitleAfterAnUnusedD6) {
  monsterKind = "Human";
  // The d6 is drawn and recorded, but the Human's name comes from the second draw, the title; face
  // 23 gives Bulward.
  forceDice({{6, 4}, {28, 23}});
  EXPECT_EQ(makeEnemyName(), "Bulward");
  EXPECT_EQ(lastRoll, 4);

  forceDice({{28, 1}});
  // rollHumanTitle on its own leaves lastRoll untouched, unlike the d6 in makeEnemyName.
  lastRoll = 9;
  EXPECT_EQ(rollHumanTitle(), "Thug");
  EXPECT_EQ(lastRoll, 9);
}

TEST_F(EnemyNames, RandomKindsAreTheElevenAndNeverSkeleton) {
  const char* expected[] = {"Dragon", "Slime",       "Insect", "Bird",  "Human", "Beast",
                            "Robot",  "Giant Robot", "Bat",    "Demon", "Titan"};
  for (int face = 1; face <= kRandomKindCount; ++face) {
    forceDice({{kRandomKindCount, face}});
    EXPECT_EQ(rollMonsterKind(), expected[face - 1]);
  }
  std::set<std::string> titles;
  for (int face = 1; face <= kHumanTitleCount; ++face) {
    forceDice({{kHumanTitleCount, face}});
    titles.insert(rollHumanTitle());
  }
  EXPECT_EQ(titles.size(), static_cast<std::size_t>(kHumanTitleCount));
  EXPECT_TRUE(titles.count("Rogue"));
}

}  // namespace
