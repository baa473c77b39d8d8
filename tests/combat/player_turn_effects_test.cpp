/*
 * Checks each per-turn effect step of the player's turn in isolation: mercenary perks, delayed
 * strikes, talents, garbs, class and discipline perks, buffs and the attack counter, the guardian,
 * its energy, the passive tree procs and the Paladin's block roll. Most groups are tables of
 * EffectCase run through runCases, which resets the exchange, applies a case's setup, queues its
 * dice faces, calls the one step under test, and then checks the case's predicate. The guardian
 * table needs the guardian active, owned and at 10 energy before each setup, so it uses its own
 * loop. Expected values assume the state that freshExchange leaves, such as enemy HP of 1000.
 */
#include "combat/player_turn_effects.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "combat/player_battle_state.h"
#include "combat_fixture.h"
#include "progression/status_upkeep.h"

namespace {

// Pairs a label with a setup lambda, the dice faces that the step will draw, and a predicate on
// the state afterwards; an empty face list means the step is expected to draw nothing.
struct EffectCase {
  const char* what;
  std::function<void()> setUp;
  std::initializer_list<int> faces;
  std::function<bool()> acted;
};

class PlayerTurnEffects : public CombatTest {
 protected:
  // Runs the cases over the half-open range from begin to end, and the label names the case that
  // fails.
  void runCases(const EffectCase* begin, const EffectCase* end, void (*step)()) {
    for (const EffectCase* c = begin; c != end; ++c) {
      freshExchange();
      c->setUp();
      dice(c->faces);
      step();
      EXPECT_TRUE(c->acted()) << c->what;
    }
  }
};

// Each mercenary perk fires on a 2 and none on a 3; the Druid's staunch lowers bleed from 5 to 3.
TEST_F(PlayerTurnEffects, MercenaryPerksAndDelayedStrikes) {
  const EffectCase perks[] = {
      {"Barbarian breaks the guard",
       [] { passiveClassName = "Barbarian", enemyGuarding = 1; },
       {2},
       [] { return enemyGuarding == 0; }},
      {"Paladin covers",
       [] { passiveClassName = "Paladin", playerExpose = 1; },
       {2},
       [] { return playerExpose == 0; }},
      {"Wizard confuses",
       [] { passiveClassName = "Wizard", enemyFreeze = 1; },
       {2},
       [] { return enemyConfuse == 2; }},
      {"Druid staunches",
       [] { passiveClassName = "Druid", playerBleed = 5; },
       {2},
       [] { return playerBleed == 3; }},
      {"nothing on another face",
       [] { passiveClassName = "Wizard"; },
       {3},
       [] { return enemyConfuse == 0; }},
  };
  runCases(std::begin(perks), std::end(perks), applyMercenaryPerks);

  // A Druid's hit landing twice on a 5 takes another 80 off (1000 to 920); the follow-up strike
  // takes half the last hit (1000 - 40 = 960) and is then spent, but with no hit it stays ready.
  const EffectCase strikes[] = {
      {"a Druid's hit lands twice",
       [] { className = "Druid", lastPlayerDamage = 80; },
       {5},
       [] { return enemyHp == 920; }},
      {"the follow-up strike",
       [] { assassinEchoReady = 1, lastPlayerDamage = 80; },
       {},
       [] { return enemyHp == 960 && assassinEchoReady == 0; }},
      {"no hit, no strike",
       [] { assassinEchoReady = 1; },
       {},
       [] { return enemyHp == 1000 && assassinEchoReady == 1; }},
  };
  runCases(std::begin(strikes), std::end(strikes), applyDelayedStrikes);
}

// Brute Force gives 25 on 100 attack with a roll of 100 and then stays at 0 once
// talentBoostApplied is set; Steady Will clears poison up to and including turn 10.
TEST_F(PlayerTurnEffects, TalentsAndGarbs) {
  const EffectCase talents[] = {
      {"Blood Spring", [] { talentSlot1 = 1, playerHp = 400; }, {}, [] { return playerHp == 410; }},
      {"Brute Force, once",
       [] { talentSlot2 = 2, playerAttack = 100; },
       {100},
       [] { return talentAttackBonus == 25 && talentBoostApplied == 1; }},
      {"Brute Force spent",
       [] { talentSlot2 = 2, talentBoostApplied = 1; },
       {},
       [] { return talentAttackBonus == 0; }},
      {"Arcane Might",
       [] { talentSlot1 = 3, playerMp = 10, damageRoll = 500; },
       {},
       [] { return talentAttackBonus == 5; }},
      {"Steady Will until turn 10",
       [] { talentSlot1 = 5, turnNumber = 10, playerPoison = 2; },
       {},
       [] { return playerPoison == 0; }},
      {"... not after",
       [] { talentSlot1 = 5, turnNumber = 11, playerPoison = 2; },
       {},
       [] { return playerPoison == 2; }},
  };
  runCases(std::begin(talents), std::end(talents), applyTalents);
  // The talent slots are zeroed so the garb cases below run with no talent active.
  talentSlot1 = talentSlot2 = 0;

  // Turtle cuts enemy attack from 100 to 90 and MP from 150 to 100; Panther gives 10 rage and
  // costs 30 HP; once garbEffectApplied is set, no garb acts again.
  const EffectCase garbs[] = {
      // The garb term from a roll of 100: (9 + 1)%; the second roll already counts it.
      {"Bear",
       [] { wardrobe1State = 1, playerAttack = 100; },
       {100, 110},
       [] { return garbAttackBonus == 10 && playerExpose == 1; }},
      {"Turtle",
       [] { wardrobe2State = 1, playerMp = 150; },
       {},
       [] { return enemyAttack == 90 && playerMp == 100; }},
      {"Panther",
       [] { wardrobe3State = 1, lastEnemyHitDamage = 100; },
       {},
       [] { return rageMeter == 10 && playerHp == 970; }},
      {"Bear and Lizard",
       [] { wardrobe1State = wardrobe4State = 1, playerAttack = 100, playerHp = 500; },
       {100, 110, 110, 67},
       [] { return garbAttackBonus == -33 && playerHp == 550; }},
      {"once per fight",
       [] { wardrobe2State = 1, garbEffectApplied = 1; },
       {},
       [] { return enemyAttack == 100; }},
  };
  runCases(std::begin(garbs), std::end(garbs), applyGarbs);
}

// A Druid gets half of 100 attack against a bleeding enemy and 20 MP from two marks; the Mesmer
// roll of 10 fills MP to 200 and adds 6 barrier turns without using stacks.
TEST_F(PlayerTurnEffects, ClassAndDisciplinePerks) {
  const EffectCase cases[] = {
      {"Druid, bleeding enemy",
       [] { className = "Druid", enemyBleed = 1, playerAttack = 100; },
       {},
       [] { return classAttackBonus == 50; }},
      {"Druid feeds on marks",
       [] { className = "Druid", enemyMark = 2; },
       {},
       [] { return playerMp == 120; }},
      {"Mesmer",
       [] { disciplineName = "Mesmer", barrierStacks = 6, barrierTurns = 2; },
       {10},
       [] { return playerMp == 200 && barrierTurns == 8 && barrierStacks == 6; }},
      {"Wizard's barrier term",
       [] { className = "Wizard", barrierStacks = 2, playerAttack = 100; },
       {},
       [] { return classAttackBonus == 20; }},
      {"Wizard, frozen enemy",
       [] { className = "Wizard", enemyFreeze = 1; },
       {5},
       [] { return rageMeter == 1 && playerMp == 110; }},
      {"Paladin's shock",
       [] { className = "Paladin", barrierStacks = 1, turnNumber = 0; },
       {10},
       [] { return enemyShock == 1; }},
      {"Paladin heals on spent MP",
       [] { className = "Paladin", mpBeforeTurn = 130, playerHp = 500; },
       {},
       [] { return playerHp == 620 && mpBeforeTurn == 100; }},
      {"... not in the first two passes",
       [] { className = "Paladin", mpBeforeTurn = 130, playerHp = 500, turnNumber = 1; },
       {},
       [] { return playerHp == 500 && mpBeforeTurn == 100; }},
      {"Barbarian, bleeding enemy",
       [] { className = "Barbarian", enemyBleed = 2; },
       {},
       [] { return playerMp == 110; }},
      {"Berzerker",
       [] { disciplineName = "Berzerker", playerHp = 400, playerAttack = 100; },
       {},
       [] { return classAttackBonus == 20; }},
  };
  // The Paladin's spent MP is measured from mpBeforeTurn, 130 down to 100, giving 120 HP;
  // mpBeforeTurn is moved to the current MP even when turnNumber 1 blocks the heal.
  runCases(std::begin(cases), std::end(cases), applyClassPerks);
}

// A buff with two turns left applies its effect and counts down to one; at one, the attack buff's
// bonus is cleared; four counted attacks give 4 rage and 1 ult charge and reset the counter.
TEST_F(PlayerTurnEffects, BuffsTheGuardianAndTheProcs) {
  const EffectCase buffs[] = {
      {"+MP buff",
       [] { mpBuff = 2, playerMp = 0; },
       {},
       [] { return playerMp == 200 && mpBuff == 1; }},
      {"+ATK buff",
       [] { attackBuff = 2, damageRoll = 100; },
       {},
       [] { return attackBuffBonus == 10 && attackBuff == 1; }},
      {"+ATK buff ends",
       [] { attackBuff = 1, attackBuffBonus = 30; },
       {},
       [] { return attackBuffBonus == 0; }},
      {"four attacks",
       [] { attackCounter = 4; },
       {},
       [] { return attackCounter == 0 && rageMeter == 4 && ultMeter == 1; }},
  };
  runCases(std::begin(buffs), std::end(buffs), applyBuffsAndAttackCounter);

  const EffectCase guardian[] = {
      {"Trueshield",
       [] { guardianChoice = 1, playerHp = 10, playerBleed = 4, enemyGuarding = 1; },
       {},
       [] {
         return playerHp == 1000 && playerBleed == 0 && enemyMark == 1 && enemyGuarding == 0 &&
                guardianEnergy == 9.75;
       }},
      {"Dawnbringer", [] { guardianChoice = 2; }, {}, [] { return enemyBleed == 1; }},
      {"Redemption", [] { guardianChoice = 3; }, {}, [] { return rageMeter == 1; }},
      {"another mode",
       [] { guardianChoice = 0, playerHp = 100; },
       {},
       [] { return playerHp == 600; }},
      {"not owned",
       [] { guardianOwned = 0, playerHp = 100; },
       {},
       [] { return playerHp == 100 && guardianEnergy == 10; }},
  };
  // No dice are queued for these cases, so applyGuardianTurn must not draw any.
  for (const EffectCase& c : guardian) {
    freshExchange();
    guardianActive = 1;
    guardianOwned = 1;
    guardianEnergy = 10;
    c.setUp();
    applyGuardianTurn();
    EXPECT_TRUE(c.acted()) << c.what;
  }
  // Its energy: below 1 it leaves; at 10 the panel value is back at 7.
  freshExchange();
  guardianActive = 1;
  guardianEnergy = 0.75;
  applyHunterAndGuardianEnergy();
  EXPECT_EQ(guardianActive, 0);
  guardianEnergy = 10;
  guardianDuration = 2;
  applyHunterAndGuardianEnergy();
  EXPECT_EQ(guardianDuration, 7);
  disciplineName = "Hunter";
  enemyMark = 3;
  applyHunterAndGuardianEnergy();
  EXPECT_EQ(enemyHp, 900);
  guardianEnergy = 0;

  // The passive tree: int(points / 6) chances in 100, all against one d100.
  const EffectCase procs[] = {
      {"none at 0 points", [] { playerHp = 100; }, {1}, [] { return playerHp == 100; }},
      {"max HP line",
       [] { passiveMaxHpPoints = 60, playerHp = 100; },
       {10},
       [] { return playerHp == 350; }},
      {"attack line", [] { passiveAttackPoints = 60; }, {11}, [] { return enemyBleed == 0; }},
      {"MP line",
       [] { passiveMaxMpPoints = 600, playerMp = 0; },
       {100},
       [] { return playerMp == 200; }},
      {"armour line",
       [] { passiveArmorPoints = 6; },
       {1},
       [] { return avoidNextAttack == 1 && blockNextAttack == 1; }},
  };
  // int(points / 6) chances: 60 points give 10, so a roll of 10 hits and an 11 misses; 600 give
  // 100, so a roll of 100 hits; 6 give 1, so only a roll of 1 hits.
  runCases(std::begin(procs), std::end(procs), applyPassiveTreeProcs);

  const EffectCase block[] = {
      {"Paladin blocks on a 3",
       [] { className = "Paladin"; },
       {3},
       [] { return blockNextAttack == 1; }},
      {"... not on a 4", [] { className = "Paladin"; }, {4}, [] { return blockNextAttack == 0; }},
  };
  // The Paladin's block succeeds on a roll of 3 and fails on a roll of 4.
  runCases(std::begin(block), std::end(block), rollPaladinBlock);
}

}  // namespace
