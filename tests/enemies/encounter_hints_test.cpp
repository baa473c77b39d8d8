/*
 * Checks how the encounter screen's hint is chosen. chooseEncounterHint either describes the first
 * affix through describeAffix or draws a tip from a 238-sided die, depending on the player's
 * level. describeAffix writes affixDescription only when it has something to say.
 */
#include "enemies/encounter_hints.h"

#include <gtest/gtest.h>

#include <string>

#include "enemies/current_enemy.h"
#include "enemies/enemy_test_support.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/resets.h"

namespace {

constexpr const char* kHealthy = "HEALTHY enemies have much more health than usual.";

class EncounterHints : public ::testing::Test {
 protected:
  // affixDescription starts as "previous" so a test can see when nothing overwrote it.
  void SetUp() override {
    resetBattleState();
    playerLevel = 1;
    affixDescription = "previous";
  }
  void TearDown() override {
    resetBattleState();
    playerLevel = 1;
  }
};

// With slot 1 empty the hint is a tip even though slot 2 holds FAST; face 238 picks this tip.
TEST_F(EncounterHints, OnlyTheFirstSlotCounts) {
  enemyAffix2 = "<FAST> ";
  forceDice({{238, 238}});
  chooseEncounterHint();
  EXPECT_EQ(affixDescription, "Screaming at objects is not a good way to spend time.");
}

struct LevelCase {
  double level;
  int midRoll;  // the 1..3 roll between levels 10 and 19; 0 where none is drawn
  bool tip;
};

class HintByLevel : public EncounterHints, public ::testing::WithParamInterface<LevelCase> {};

// Levels below 10 and from 20 up describe the affix. From 10 to 19 a three-sided die decides: face
// 2 gives a tip, and faces 1 and 3 give the description.
TEST_P(HintByLevel, DescribesTheAffixOrDrawsATip) {
  const LevelCase& c = GetParam();
  playerLevel = c.level;
  enemyAffix1 = "<HEALTHY> ";
  if (c.midRoll != 0) {
    forceDice({{3, c.midRoll}, {238, 1}});
  } else {
    forceDice({{238, 1}});
  }
  chooseEncounterHint();
  EXPECT_EQ(affixDescription,
            c.tip ? "The Terminal's favorite game is Number Munchers." : kHealthy);
}

INSTANTIATE_TEST_SUITE_P(Levels, HintByLevel,
                         ::testing::Values(LevelCase{1, 0, false}, LevelCase{9, 0, false},
                                           LevelCase{10, 1, false}, LevelCase{10, 2, true},
                                           LevelCase{19, 3, false}, LevelCase{19, 2, true},
                                           LevelCase{20, 0, false}, LevelCase{300, 0, false}));

// CHAMPION and CHAMPION+ map to one sentence, and a different tag gets its own.
TEST_F(EncounterHints, PlusTagsShareTheirSentence) {
  for (const char* tag : {"<CHAMPION> ", "<CHAMPION+> "}) {
    enemyAffix1 = tag;
    describeAffix();
    EXPECT_EQ(affixDescription, "CHAMPION enemies are powerful and will enrage often.");
  }
  enemyAffix1 = "<IRONCLAD> ";
  describeAffix();
  EXPECT_EQ(affixDescription, "IRONCLAD enemies will take 50% reduced damage.");
}

// With extraScalingOff at 1 a title flag outranks the affix; when two title flags are set,
// CHARGELOT's sentence is the one written.
TEST_F(EncounterHints, TitleWinsForTitledEnemies) {
  extraScalingOff = 1;
  enemyAffix1 = "<FAST> ";
  doomcasterEnemy = 1;
  describeAffix();
  EXPECT_EQ(affixDescription, "DOOMCASTER enemies will DOOM your HP often, halving it.");
  chargelotEnemy = 1;  // tested first
  describeAffix();
  EXPECT_EQ(affixDescription, "CHARGELOT enemies deal ADDITIONAL damage when charging.");
}

// Three cases write nothing: extraScalingOff at 1 with no title flag, a tag that has no sentence,
// and extraScalingOff at 2.
TEST_F(EncounterHints, NothingToSayLeavesThePreviousSentence) {
  extraScalingOff = 1;
  enemyAffix1 = "<FAST> ";
  describeAffix();
  EXPECT_EQ(affixDescription, "previous");

  extraScalingOff = 0;
  enemyAffix1 = "<LYNCHING> ";
  describeAffix();
  EXPECT_EQ(affixDescription, "previous");

  extraScalingOff = 2;
  enemyAffix1 = "<FAST> ";
  describeAffix();
  EXPECT_EQ(affixDescription, "previous");
}

// Rolls 114 and 194 share a tip, as do 115 and 234; rolls outside 1 to kHintTipCount give an empty
// string.
TEST_F(EncounterHints, EveryTipRollHasATip) {
  for (int roll = 1; roll <= kHintTipCount; ++roll) {
    EXPECT_FALSE(hintTipForRoll(roll).empty()) << roll;
  }
  EXPECT_EQ(hintTipForRoll(114), hintTipForRoll(194));
  EXPECT_EQ(hintTipForRoll(115), hintTipForRoll(234));
  EXPECT_EQ(hintTipForRoll(134), "Did you know there's a skeleton inside of you? ");
  EXPECT_EQ(hintTipForRoll(140), "Potatoes make the world go round. ");
  EXPECT_EQ(hintTipForRoll(0), "");
  EXPECT_EQ(hintTipForRoll(239), "");
}

}  // namespace
