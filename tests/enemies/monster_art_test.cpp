/*
 * Checks the monster sounds and pictures keyed by the global monsterKind. Sounds are read from the
 * end of the audio log as effect ids built from the kind. Pictures are checked by the cursor row
 * they leave and the text they print, and the random engine or dice are forced where a draw
 * chooses the result.
 */
#include "enemies/monster_art.h"

#include <gtest/gtest.h>

#include <string>

#include "enemies/enemy_test_support.h"
#include "pictures/picture_generator.h"
#include "runtime/audio.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/settings.h"

namespace {

using MonsterArt = EnemyTest;

// True when the newest log entry begins with "effect <id> ", so an id that merely shares a prefix
// does not match.
bool lastEffectIs(const std::string& id) {
  return !audioLog().empty() && audioLog().back().rfind("effect " + id + " ", 0) == 0;
}

TEST_F(MonsterArt, EachKindHasItsAppearAndDeathSound) {
  for (const char* kind : {"Skeleton", "Slime", "Insect", "Dragon", "Bird", "Human", "Beast", "Bat",
                           "Robot", "Demon", "Titan"}) {
    monsterKind = kind;
    playMonsterAppearSound();
    EXPECT_TRUE(lastEffectIs(std::string("MA") + kind + "Appears")) << kind;
    playMonsterDeathSound();
    EXPECT_TRUE(lastEffectIs(std::string("MA") + kind + "Dies")) << kind;
  }
  // The kind with a space maps to an effect id without it, and the monster channel keeps that id
  // as its last effect.
  monsterKind = "Giant Robot";
  playMonsterAppearSound();
  EXPECT_TRUE(lastEffectIs("MAGiantRobotAppears"));
  EXPECT_EQ(monsterEffectChannel.lastEffect, "MAGiantRobotAppears");
}

TEST_F(MonsterArt, UnknownKindsAndSoundOffAreSilent) {
  // Misspelt, unknown, blank and empty kinds play nothing, and a known kind is silent with sound
  // effects off. The log is checked once after all of them.
  for (const char* kind : {"GiantRobot", "Demoness", " ", ""}) {
    monsterKind = kind;
    playMonsterAppearSound();
    playMonsterDeathSound();
  }
  soundEffectsOff = 1;
  monsterKind = "Bat";
  playMonsterAppearSound();
  playMonsterDeathSound();
  EXPECT_TRUE(audioLog().empty());
}

TEST_F(MonsterArt, AttackSoundFollowsTheD15) {
  struct AttackCase {
    int roll;
    const char* id;
  };
  for (const AttackCase& c :
       {AttackCase{1, "MABash1"}, AttackCase{6, "MAClaw3"}, AttackCase{8, "MAHit2"},
        AttackCase{10, "MAPunch1"}, AttackCase{15, "MASwipe3"}}) {
    // The attack sound takes a d15 from the dice engine and records it in lastRoll, and each
    // forced face selects one effect id.
    forceDice({{15, c.roll}});
    playMonsterAttackSound();
    EXPECT_TRUE(lastEffectIs(c.id)) << c.roll;
    EXPECT_EQ(lastRoll, c.roll);
  }
}

TEST_F(MonsterArt, EnemyArtDrawsEighteenRowsForEveryKindAndNothingForOthers) {
  for (const char* kind : {"Skeleton", "Slime", "Insect", "Dragon", "Bird", "Human", "Beast", "Bat",
                           "Robot", "Giant Robot", "Demon", "Titan"}) {
    runConsoleCommand("CLS");
    monsterKind = kind;
    drawEnemyArt();
    // Each picture leaves the cursor on row 18 and prints no ERROR text in those rows.
    EXPECT_EQ(terminal.row, 18) << kind;
    for (int y = 0; y < 18; ++y) {
      EXPECT_EQ(row(y).find("ERROR"), std::string::npos) << kind;
    }
  }
  runConsoleCommand("CLS");
  // An unknown kind draws no rows and takes no step from randomEngine.
  const std::uint32_t engine = randomEngine.state;
  monsterKind = "GiantRobot";
  drawEnemyArt();
  EXPECT_EQ(terminal.row, 0);
  EXPECT_EQ(randomEngine.state, engine);
}

TEST_F(MonsterArt, RandomMonsterArtKeepsItsRollAndDrawsAFreshFigureOnFive) {
  // Set to -1 so the range check below shows that face 5 of the d11 drew a new figure instead of
  // leaving old choices in place.
  pictureGenerator.choice1 = pictureGenerator.choice2 = pictureGenerator.choice3 = -1;
  monsterKind = "Slime";
  forceDice({{11, 5}});
  drawRandomMonsterArt();
  EXPECT_EQ(lastRoll, 5);
  EXPECT_EQ(terminal.row, 18);
  EXPECT_GE(pictureGenerator.choice2, 1);  // a human figure stores its numbers
  EXPECT_LE(pictureGenerator.choice2, 100);
}

}  // namespace
