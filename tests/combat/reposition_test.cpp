#include "combat/reposition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/player_battle_state.h"
#include "combat_fixture.h"
#include "runtime/audio.h"
#include "state/settings.h"

namespace {

// Faces of a plain step back: a d2 of 2, no dodge, no block, no step-back avoid.
constexpr int kStepD2 = 2;
constexpr int kNoDodge = 10;
constexpr int kNoBlock = 100;
constexpr int kNoStepAvoid = 100;
// The follow-up rolls when neither follow-up opens.
constexpr int kNoHitConfirm = 1;
constexpr int kNoFocus = 1;

// A Reposition of a character with 40 base MP, neither armour nor shield bonus, 100 of
// 200 MP, at distance 5 from a plain Goblin.
class RepositionMove : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    loadAllEffects();
    setUpMover();
  }
  void setUpMover() {
    audioLog().clear();
    repositionMpBase = 40;
    armourRepositionMp = shieldRepositionMp = 0;
    playerSnared = playerWounded = playerExpose = 0;
    enemyEnraged = enemyConfuse = enemyBurn = 0;
    repositionsInARow = 0;
    assassinEchoReady = 0;
    tutorialOn = 0;
    soundEffectsOff = 0;
  }
  void fresh() {
    freshExchange();
    setUpMover();
  }
  void stepDice() { dice({kStepD2, kNoDodge, kNoBlock, kNoStepAvoid}); }
  // The step of a wounded player: the d3 that would break the enemy's guard fails.
  void woundedStepDice() { dice({kStepD2, 1, kNoDodge, kNoBlock, kNoStepAvoid}); }
  void noFollowUpDice() { dice({kNoHitConfirm, kNoFocus}); }
  // The pass that ends the action: no drift, a damage roll of 0, no dodge, no block, the
  // charms' d20, no passive-tree proc, no guard.
  void upkeepDice() { dice({2, 0, 10, 100, 1, 100, 1}); }
  // The same pass while `ticks` of the enemy's ENRAGED and CONFUSE tick down: a d4 each,
  // of no effect, before the guard roll.
  void tickingUpkeepDice(int ticks) {
    dice({2, 0, 10, 100, 1, 100});
    for (int i = 0; i < ticks; ++i) dice({1});
    dice({1});
  }
  // A whole plain Reposition.
  void plainDice() {
    stepDice();
    noFollowUpDice();
    upkeepDice();
  }
  std::string resultLine() const {
    const std::vector<std::string> rows = printed();
    return rows.empty() ? "" : rows.front();
  }
  int effects(const std::string& id) const {
    int count = 0;
    for (const auto& line : audioLog()) count += line.rfind("effect " + id + " ", 0) == 0;
    return count;
  }
};

TEST_F(RepositionMove, RestoresBaseMpPlusTheArmourAndShieldBonuses) {
  struct Case {
    double base, armour, shield, wounded, mp, maxMp;
    const char* line;
    double mpAfter;
  };
  const Case cases[] = {
      {40, 20, 0, 0, 100, 200, "> You have REPOSITIONED yourself, recharging 60 MP!", 160},
      {40, 20, 0, 1, 100, 200,
       "> You have SLIGHTLY REPOSITIONED due to your wounds, recharging 30 MP!", 130},
      {40, 20, 0, 0, 90, 100, "> You have REPOSITIONED yourself, recharging 60 MP!", 100},
      {50, 10, 20, 0, 0, 200, "> You have REPOSITIONED yourself, recharging 80 MP!", 80},
      {45, 10, 0, 1, 0, 200,
       "> You have SLIGHTLY REPOSITIONED due to your wounds, recharging 27 MP!", 27},
  };
  for (const Case& c : cases) {
    fresh();
    repositionMpBase = c.base;
    armourRepositionMp = c.armour;
    shieldRepositionMp = c.shield;
    playerWounded = c.wounded;
    playerMp = c.mp;
    playerMaxMp = c.maxMp;
    if (c.wounded == 1) {
      woundedStepDice();
    } else {
      stepDice();
      noFollowUpDice();
    }
    upkeepDice();
    useReposition();
    EXPECT_EQ(resultLine(), c.line);
    EXPECT_EQ(playerMp, c.mpAfter) << c.line;
    EXPECT_EQ(effects("GReposition"), 1);
    if (c.wounded == 1) {
      expectWordColor("SLIGHTLY", 13);
      expectWordColor("due to", 15);
    } else {
      expectWordColor("REPOSITIONED", 11);
      expectWordColor("yourself", 15);
    }
  }
}

TEST_F(RepositionMove, StepsBackAndCoolsTheEnemyDown) {
  struct Case {
    const char* className;
    double enraged, expose;
    double enragedAfter, exposeAfter;
  };
  const Case cases[] = {
      // The move cools ENRAGED by one, the upkeep's tick by one more.
      {"None", 3, 3, 1, 2},
      {"None", 0, 1, 0, 0},
      {"Assassin", 3, 3, 1, 1},
      {"Assassin", 0, 1, 0, 0},  // not below 0
  };
  for (const Case& c : cases) {
    fresh();
    className = c.className;
    enemyEnraged = c.enraged;
    playerExpose = c.expose;
    enemyGuarding = 1;
    enemyChargeFlag = 1;
    distance = 2;
    stepDice();
    if (className == "Assassin") dice({1});  // no confusion
    noFollowUpDice();
    tickingUpkeepDice(c.enraged > 0 ? 1 : 0);
    useReposition();
    EXPECT_EQ(enemyEnraged, c.enragedAfter) << c.className << " " << c.enraged;
    EXPECT_EQ(playerExpose, c.exposeAfter) << c.className << " " << c.expose;
    EXPECT_EQ(distance, 3);
    EXPECT_EQ(repositionsInARow, 1);
    EXPECT_EQ(enemyGuarding, 0);
    EXPECT_EQ(enemyChargeFlag, 0);
    EXPECT_EQ(enemyGuardDelay, 1);  // set to 2, one counted off by the upkeep
  }
}

TEST_F(RepositionMove, AWoundKeepsTheEnemyAsItWasAndOpensNoFollowUp) {
  playerWounded = 1;
  enemyEnraged = 3;
  playerExpose = 3;
  woundedStepDice();  // no follow-up die is drawn after it
  tickingUpkeepDice(1);
  useReposition();
  EXPECT_EQ(enemyEnraged, 2);  // only the upkeep's tick
  EXPECT_EQ(playerExpose, 3);
  EXPECT_EQ(enemyGuardDelay, 0);
  EXPECT_EQ(hitConfirmCharges + chargeReady + focusReady, 0);
  EXPECT_EQ(playerHp, 800);  // moving on a wound
  EXPECT_EQ(playerMp, 120);
}

TEST_F(RepositionMove, ACripplingEnemyCanWoundTheVeryStep) {
  enemyAffix2 = "<CRIPPLING> ";
  // The d2, the crippling d4 of 2, the guard-break d3 that fails, then the plain rolls.
  dice({kStepD2, 2, 1, kNoDodge, kNoBlock, kNoStepAvoid});
  upkeepDice();
  useReposition();
  EXPECT_EQ(playerWounded, 1);
  EXPECT_EQ(resultLine(), "> You have SLIGHTLY REPOSITIONED due to your wounds, recharging 20 MP!");
  EXPECT_EQ(playerMp, 120);
}

TEST_F(RepositionMove, FollowUpsOpenByArmourWeightAndRace) {
  const std::string hitConfirm =
      "> You are IN POSITION! Press [Z] to HIT CONFIRM or [C] to CHARGE!";
  const std::string focus =
      "> You are IN POSITION! Press [F] to FOCUS and double your combo "
      "count!";
  const std::string plain = "> You have REPOSITIONED yourself, recharging 40 MP!";
  struct Case {
    const char* armour;
    const char* race;
    std::vector<int> followUpFaces;
    const std::string& line;
  };
  const Case cases[] = {
      {"Light", "None", {3}, hitConfirm},   {"Medium", "None", {3}, hitConfirm},
      {"Heavy", "None", {3}, hitConfirm},   {"N/A", "None", {3}, hitConfirm},
      {"Heavy", "None", {20, 5}, focus},    {"Medium", "None", {10, 6}, plain},
      {"Light", "Owambaku", {5, 6}, focus}, {"Light", "Owambaku", {5, 7}, plain},
  };
  for (const Case& c : cases) {
    fresh();
    armorWeight = c.armour;
    raceName = c.race;
    stepDice();
    for (int face : c.followUpFaces) dice({face});
    upkeepDice();
    useReposition();
    EXPECT_EQ(resultLine(), c.line) << c.armour << " " << c.race;
    // The MP comes back whichever line replaced the MP line.
    EXPECT_EQ(playerMp, 140) << c.armour << " " << c.race;
    // Each follow-up opens for 2; the upkeep of the hand-over has counted one off.
    const bool hit = &c.line == &hitConfirm;
    const bool focused = &c.line == &focus;
    EXPECT_EQ(hitConfirmCharges, hit ? 1 : 0);
    EXPECT_EQ(chargeReady, hit ? 1 : 0);
    EXPECT_EQ(focusReady, focused ? 1 : 0);
    if (hit || focused) {
      expectWordColor("IN POSITION", 10);
      expectWordColor("to ", 15);
    }
  }
}

TEST_F(RepositionMove, TheKeyLettersOfAFollowUpAreGreen) {
  stepDice();
  dice({3});
  upkeepDice();
  useReposition();
  const std::string line = terminal.cellRow(1);
  ASSERT_EQ(line.rfind("> You are IN POSITION!", 0), 0u) << line;
  const TCOD_ColorRGB green = colorFor(10).fg;
  const TCOD_ColorRGB white = colorFor(15).fg;
  auto colourAt = [&](std::size_t x) { return rgbOf(terminal.cell(static_cast<int>(x), 1).fg); };
  auto same = [](TCOD_ColorRGB a, TCOD_ColorRGB b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
  };
  EXPECT_TRUE(same(colourAt(line.find("[Z]") + 1), green));
  EXPECT_TRUE(same(colourAt(line.find("[C]") + 1), green));
  EXPECT_TRUE(same(colourAt(line.find("[Z]")), white));
  EXPECT_TRUE(same(colourAt(line.find("CHARGE")), white));
}

TEST_F(RepositionMove, RacesClassesAndDisciplinesAddTheirOwnEffects) {
  struct Case {
    const char* className;
    const char* race;
    const char* discipline;
    std::vector<int> faces;  // drawn between the step and the follow-up rolls
    double hp, mp, confuse, burn, echo, divisor;
  };
  // From 500 of 1000 HP, 100 of 200 MP, INT 50; every case restores 40 MP after its own
  // effects. CONFUSE and BURN are as the upkeep leaves them, one tick after the move.
  const Case cases[] = {
      {"None", "Krogg", "None", {}, 425, 140, 0, 0, 0, 1},
      {"None", "Flammkin", "None", {1}, 500, 140, 0, 2, 0, 1},
      {"None", "Flammkin", "None", {2}, 500, 140, 0, 0, 0, 1},
      {"Assassin", "None", "None", {17}, 500, 140, 1, 0, 1, 1},
      {"Assassin", "None", "None", {16}, 500, 140, 0, 0, 1, 1},
      {"None", "None", "Shadow", {5}, 500, 140, 1, 0, 0, 1},
      {"None", "None", "Shadow", {4}, 500, 140, 0, 0, 0, 1},
      {"None", "Wyspera", "None", {}, 500, 170, 0, 0, 0, 1},
      {"None", "Silian", "None", {}, 550, 140, 0, 0, 0, 1.2},
      // Every test stands on its own: all three of a Silian Assassin of the Shadow.
      {"Assassin", "Silian", "Shadow", {20, 5}, 550, 140, 3, 0, 1, 1.2},
  };
  for (const Case& c : cases) {
    fresh();
    className = c.className;
    raceName = c.race;
    disciplineName = c.discipline;
    playerHp = 500;
    intelligence = 50;
    stepDice();
    for (int face : c.faces) dice({face});
    noFollowUpDice();
    tickingUpkeepDice(c.confuse > 0 ? 1 : 0);
    useReposition();
    const std::string who = std::string(c.className) + " " + c.race + " " + c.discipline;
    EXPECT_EQ(playerHp, c.hp) << who;
    EXPECT_DOUBLE_EQ(playerMp, c.mp) << who;
    EXPECT_EQ(enemyConfuse, c.confuse) << who;
    EXPECT_EQ(enemyBurn, c.burn) << who;
    EXPECT_EQ(assassinEchoReady, c.echo) << who;
    EXPECT_DOUBLE_EQ(avoidHealDivisor, c.divisor) << who;
  }
}

TEST_F(RepositionMove, RaceHealsKeepToTheirCaps) {
  // A Krogg at 101 HP pays int(15.15).
  raceName = "Krogg";
  playerHp = 101;
  plainDice();
  useReposition();
  EXPECT_EQ(playerHp, 86);

  // A Silian's heal stops at the maximum and weakens each time.
  fresh();
  raceName = "Silian";
  intelligence = 50;
  playerHp = 980;
  avoidHealDivisor = 1.4;
  plainDice();
  useReposition();
  EXPECT_EQ(playerHp, 1000);
  EXPECT_DOUBLE_EQ(avoidHealDivisor, 1.6);

  // A divisor never set up for the fight heals as a fresh one instead of dividing by 0.
  fresh();
  raceName = "Silian";
  intelligence = 50;
  playerHp = 500;
  avoidHealDivisor = 0;
  plainDice();
  useReposition();
  EXPECT_EQ(playerHp, 550);
  EXPECT_DOUBLE_EQ(avoidHealDivisor, 1.2);

  // Wyspera's share stops at the maximum MP.
  fresh();
  raceName = "Wyspera";
  playerMp = 190;
  plainDice();
  useReposition();
  EXPECT_EQ(playerMp, 200);
}

TEST_F(RepositionMove, AnEnsnaredPlayerCannotMove) {
  playerSnared = 2;
  distance = 2;
  raceName = "Krogg";
  className = "Assassin";
  equippedAugment = 4;
  enemyConfuse = 1;
  playerHp = 500;
  playerMp = 100;
  comboCount = 5;
  attackCounter = 2;
  tickingUpkeepDice(1);  // nothing else is drawn
  useReposition();
  EXPECT_EQ(resultLine(), "> -- ABILITY HAS FAILED: CANNOT REPOSITION WHILE ENSNARED --");
  EXPECT_EQ(effects("GIncorrect"), 1);
  EXPECT_EQ(effects("GReposition"), 0);
  EXPECT_EQ(playerMp, 100);  // not even Dark Effigy's refill
  EXPECT_EQ(playerHp, 500);
  EXPECT_EQ(distance, 2);
  EXPECT_EQ(repositionsInARow, 0);
  EXPECT_EQ(assassinEchoReady, 0);
  EXPECT_EQ(comboCount, 0);
  EXPECT_EQ(attackCounter, 0);
  EXPECT_EQ(turnNumber, 6);    // still the player's action
  EXPECT_EQ(enemyConfuse, 0);  // only the upkeep's tick
}

TEST_F(RepositionMove, AugmentsRefillOrConfuse) {
  struct Case {
    double augment, confuse;
    std::vector<int> augmentFaces;
    double mpAfter, confuseAfter;
  };
  const Case cases[] = {
      // CONFUSE as the upkeep leaves it, one tick after the move.
      {4, 1, {}, 200, 0},  // Dark Effigy against a confused enemy: full, then the gain
      {4, 0, {}, 50, 0},   // ... against a clear-headed one: only the gain
      {6, 0, {3}, 50, 1},  // Gusty Trophy on a 3
      {6, 0, {2}, 50, 0},
  };
  for (const Case& c : cases) {
    fresh();
    equippedAugment = c.augment;
    enemyConfuse = c.confuse;
    playerMp = 10;
    stepDice();
    for (int face : c.augmentFaces) dice({face});
    noFollowUpDice();
    tickingUpkeepDice(c.confuse > 0 || c.confuseAfter > 0 ? 1 : 0);
    useReposition();
    EXPECT_EQ(playerMp, c.mpAfter) << c.augment << " " << c.confuse;
    EXPECT_EQ(enemyConfuse, c.confuseAfter) << c.augment << " " << c.confuse;
  }
}

TEST_F(RepositionMove, TheTutorialSlimeFightKeepsMpFull) {
  for (double tutorial : {1.0, 0.0}) {
    fresh();
    enemyName = "Blue Slime";
    tutorialOn = tutorial;
    playerMp = 10;
    plainDice();
    useReposition();
    EXPECT_EQ(playerMp, tutorial == 1 ? 200 : 50);
  }
}

TEST_F(RepositionMove, TheSecondInARowSwapsTheSkillset) {
  attackSkillset = 1;
  comboCount = 4;
  plainDice();
  useReposition();
  EXPECT_EQ(attackSkillset, 1);
  EXPECT_EQ(comboCount, 4);

  terminal.clear();
  terminal.row = terminal.column = 0;
  plainDice();
  useReposition();
  EXPECT_EQ(attackSkillset, 2);
  EXPECT_EQ(comboCount, 0);
  EXPECT_EQ(repositionsInARow, 2);
}

}  // namespace
