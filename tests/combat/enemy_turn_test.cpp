/*
 * Tests the enemy turn step by step through the CombatTest fixture. It covers runEnemyAction's
 * order of precedence, cancelBrokenTelegraphs, the outcomes of runAvoidedAttack, runOrdinaryTurn,
 * runOrdinaryAttack and payBarrierUpkeep. Each case scripts dice faces in draw order and checks
 * the printed line, its colours, or the globals the step leaves. runEnemyTurn is used where the
 * whole turn matters; its scripts begin with the avoid-cancel roll, and a wind-up roll follows
 * unless the enemy is guarding.
 */
#include <gtest/gtest.h>

#include <functional>

#include "combat/enemy_turn_steps.h"
#include "combat/exchange_rules.h"
#include "combat_fixture.h"

namespace {

using EnemyTurn = CombatTest;
using AvoidedAttack = CombatTest;
using OrdinaryTurn = CombatTest;
using OrdinaryAttack = CombatTest;
using BarrierUpkeep = CombatTest;

// A roll of the move table that no row takes: the ordinary attack follows.
constexpr int kNoMove = 999;

// Each case sets two triggers and expects the earlier one's line, so the list reads as the
// precedence from the slime down to the ordinary turn.
TEST_F(EnemyTurn, ActionFollowsTheOrderOfPrecedence) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    std::initializer_list<int> faces;
    const char* line;
  };
  const Case cases[] = {
      {"the slime before the Guardian",
       [] {
         // The enemy's name alone makes it the slime, and that outranks an active Guardian.
         enemyName = "Blue Slime";
         guardianActive = 1;
       },
       {2, 3},
       "> Blue Slime has BOUNCED on you for 23 damage."},
      {"the Guardian before a missed grapple",
       [] {
         guardianActive = 1;
         grappleReady = 1;
       },
       {4},
       "> Goblin is DISTRACTED by the Guardian's huge potato!"},
      {"a missed grapple before the charge",
       [] {
         grappleReady = 1;
         chargeArmed = 1;
       },
       {1, 4},
       "> You failed to grapple! Goblin has EXPOSED you!"},
      {"the charge before the pummel",
       [] {
         chargeArmed = 1;
         pummelArmed = 1;
       },
       {},
       "> Goblin is preparing to [CHARGE]!"},
      {"the pummel before an avoided attack",
       [] {
         pummelArmed = 1;
         avoidNextAttack = 1;
       },
       {2},
       "> Goblin is [[WINDING UP]] for a devastating PUMMEL!"},
      {"an avoided attack before hurting itself",
       [] {
         avoidNextAttack = 1;
         enemySelfHit = 1;
       },
       {},
       "> Goblin is DAZED!"},
      {"an odd avoid value is still an avoid",
       [] { avoidNextAttack = 2; },
       {},
       "> Goblin is DAZED!"},
      {"hurting itself before the ordinary turn",
       [] { enemySelfHit = 1; },
       {3},
       "> Goblin has been DAMAGED due to tripping!"},
      {"the ordinary turn", [] {}, {kNoMove, 5, 1, 1}, "> Goblin has HIT you for 125 damage."},
  };
  for (const Case& c : cases) {
    freshExchange();
    SCOPED_TRACE(c.name);
    c.setup();
    // In the ordinary-turn case the first face, kNoMove, is the move roll that no row takes.
    dice(c.faces);
    runEnemyAction();
    EXPECT_EQ(message(), c.line);
  }
}

TEST_F(EnemyTurn, FrozenEnemyLosesItsChargeAndItDoesNotResume) {
  chargeArmed = 1;
  chargeStage = 1;
  enemyFreeze = 1;
  // The avoid-cancel roll, no new wind-up, then the move roll.
  dice({50, 10, kNoMove});
  runEnemyTurn();
  EXPECT_EQ(message(), "> Goblin is FROZEN!");
  EXPECT_EQ(enemyFreeze, 0);
  EXPECT_EQ(chargeArmed + chargeStage, 0);
}

// Stun 2 spends one turn and drops to 1, and being stunned clears both shock and guard.
TEST_F(EnemyTurn, StunnedEnemyLosesShockAndGuard) {
  enemyStun = 2;
  enemyShock = 3;
  enemyGuarding = 1;
  enemyHp = 1000;
  dice({50, kNoMove});  // guarding: no charge wind-up roll
  runEnemyTurn();
  EXPECT_EQ(message(), "> Goblin is STUNNED!");
  EXPECT_EQ(enemyShock, 0);
  EXPECT_EQ(enemyGuarding, 0);
  EXPECT_EQ(enemyStun, 1);
}

// Fields are reset by hand rather than with freshExchange, because only cancelBrokenTelegraphs
// runs. grappleReady 2 survives every case except FREEZE and STUN.
TEST_F(EnemyTurn, CancellationsBeforeTheTurn) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    double charge;
    double pummel;
    double grapple;
  };
  const Case cases[] = {
      {"The Terminal drops its charge", [] { enemyName = "The Terminal"; }, 0, 1, 2},
      {"FREEZE drops everything", [] { enemyFreeze = 1; }, 0, 0, 0},
      {"STUN drops everything", [] { enemyStun = 1; }, 0, 0, 0},
      {"distance 3 drops the pummel", [] { distance = 3; }, 1, 0, 2},
      {"distance 2 keeps it", [] { distance = 2; }, 1, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enemyName = "Goblin";
    enemyFreeze = enemyStun = 0;
    // Armed flag and stage are set together, so each case expects the same value for both.
    chargeArmed = chargeStage = pummelArmed = pummelStage = 1;
    grappleReady = 2;
    distance = 2;
    c.setup();
    cancelBrokenTelegraphs();
    EXPECT_EQ(chargeArmed, c.charge);
    EXPECT_EQ(chargeStage, c.charge);
    EXPECT_EQ(pummelArmed, c.pummel);
    EXPECT_EQ(pummelStage, c.pummel);
    EXPECT_EQ(grappleReady, c.grapple);
  }
}

// Re-arming and cancelling three turns in a row shows the charge never stays armed for The
// Terminal.
TEST_F(EnemyTurn, TheTerminalNeverGetsPastTheFirstStage) {
  enemyName = "The Terminal";
  for (int turn = 0; turn < 3; ++turn) {
    chargeArmed = 1;  // armed again and again by the wind-up
    cancelBrokenTelegraphs();
    EXPECT_EQ(chargeArmed, 0);
  }
}

// Three barrier stacks at 10 MP each take the default 100 MP to 70, and one of the two barrier
// turns is spent.
TEST_F(EnemyTurn, WholeTurnSpendsTheAvoidFlagsAndPaysTheBarrier) {
  avoidNextAttack = 1;
  dodgeNextAttack = 1;
  barrierTurns = 2;
  barrierStacks = 3;
  dexterity = 50;  // the pending avoid holds
  dice({100, 10});
  runEnemyTurn();
  EXPECT_EQ(message(), "> Goblin's attack has been DODGED!");
  EXPECT_EQ(avoidNextAttack, 0);
  EXPECT_EQ(dodgeNextAttack, 0);
  EXPECT_EQ(barrierTurns, 1);
  EXPECT_EQ(playerMp, 70);
}

TEST_F(AvoidedAttack, OutcomesInTheirOrder) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    std::initializer_list<int> faces;
    const char* line;
    std::function<bool()> holds;
  };
  const Case cases[] = {
      {"grapple opportunity stays open",
       [] {
         // An opening of 2 at distance 2 comes before the freeze, so the freeze count stays
         // unspent at 1.
         grappleReady = 2;
         distance = 2;
         enemyFreeze = 1;
       },
       {1},
       "> Goblin is FLOUNDERING around! Press [X] to GRAPPLE!",
       [] { return grappleReady == 2 && enemyFreeze == 1; }},
      {"frozen",
       [] { enemyFreeze = 2; },
       {},
       "> Goblin is FROZEN!",
       [] { return enemyFreeze == 1; }},
      {"ambushed",
       [] {
         // Each ambush spends one count and adds 6 combo: 1 + 6 = 7.
         ambushCount = 2;
         comboCount = 1;
       },
       {},
       "> Goblin has been AMBUSHED! (+6 Combo)",
       [] { return comboCount == 7 && ambushCount == 1; }},
      {"dodged by a Jondas Assassin",
       [] {
         // The Jondas Assassin's dodge leaves combo at 1 and brings MP from 190 to 200.
         dodgeNextAttack = 1;
         raceName = "Jondas";
         className = "Assassin";
         playerMp = 190;
       },
       {},
       "> Goblin's attack has been DODGED!",
       [] { return comboCount == 1 && playerMp == 200; }},
      {"blocked",
       [] { blockNextAttack = 1; },
       {1},
       "> Goblin's attack has been BLOCKED!",
       [] { return blockNextAttack == 0 && enemyEnraged == 0; }},
      {"a block can enrage",
       [] { blockNextAttack = 1; },
       {5},
       "> Goblin's attack has been BLOCKED!",
       [] { return enemyEnraged == 6; }},
      {"dazed",
       [] { threshTrigger = 3; },
       {},
       "> Goblin is DAZED!",
       [] { return threshTrigger == 0; }},
      {"a bow cannot block: dazed",
       [] {
         // With a ranged weapon the block flag is ignored and left set. MP stays at 100, unlike
         // the 130 of a dazed Assassin with a melee weapon.
         meleeWeapon = 0;
         blockNextAttack = 1;
         className = "Assassin";
       },
       {},
       "> Goblin is DAZED!",
       [] { return blockNextAttack == 1 && playerMp == 100; }},
      {"dazed Ranger at full rage",
       [] {
         // Only a full rage of 30 pays 5 MP; the next case shows that 29 pays nothing.
         className = "Ranger";
         rageMeter = 30;
       },
       {},
       "> Goblin is DAZED!",
       [] { return playerMp == 105; }},
      {"dazed Ranger below full rage",
       [] {
         className = "Ranger";
         rageMeter = 29;
       },
       {},
       "> Goblin is DAZED!",
       [] { return playerMp == 100; }},
      {"dazed Assassin",
       [] { className = "Assassin"; },
       {},
       "> Goblin is DAZED!",
       [] { return playerMp == 130; }},
  };
  for (const Case& c : cases) {
    freshExchange();
    SCOPED_TRACE(c.name);
    // Every case starts with a pending avoid and no charge stage, so the setup only adds the
    // trigger of its outcome.
    avoidNextAttack = 1;
    chargeStage = 0;
    c.setup();
    dice(c.faces);
    runAvoidedAttack();
    EXPECT_EQ(message(), c.line);
    EXPECT_TRUE(c.holds());
    // Whatever the outcome, no decimation is left pending.
    EXPECT_EQ(decimationTrigger, 0);
  }
}

// With no charge stage, an avoided attack drops the armed charge and the decimation trigger
// together.
TEST_F(AvoidedAttack, AvoidingStopsAPendingChargeAndDecimation) {
  chargeArmed = 1;
  chargeStage = 0;
  decimationTrigger = 1;
  avoidNextAttack = 1;
  runAvoidedAttack();
  EXPECT_EQ(chargeArmed, 0);
  EXPECT_EQ(decimationTrigger, 0);
}

// Here chargeStage is not zeroed and the whole turn runs, so the armed charge advances to stage 1
// instead of being dropped.
TEST_F(AvoidedAttack, AvoidedAttackWhileAChargeIsArmedAdvancesTheCharge) {
  chargeArmed = 1;
  avoidNextAttack = 1;
  dice({50, 10});
  runEnemyTurn();
  EXPECT_EQ(message(), "> Goblin is preparing to [CHARGE]!");
  EXPECT_EQ(chargeStage, 1);
}

// Expected HP is 1000, less half of the 100 damage roll, less a whole 100.
TEST_F(AvoidedAttack, ParryingPaladinDealsHalfAndThenAWholeDamageRoll) {
  className = "Paladin";
  weaponPrefix = "Parrying";
  playerAttack = 100;
  avoidNextAttack = blockNextAttack = 1;
  dice({100, 1});  // the parry's damage roll, the enrage d10
  runAvoidedAttack();
  EXPECT_EQ(enemyHp, 1000 - 50 - 100);
}

// After the first face, the bonus is 1, so the second roll's total is 100 + 1 = 101.
TEST_F(AvoidedAttack, BarbarianBlockRaisesTheBattleAttackBonus) {
  className = "Barbarian";
  playerAttack = 100;
  avoidNextAttack = blockNextAttack = 1;
  dice({1, 100, 105});
  runAvoidedAttack();
  EXPECT_DOUBLE_EQ(battleAttackBonus, 1);
  EXPECT_EQ(attackTotal, 101) << "the second roll counts the new bonus";
  EXPECT_EQ(damageRoll, 105);
}

// Each avoid adds one to the streak and 10 to the bonus. An ordinary turn with an untaken move
// roll then resets the streak.
TEST_F(AvoidedAttack, AssassinStreakBuildsAnAttackBonusUntilTheEnemyActs) {
  className = "Assassin";
  playerAttack = 80;
  weaponDamage = 20;
  for (int streak = 1; streak <= 3; ++streak) {
    avoidNextAttack = 1;
    runAvoidedAttack();
    EXPECT_EQ(assassinAvoidStreak, streak);
    EXPECT_DOUBLE_EQ(assassinAvoidBonus, 10.0 * streak);
  }
  dice({kNoMove, 1, 1, 1});
  runOrdinaryTurn();
  EXPECT_EQ(assassinAvoidStreak, 0);
}

TEST_F(AvoidedAttack, HumanAndPriestHealWeakerEachTime) {
  raceName = "Human";
  disciplineName = "Priest";
  intelligence = 60;
  playerHp = 500;
  avoidNextAttack = 1;
  dice({5});  // the Priest's d20
  runAvoidedAttack();
  // Priest: +100 / 1, divisor 1.2; Human: +60 / 1.2 = 50, divisor 1.4.
  EXPECT_DOUBLE_EQ(playerHp, 650);
  EXPECT_DOUBLE_EQ(avoidHealDivisor, 1.4);

  avoidNextAttack = 1;
  dice({6});
  runAvoidedAttack();
  EXPECT_DOUBLE_EQ(playerHp, 650 + 60 / 1.4);
}

TEST_F(AvoidedAttack, AmbushNeverHappensWithoutAnAvoidedAttack) {
  ambushCount = 2;
  dice({kNoMove, 1, 1, 1});
  runEnemyAction();
  EXPECT_EQ(ambushCount, 2);
  EXPECT_EQ(message(), "> Goblin has HIT you for 121 damage.");
}

TEST_F(AvoidedAttack, KeyWordColours) {
  ambushCount = 1;
  avoidNextAttack = 1;
  runAvoidedAttack();
  expectWordColor("AMBUSHED", 10);
  expectWordColor("(+6 Combo)", 7);
  expectWordColor("Goblin", 15);
  expectWordColor("!", 15);
}

// The first face is the discipline's proc roll and 300 the move roll, which the turn leaves in
// enemyActionRoll.
TEST_F(OrdinaryTurn, DisciplineProcsBehindABarrier) {
  barrierStacks = 1;
  disciplineName = "Sorcerer";
  enemyFreeze = 0;
  dice({1, 300});
  runOrdinaryTurn();
  EXPECT_EQ(enemyBurn, 3);
  EXPECT_EQ(enemyActionRoll, 300);
  EXPECT_EQ(message(), "> Goblin is now ENRAGED!");

  freshExchange();
  barrierStacks = 1;
  disciplineName = "Frostborn";
  dice({1, 300});
  runOrdinaryTurn();
  EXPECT_EQ(message(), "> Goblin is FROZEN!");
  EXPECT_EQ(enemyFreeze, 1) << "frozen for 2 by the proc, one turn of it spent at once";
}

// With grappleReady 2 at distance 1, the open grapple is offered again instead of an attack. The
// key's colour is checked on "X]".
TEST_F(OrdinaryTurn, OpenGrappleIsOfferedAgain) {
  grappleReady = 2;
  distance = 1;
  dice({kNoMove, 3});
  runOrdinaryTurn();
  EXPECT_EQ(message(), "> Goblin is TRIPPING around! Press [X] to GRAPPLE!");
  expectWordColor("TRIPPING", 10);
  expectWordColor("X]", 10);
}

TEST_F(OrdinaryAttack, BonusIsAddedAfterMitigation) {
  // Hit 200, mitigation 0.25, level 10, bonus draw 7: int(150) + 27 and int(225) + 27.
  enemyHitDamage = 200;
  damageMitigation = 0.25;
  dice({7, 1, 1});
  runOrdinaryAttack();
  EXPECT_EQ(message(), "> Goblin has HIT you for 177 damage.");
  EXPECT_EQ(playerHp, 823);
  EXPECT_EQ(lastHitTaken, 177);
  expectWordColor("HIT", 15);

  freshExchange();
  enemyHitDamage = 200;
  damageMitigation = 0.25;
  playerExpose = 2;
  dice({7, 1, 2, 3});
  runOrdinaryAttack();
  EXPECT_EQ(message(), "> Goblin has SLASHED your exposed face for 252 damage.");
  EXPECT_EQ(lastHitTaken, 252);
  expectWordColor("SLASHED", 14);
}

TEST_F(OrdinaryAttack, CriticalRedrawsTheBonusIntoTheHit) {
  damageMitigation = 0.25;
  dice({7, 5, 3, 3});
  runOrdinaryAttack();
  // Bonus 23, hit int(100 + 23) = 123: int(92.25) + 23.
  EXPECT_EQ(message(), "> CRITICAL! Goblin has BASHED you for 115 damage.");
  EXPECT_EQ(enemyHitDamage, 123);
  EXPECT_EQ(playerHp, 885);
  expectWordColor("CRITICAL", 14);
  expectWordColor("BASHED", 14);
  expectWordColor("Goblin", 15);
}

// An opened grapple replaces the hit, so HP stays 1000; otherwise 121 damage lands. A d10 of 8
// opens at distance 2 but not 3, a 9 only when confused, and a 7 never.
TEST_F(OrdinaryAttack, EightOrAConfusedNineUpCloseOpensAGrapple) {
  struct Case {
    int d10;
    double confuse;
    double closeness;
    bool grapple;
  };
  const Case cases[] = {
      {8, 0, 2, true}, {8, 0, 3, false}, {9, 1, 0, true}, {9, 0, 2, false}, {7, 1, 2, false}};
  for (const Case& c : cases) {
    freshExchange();
    enemyConfuse = c.confuse;
    distance = c.closeness;
    if (c.grapple) {
      dice({1, c.d10, 4});
    } else {
      dice({1, c.d10, 1});
    }
    runOrdinaryAttack();
    EXPECT_EQ(grappleReady, c.grapple ? 2 : 0) << c.d10 << " " << c.confuse;
    EXPECT_EQ(playerHp, c.grapple ? 1000 : 1000 - 121) << c.d10 << " " << c.confuse;
  }
}

// Seven stacks leave the preset 0.5 untouched while still costing 70 MP; zero stacks sets the
// reduction to 0 and costs nothing.
TEST_F(BarrierUpkeep, StacksSetTheReductionAndCostTenMpEach) {
  struct Case {
    double stacks;
    double reduction;
  };
  const Case cases[] = {{0, 0},    {1, 0.35}, {2, 0.43}, {3, 0.56},
                        {4, 0.67}, {5, 0.75}, {6, 0.82}, {7, 0.5}};
  for (const Case& c : cases) {
    barrierTurns = 3;
    barrierStacks = c.stacks;
    barrierReduction = 0.5;
    playerMp = 200;
    payBarrierUpkeep();
    EXPECT_EQ(barrierReduction, c.reduction) << c.stacks;
    EXPECT_EQ(playerMp, 200 - 10 * c.stacks) << c.stacks;
    EXPECT_EQ(barrierTurns, 2) << c.stacks;
  }
}

// With no turns left, upkeep takes no MP and leaves the stacks in place.
TEST_F(BarrierUpkeep, NothingWithoutTurnsLeft) {
  barrierTurns = 0;
  barrierStacks = 3;
  payBarrierUpkeep();
  EXPECT_EQ(playerMp, 100);
  EXPECT_EQ(barrierStacks, 3);
}

// At 329 HP the Wizard pays nothing; at 330 the usual 3 x 10 = 30 MP is taken.
TEST_F(BarrierUpkeep, WizardBelowAThirdKeepsItForFree) {
  className = "Wizard";
  barrierTurns = 5;
  barrierStacks = 3;
  playerHp = 329;
  payBarrierUpkeep();
  EXPECT_EQ(playerMp, 100);
  playerHp = 330;
  payBarrierUpkeep();
  EXPECT_EQ(playerMp, 70);
}

// 65 - 30 = 35, then 5. The third upkeep cannot take 30 from 5, so MP goes to 0 and the barrier's
// turns and stacks go to 0.
TEST_F(BarrierUpkeep, CollapsesWhenMpRunsOut) {
  barrierTurns = 10;
  barrierStacks = 3;
  playerMp = 65;
  payBarrierUpkeep();
  payBarrierUpkeep();
  EXPECT_EQ(playerMp, 5);
  EXPECT_EQ(barrierStacks, 3);
  payBarrierUpkeep();
  EXPECT_EQ(playerMp, 0);
  EXPECT_EQ(barrierTurns, 0);
  EXPECT_EQ(barrierStacks, 0);
}

}  // namespace
