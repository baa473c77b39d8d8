#include "combat/run_away.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/training_return.h"
#include "combat/battle_loop.h"
#include "combat_fixture.h"
#include "runtime/audio.h"
#include "runtime/jumps.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"

namespace {

// The plain step away: d2, no dodge (d10, d100), no armour avoid (d100).
constexpr int kStepAway[] = {2, 10, 100, 100};
// The upkeep that ends the turn: no drift, damage 0, no dodge, no block, the charms' d20,
// no passive-tree proc, no guard.
constexpr int kUpkeep[] = {2, 0, 10, 100, 1, 100, 1};

class Run : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    loadAllEffects();
    audioLog().clear();
    device->keepScreens();
    effectiveDexterity = 0;
    survivalModeActive = 0;
    fatigue = 1.5;
    ultMeter = 0;
  }
  void TearDown() override {
    effectiveDexterity = survivalModeActive = fatigue = 0;
    CombatTest::TearDown();
  }
  void stepAway() {
    for (int face : kStepAway) dice({face});
  }
  void upkeep() {
    for (int face : kUpkeep) dice({face});
  }
  // A getaway's upkeep, then the status panel's damage roll.
  void getaway() {
    upkeep();
    dice({0});
  }
  // Runs the command below the hub's anchor; true when it left for the hub.
  bool run(void (*command)() = tryRun) {
    terminal.clear();
    terminal.row = terminal.column = 0;
    int entries = 0;
    runAnchored<HubJump>(hubAnchorDepth, [&] {
      if (++entries == 1) command();
    });
    return entries > 1;
  }
  std::vector<std::string> effects() const {
    std::vector<std::string> ids;
    for (const std::string& line : audioLog()) {
      if (line.rfind("effect ", 0) == 0) ids.push_back(line.substr(7, line.find(' ', 7) - 7));
    }
    return ids;
  }
  bool keptScreenShows(const std::string& text) const {
    for (const std::string& screen : device->keptScreens()) {
      if (screen.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(Run, TheEscapeRollAgainstTheBar) {
  struct Case {
    const char* className;
    double dexterity, fight;
    int engineFace;
    int d20;  // 0: no second chance drawn
    bool escapes;
  };
  const Case cases[] = {
      {"Barbarian", 0, 0, 69, 0, false}, {"Barbarian", 0, 0, 70, 0, true},     // 30 %
      {"Barbarian", 70, 0, 0, 0, true},  {"Barbarian", 69.9, 0, 0, 0, false},  // fractions count
      {"Barbarian", 0, 7, 84, 0, false}, {"Barbarian", 0, 7, 85, 0, true},     // 15 %
      {"Barbarian", 85, 7, 0, 0, true},  {"Ranger", 0, 0, 0, 5, true},
      {"Ranger", 0, 0, 0, 4, false},     {"Ranger", 0, 0, 70, 0, true},  // no d20 when above
  };
  for (const Case& c : cases) {
    freshExchange();
    audioLog().clear();
    fatigue = 1.5;
    className = c.className;
    effectiveDexterity = c.dexterity;
    fightId = c.fight;
    stepAway();
    dice({c.engineFace});
    if (c.d20 != 0) dice({c.d20});
    if (c.escapes) {
      getaway();
      keys(" ");
    } else {
      upkeep();
    }
    SCOPED_TRACE(std::string(c.className) + " dex " + std::to_string(c.dexterity) + " face " +
                 std::to_string(c.engineFace));
    EXPECT_EQ(run(), c.escapes);
    EXPECT_EQ(device->keysLeft(), 0u);
    if (c.escapes) {
      EXPECT_EQ(fatigue, 0);
      EXPECT_TRUE(keptScreenShows("> You have successfully ESCAPED!"));
      EXPECT_TRUE(keptScreenShows("> Goblin has lost sight of you!"));
      EXPECT_EQ(effects().front(), "GRun");
      EXPECT_EQ(effects().back(), "GIFootsteps");  // the walk out of the fight
    } else {
      EXPECT_EQ(printed().front(), "> Your escape attempt has FAILED!");
      EXPECT_EQ(fatigue, 1.5);
      EXPECT_EQ(effects(), (std::vector<std::string>{"GRun", "GIncorrect"}));
    }
  }
}

TEST_F(Run, AnEscapeRefillsASpecialEnemyCostsRatingAndKeepsThePlayerAlive) {
  fightId = 9;
  rankedMatch = 1;
  rankedGamesPlayed = 0;
  effectiveDexterity = 100;
  enemyHp = 300;
  playerHp = 0.5;
  stepAway();
  dice({0});
  getaway();
  keys(" ");
  EXPECT_TRUE(run());
  EXPECT_EQ(enemyHp, enemyMaxHp);
  EXPECT_EQ(rankedGamesPlayed, 1);
  EXPECT_EQ(playerHp, 1);
  rankedMatch = 0;
}

TEST_F(Run, RefusalsAndTheSnareBreak) {
  struct Case {
    const char* enemy;
    double snared, survival, ult, wounded;
    std::vector<int> extra;  // faces after the step away
    const char* line;
    const char* sound;
  };
  const Case cases[] = {
      {"Blue Slime", 1, 1, 2, 0, {}, "> You have FREED yourself!", "GBreakFree"},
      {"Goblin", 1, 0, 0, 0, {}, "> You have FREED yourself!", "GBreakFree"},
      {"Goblin",
       0,
       1,
       0,
       0,
       {},
       "> -- ABILITY HAS FAILED: CANNOT RUN IN SURVIVAL MODE --",
       "GIncorrect"},
      {"Virtual Machine",
       0,
       1,
       0,
       0,
       {},
       "> -- ABILITY HAS FAILED: CANNOT RUN IN SURVIVAL MODE --",
       "GIncorrect"},
      {"Goblin",
       0,
       0,
       2,
       1,
       {},
       "> -- ABILITY HAS FAILED: CANNOT RUN WHILE ULT IS CHARGED --",
       "GIncorrect"},
      {"Goblin",
       0,
       0,
       1,
       1,
       {},
       "> -- ABILITY HAS FAILED: CANNOT RUN WHILE WOUNDED --",
       "GIncorrect"},
  };
  for (const Case& c : cases) {
    freshExchange();
    audioLog().clear();
    enemyName = c.enemy;
    playerSnared = c.snared;
    survivalModeActive = c.survival;
    ultMeter = c.ult;
    playerWounded = c.wounded;
    raceName = "Jondas";  // the combo it gains is lost again by the refusal
    comboCount = 3;
    dice({2});
    if (c.wounded > 0) dice({1});  // no disengage on the wound
    dice({10, 100, 100});
    for (int face : c.extra) dice({face});
    upkeep();
    SCOPED_TRACE(c.line);
    EXPECT_FALSE(run());
    EXPECT_EQ(printed().front(), c.line);
    EXPECT_EQ(effects(), std::vector<std::string>{c.sound});
    EXPECT_EQ(playerSnared, 0);
    EXPECT_EQ(comboCount, 0);
    EXPECT_EQ(turnNumber, 6);  // the turn is spent
    if (c.snared > 0) expectWordColor("FREED", 11);
  }
  ultMeter = 0;
}

TEST_F(Run, TheBlueSlimeRefusesThenTaunts) {
  enemyName = "Blue Slime";
  stepAway();
  upkeep();
  EXPECT_FALSE(run());
  EXPECT_EQ(printed().front(), "> -- ABILITY HAS FAILED: CANNOT RUN FROM THE MIGHTY BLUE SLIME --");
  EXPECT_EQ(blueSlimeRunRefused, 1);
  const char* taunts[] = {
      "> -- CRYING WILL NOT HELP AGAINST THE MIGHTY BLUE SLIME --",
      "> -- YOUR TEARS ARE FUTILE AGAINST THE MIGHTY BLUE SLIME --",
      "> -- THE MIGHTY BLUE SLIME COMPELS YOU TO STOP CRYING --",
      "> -- YOUR TEARS DO NOT PENETRATE THE SLIME'S BLUE EXTERIOR --",
      "> -- CRYING WILL NOT ASSIST YOU IN DEFEATING THE BLUE SLIME --",
  };
  for (int face = 1; face <= 5; ++face) {
    repositionsInARow = 0;
    stepAway();
    dice({face});
    upkeep();
    EXPECT_FALSE(run());
    EXPECT_EQ(printed().front(), taunts[face - 1]);
  }
  // A new fight refuses with the first line again.
  resetBattleState();
  EXPECT_EQ(blueSlimeRunRefused, 0);
}

TEST_F(Run, AJondasKeepsTheComboGainedOnlyByTheEscapeRoll) {
  raceName = "Jondas";
  comboCount = 3;
  stepAway();
  dice({0});
  upkeep();
  EXPECT_FALSE(run());
  EXPECT_EQ(comboCount, 4);
}

TEST_F(Run, LeavingTrainingRestoresTheHpOfItsStart) {
  enemyName = "Virtual Machine";
  enemyHp = 999000;
  enemyMaxHp = 1000000;
  trainingReturnHp = 734;
  vitality = 100;  // room for 734 HP on the colosseum's status panel
  healthPerVitality = 22;
  playerHp = 20;
  inBattle = 1;
  stepAway();  // no sound and no roll of its own
  getaway();
  dice({0});     // the colosseum's status panel
  keys(" a\n");  // the getaway's key, then back out of the colosseum
  EXPECT_TRUE(run());
  EXPECT_EQ(playerHp, 734);
  EXPECT_EQ(enemyHp, 1000000);
  EXPECT_EQ(inBattle, 0);
  EXPECT_EQ(inColosseum, 1);
  EXPECT_TRUE(keptScreenShows("> Virtual Machine has lost sight of you!"));
  // Only the footsteps of leaving the colosseum.
  EXPECT_EQ(effects(), std::vector<std::string>{"GIFootsteps"});

  freshExchange();
  enemyName = "Virtual Machine";
  trainingReturnHp = 0;  // never taken: still no return on 0 HP
  stepAway();
  getaway();
  dice({0});
  keys(" a\n");
  EXPECT_TRUE(run());
  EXPECT_EQ(playerHp, 1);
  trainingReturnHp = 0;
}

TEST_F(Run, KeyFiveRuns) {
  effectiveDexterity = 100;
  stepAway();
  dice({0});
  getaway();
  keys(" ");
  EXPECT_TRUE(run([] { dispatchBattleCommand("5"); }));
}

}  // namespace
