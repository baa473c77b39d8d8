/*
 * Checks the encounter text rollers. The header and opening lines come from forced dice, and the
 * kill word comes from the separate random engine. The title and meter rollers each set one flag
 * for each face of a d4.
 */
#include "enemies/encounter_text.h"

#include <gtest/gtest.h>

#include "enemies/current_enemy.h"
#include "enemies/enemy_test_support.h"
#include "state/battle_state.h"
#include "state/resets.h"

namespace {

class EncounterText : public ::testing::Test {
 protected:
  void SetUp() override { resetBattleState(); }
  void TearDown() override { resetBattleState(); }
};

TEST_F(EncounterText, OneRollPicksBothHeaderSentencesAndThreeMoreTheOpenings) {
  // Face 12 of the d40 picks both header sentences, and the three d20 faces pick the three opening
  // lines. Face 14 of a 30-sided draw on the random engine picks the kill word.
  forceDice({{40, 12}, {20, 5}, {20, 12}, {20, 20}});
  forceRandomEngine({{30, 14}});
  rollEncounterLines();
  EXPECT_EQ(encounterSightedLine, "is glaring at you from a distance.");
  EXPECT_EQ(encounterAmbushLine, "has kicked you in the shin!");
  EXPECT_EQ(encounterReadyLine, "You stretch your arms. Here we go again...");
  EXPECT_EQ(encounterThreatLine, "is up ahead.");
  EXPECT_EQ(encounterAmbushedLine, "You have been grazed!");
  EXPECT_EQ(killWord, "SLAUGHTERED");
}

// Faces 14 and 22 both give SLAUGHTERED; faces 1 and 30 are the two ends of the list.
TEST_F(EncounterText, KillWordCoversThirtyPlacesWithSlaughteredTwice) {
  struct KillCase {
    int roll;
    const char* word;
  };
  for (const KillCase& c : {KillCase{1, "SLAIN"}, KillCase{14, "SLAUGHTERED"},
                            KillCase{22, "SLAUGHTERED"}, KillCase{30, "ELIMINATED"}}) {
    forceRandomEngine({{30, c.roll}});
    rollKillWord();
    EXPECT_EQ(killWord, c.word) << c.roll;
  }
}

// Each d4 face sets its tag, records the face in lastRoll and raises only its own flag, so the
// four flags always sum to 1.
TEST_F(EncounterText, TitleSetsItsTagAndOnlyItsFlag) {
  struct TitleCase {
    int roll;
    const char* tag;
    double* flag;
  };
  for (const TitleCase& c : {TitleCase{1, "[DOOMCASTER] ", &doomcasterEnemy},
                             TitleCase{2, "[CHARGELOT] ", &chargelotEnemy},
                             TitleCase{3, "[THORNGUARD] ", &thornguardEnemy},
                             TitleCase{4, "[MANATHRESH] ", &manathreshEnemy}}) {
    resetBattleState();
    forceDice({{4, c.roll}});
    rollEnemyTitle();
    EXPECT_EQ(enemyTitle, c.tag);
    EXPECT_EQ(lastRoll, c.roll);
    EXPECT_EQ(doomcasterEnemy + chargelotEnemy + thornguardEnemy + manathreshEnemy, 1);
    EXPECT_EQ(*c.flag, 1);
  }
}

// Each d4 face turns on exactly one meter. When a third affix is present no die is thrown, the
// engine state is unchanged and all meters stay off.
TEST_F(EncounterText, MeterOnlyWithoutAThirdAffix) {
  double* flags[] = {&decimationMeterOn, &translocationMeterOn, &lacerationMeterOn,
                     &divinationMeterOn};
  for (int roll = 1; roll <= 4; ++roll) {
    resetBattleState();
    forceDice({{4, roll}});
    rollEnemyMeter();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(*flags[i], i == roll - 1 ? 1 : 0) << roll;
  }
  resetBattleState();
  enemyAffix3 = "<FAST> ";
  const std::uint32_t dice = diceEngine.state;
  rollEnemyMeter();
  EXPECT_EQ(diceEngine.state, dice);
  EXPECT_EQ(decimationMeterOn + translocationMeterOn + lacerationMeterOn + divinationMeterOn, 0);
}

}  // namespace
