/*
 * Tests the six chain keys: useAttack1a, 2a and 3a for skillset 1, and 1b, 2b and 3b for skillset
 * 2. Each key hits the Goblin from CombatTest, marks its step of the chain as used and hands over
 * to the turn upkeep. Dice are scripted in draw order: the attack's random part where a key draws
 * one, then the Reposition draws when the key is already used, then the upkeep draws. The chain
 * flags, linkerEmpowered, smashBonus and finisherBonus are state shared between keys. Finishers
 * spend MP, clear the chain flags and switch attackSkillset. drawAttackRandom and classTerm are
 * also checked on their own.
 */
#include "combat/chain_attacks.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/player_battle_state.h"
#include "combat_fixture.h"
#include "runtime/audio.h"
#include "state/settings.h"

namespace {

// A plain fighter with 100 attack: S = 100, F = 20, V = 120, random range 20.
class ChainAttacks : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    loadAllEffects();
    setUpFighter();
  }
  void setUpFighter() {
    playerAttack = 100;
    linkerEmpowered = 0;
    smashBonus = 0;
    damageRoll = 100;
    criticalHit = 0;
  }
  // baseline() zeroes playerAttack, so the fighter has to be set up again after each fresh
  // exchange.
  void fresh() {
    freshExchange();
    setUpFighter();
  }
  // The upkeep after a hit: no drift (d3 of 2), a damage roll of 100, no dodge, no block,
  // the charms' d20, no passive-tree proc, no guard.
  void upkeepDice() { dice({2, 100, 10, 100, 1, 100, 1}); }
  // A used key's Reposition: a d2 of 2, no dodge, no block, no step-back avoid, no
  // follow-up.
  void repositionDice() { dice({2, 10, 100, 100, 1, 1}); }
  // baseline() clears the screen, so the first printed row is the key's own message.
  std::string hitLine() const { return printed().front(); }
};

TEST_F(ChainAttacks, KeyOneOfSkillsetOne) {
  struct Case {
    double critical;
    double linker;
    const char* line;
    double damage;
  };
  // r = 7; linker bonus 0.2 x (S + r + finisherBonus 1 + smashBonus 0) = 21.6.
  const Case cases[] = {
      {0, 0, "> You have HIT Goblin for 53 damage.", 53},
      {1, 0, "> CRITICAL! You have HIT Goblin for 120 damage.", 120},
      {0, 1, "> You have HIT Goblin for 64 damage.", 64},
  };
  for (const Case& c : cases) {
    fresh();
    criticalHit = c.critical;
    linkerEmpowered = c.linker;
    // A landed starter resets wrongKeyCount from 4 to 0.
    wrongKeyCount = 4;
    dice({7});
    upkeepDice();
    useAttack1a();
    EXPECT_EQ(hitLine(), c.line);
    EXPECT_EQ(enemyHp, 1000 - c.damage) << c.line;
    EXPECT_EQ(chainStarterUsed1, 1);
    EXPECT_EQ(wrongKeyCount, 0);
    EXPECT_EQ(attackCounter, 1);
    EXPECT_EQ(attackedThisTurn, 1);
    EXPECT_EQ(turnNumber, 6);  // the hand-over ran the upkeep
    // On a critical, the word CRITICAL is drawn in colour 14.
    if (c.critical == 1) expectWordColor("CRITICAL", 14);
  }
}

// A used starter gains repositionMpBase plus the armour and shield parts, 40 + 0 + 0, so MP goes
// from 100 to 140. It deals no damage, does not count as an attack and does not count as a wrong
// key.
TEST_F(ChainAttacks, AUsedStarterRepositionsInsteadOfHitting) {
  chainStarterUsed1 = 1;
  wrongKeyCount = 3;
  repositionMpBase = 40;
  armourRepositionMp = shieldRepositionMp = 0;
  dice({7});  // the random part is drawn before the chain test
  repositionDice();
  upkeepDice();
  useAttack1a();
  EXPECT_EQ(hitLine(), "> You have REPOSITIONED yourself, recharging 40 MP!");
  EXPECT_EQ(playerMp, 140);
  EXPECT_EQ(enemyHp, 1000);
  EXPECT_EQ(chainStarterUsed1, 1);
  EXPECT_EQ(attackedThisTurn, 0);
  EXPECT_EQ(wrongKeyCount, 3);  // not a wrong key
}

// Without a critical the key grazes. With a critical it smashes for two hits, 488 + 147 = 635 in
// total.
TEST_F(ChainAttacks, KeyTwoOfSkillsetOneGrazesOrSmashes) {
  struct Case {
    double starterUsed;
    double critical;
    const char* line;
    double damage;
  };
  // Smash: follow-up random part 20 + 3; 2 x int(100 + 120 + 24) and int(100 + 23 + 24.6).
  const Case cases[] = {
      {0, 0, "> Grazed! You have HIT Goblin for only 120 damage.", 120},
      {1, 0, "> Grazed! You have HIT Goblin for only 144 damage.", 144},
      {0, 1, "> CRITICAL! You have SMASHED Goblin for 488 and 147 damage.", 635},
  };
  for (const Case& c : cases) {
    fresh();
    chainStarterUsed1 = c.starterUsed;
    criticalHit = c.critical;
    dice({3});
    upkeepDice();
    useAttack2a();
    EXPECT_EQ(hitLine(), c.line);
    EXPECT_EQ(enemyHp, 1000 - c.damage) << c.line;
    EXPECT_EQ(chainLinkerUsed1, 1);
  }
  // Checked only after the loop, because fresh() zeroes smashBonus before each case. The smash in
  // the last case sets it to 24.
  EXPECT_EQ(smashBonus, 24);  // kept for later fights
  EXPECT_EQ(finisherBonus, 0);
}

// The Barbarian pays 40 hp (800 to 760) and gains 10 MP (50 to 60). In the tutorial against the
// Blue Slime there is no hp cost and attackedThisTurn stays 0.
TEST_F(ChainAttacks, KeyTwoCostsHpExceptInTheTutorial) {
  className = "Barbarian";
  playerHp = 800;
  playerMp = 50;
  dice({3});
  upkeepDice();
  useAttack2a();
  EXPECT_EQ(playerHp, 760);
  EXPECT_EQ(playerMp, 60);
  EXPECT_EQ(attackedThisTurn, 1);

  fresh();
  className = "Barbarian";
  enemyName = "Blue Slime";
  tutorialOn = 1;
  playerHp = 800;
  dice({3});
  upkeepDice();
  useAttack2a();
  tutorialOn = 0;
  EXPECT_GE(playerHp, 800);  // no cost; the tutorial's upkeep may heal
  EXPECT_EQ(attackedThisTurn, 0);
}

// Arming the finisher needs 10 MP and finishing needs 20 MP. With 9.9 or 19.9 the key fails and
// changes nothing. Arming deals 24 damage and spends 10, taking MP from 10 to 0.
TEST_F(ChainAttacks, KeyThreeArmsThenFinishesWithinItsMpGate) {
  const std::string noMp = "> -- ABILITY HAS FAILED: NOT ENOUGH MP --";
  playerMp = 9.9;
  dice({4});
  upkeepDice();
  useAttack3a();
  EXPECT_EQ(hitLine(), noMp);
  EXPECT_EQ(chainFinisherUsed1, 0);
  EXPECT_EQ(playerMp, 9.9);
  EXPECT_EQ(enemyHp, 1000);

  fresh();
  playerMp = 10;
  dice({4});
  upkeepDice();
  useAttack3a();
  EXPECT_EQ(hitLine(), "> You have HIT Goblin with 24 damage!");  // int(0.2 x 100) + 4
  EXPECT_EQ(chainFinisherUsed1, 1);
  EXPECT_EQ(playerMp, 0);

  fresh();
  chainFinisherUsed1 = 1;
  playerMp = 19.9;
  dice({6});
  upkeepDice();
  useAttack3a();
  EXPECT_EQ(hitLine(), noMp);
  EXPECT_EQ(chainFinisherUsed1, 1);

  fresh();
  // With the whole chain used, the finisher forces a critical, clears all three flags and switches
  // to skillset 2.
  chainStarterUsed1 = chainLinkerUsed1 = chainFinisherUsed1 = 1;
  playerMp = 20;
  dice({6});
  upkeepDice();
  useAttack3a();
  EXPECT_EQ(hitLine(), "> CRITICAL! You have HIT Goblin with 306 damage!");
  EXPECT_EQ(criticalHit, 1);
  EXPECT_EQ(attackSkillset, 2);
  EXPECT_EQ(chainStarterUsed1 + chainLinkerUsed1 + chainFinisherUsed1, 0);
  EXPECT_EQ(playerMp, 0);

  fresh();
  // Starter and linker are used but the finisher is not, so this is the arming hit, 1.5 x 100 plus
  // the drawn 2, which gives 152.
  chainStarterUsed1 = chainLinkerUsed1 = 1;
  playerMp = 30;
  dice({2});
  upkeepDice();
  useAttack3a();
  EXPECT_EQ(hitLine(), "> You have HIT Goblin with 152 damage!");  // the Linker: 1.5 x 100
}

// This key draws no random part, so only the upkeep dice are queued. It heals 10% of 1000 (500 to
// 600), raises healCount from 1 to 1.08 and spends the linker bonus.
TEST_F(ChainAttacks, KeyOneOfSkillsetTwoHealsAndSpendsTheLinkerBonus) {
  attackSkillset = 2;
  playerHp = 500;
  linkerEmpowered = 1;
  upkeepDice();
  useAttack1b();
  // Heal 10% of 1000; -0.5 x V = -60; linker 0.2 x (20 + 100 - 60) = 12.
  EXPECT_EQ(hitLine(), "> You have HIT Goblin for 72 damage.");
  EXPECT_EQ(playerHp, 600);
  EXPECT_EQ(linkerEmpowered, 0);
  EXPECT_DOUBLE_EQ(healCount, 1.08);
  EXPECT_EQ(chainStarterUsed2, 1);
}

TEST_F(ChainAttacks, KeyTwoOfSkillsetTwoArmsTheLinkerBonus) {
  for (double critical : {0.0, 1.0}) {
    fresh();
    criticalHit = critical;
    dice({4});  // a = 4 + 1
    upkeepDice();
    useAttack2b();
    EXPECT_EQ(hitLine(), critical == 1 ? "> CRITICAL! You have HIT Goblin for 184 damage."
                                       : "> You have HIT Goblin for 84 damage.");
    EXPECT_EQ(linkerEmpowered, 1);
    EXPECT_EQ(chainLinkerUsed2, 1);
  }
  // Armed even when the key only repositions.
  fresh();
  // A used key only repositions, but linkerEmpowered is still set to 1, and enemy hp stays at
  // 1000.
  chainLinkerUsed2 = 1;
  dice({4});
  repositionDice();
  upkeepDice();
  useAttack2b();
  EXPECT_EQ(linkerEmpowered, 1);
  EXPECT_EQ(enemyHp, 1000);
}

// The first finisher use costs 10 MP (50 to 40) and deals (100 + 20 + 120) x 0.75 = 180. The armed
// use stores 5 x V = 600 as finisherBonus, deals 540, costs 20 MP, heals 100, switches back to
// skillset 1 and clears the chain flags.
TEST_F(ChainAttacks, SkillsetTwoFinisherStoresFiveTimesTheMoveBase) {
  attackSkillset = 2;
  chainStarterUsed2 = chainLinkerUsed2 = 1;
  playerMp = 50;
  upkeepDice();
  useAttack3b();
  EXPECT_EQ(hitLine(), "> You have HIT Goblin for 180 damage.");  // (100 + 20 + V) x 0.75
  EXPECT_EQ(chainFinisherUsed2, 1);
  EXPECT_EQ(playerMp, 40);

  fresh();
  attackSkillset = 2;
  chainFinisherUsed2 = 1;
  playerHp = 500;
  playerMp = 50;
  upkeepDice();
  useAttack3b();
  EXPECT_EQ(hitLine(), "> You have HIT Goblin for 540 damage.");  // (100 + 20 + 600) x 0.75
  EXPECT_EQ(finisherBonus, 600);
  EXPECT_EQ(attackSkillset, 1);
  EXPECT_EQ(playerHp, 600);
  EXPECT_EQ(playerMp, 30);
  EXPECT_DOUBLE_EQ(healCount, 1.08);
  EXPECT_EQ(chainStarterUsed2 + chainLinkerUsed2 + chainFinisherUsed2, 0);
}

// A fifth of the attack that is 0 or less leaves no range to draw from: no draw, part 0.
TEST_F(ChainAttacks, NoRandomRangeGivesNoRandomPart) {
  // No faces are queued, so any draw here would fail the test.
  for (double attack : {4.0, -10.0}) {
    fresh();
    playerAttack = attack;
    EXPECT_EQ(drawAttackRandom(), 0);
  }
  fresh();
  playerAttack = 4;
  dice({2, 4, 10, 100, 1, 100, 1});  // the upkeep alone: the attack total is 4
  useAttack1a();
  EXPECT_EQ(hitLine(), "> You have HIT Goblin for 2 damage.");

  fresh();
  playerAttack = 4;
  dice({2, 4, 10, 100, 1, 100, 1});
  useAttack2b();
  // Key 2b adds 1 to the random part, so the 0 drawn here becomes 1.
  EXPECT_EQ(attackRandomPart, 1);
}

TEST_F(ChainAttacks, ClassTermsAndWizardExtras) {
  struct Case {
    const char* name;
    double term;
  };
  intelligence = 10;
  vitality = 20;
  dexterity = 30;
  // Each class's term is three times one stat: intelligence 10 gives 30, vitality 20 gives 60,
  // dexterity 30 gives 90. The class named None gets 0.
  const Case cases[] = {{"Wizard", 30},   {"Paladin", 30}, {"Barbarian", 60}, {"Druid", 60},
                        {"Assassin", 90}, {"Ranger", 90},  {"None", 0}};
  for (const Case& c : cases) {
    className = c.name;
    EXPECT_EQ(classTerm(), c.term) << c.name;
  }

  // The wizard's extras: the rage of 12 joins the hit, the freeze shatters for 1% of 1000, which
  // is 10, and MP rises from 195 to the max of 200.
  className = "Wizard";
  criticalHit = 1;
  rageMeter = 12;
  enemyFreeze = 2;
  playerMp = 195;
  dice({5});
  upkeepDice();
  useAttack1a();
  // 3 x 5 + 30 + 12 = 57; (100 + 57) x 0.5 = 78, doubled; the freeze shatters for 1%.
  EXPECT_EQ(hitLine(), "> CRITICAL! You have HIT Goblin for 156 damage.");
  EXPECT_EQ(enemyHp, 1000 - 10 - 156);
  EXPECT_EQ(enemyFreeze, 0);
  EXPECT_EQ(playerMp, 200);
}

}  // namespace
