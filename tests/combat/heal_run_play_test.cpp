#include <gtest/gtest.h>

#include <string>

#include "combat/battle_play_support.h"
#include "state/character.h"
#include "state/story.h"

namespace {

// A nimble hero heals once in the zone-1 fight and then runs: the walk out ends at the hub
// with nothing paid and the fight forgotten.
TEST_F(BattlePlayTest, HealThenRunBackToTheHub) {
  effectiveDexterity = 80;  // a sure escape from a zone enemy
  fatigue = 1;
  const double goldBefore = gold;
  // The encounter key, Heal, Run, then a key on the getaway.
  EXPECT_EQ(playZone1Fight(" 4\n5\n "), FightEnd::Hub);
  EXPECT_EQ(device->keysLeft(), 0u);

  EXPECT_EQ(screensShowing("> You have been HEALED for "), 1);
  EXPECT_EQ(effects("GHealPitchUp2"), 1);
  EXPECT_EQ(effects("GRun"), 1);
  EXPECT_EQ(screensShowing("> You have successfully ESCAPED!"), 1);
  EXPECT_EQ(screensShowing(" has lost sight of you!"), 1);
  EXPECT_EQ(effects("GIFootsteps"), 1);
  EXPECT_EQ(gold, goldBefore);
  EXPECT_EQ(fatigue, 0);
  EXPECT_GE(playerHp, 1);
  EXPECT_EQ(playerMp, 60 - 20 + 2);  // one regeneration after the heal; none after the run
}

}  // namespace
