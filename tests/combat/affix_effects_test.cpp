/*
 * Checks how enemy affix tags change the battle state in each group of effects, plus the affix
 * levels and the title moves. Most cases start from `freshExchange`, put one tag in the first slot
 * through `affix`, run a set-up lambda, script the dice faces, call one group function and then
 * check a predicate. Judging by the expectations, that baseline gives the player 1000 HP and 1000
 * maximum HP, and gives the enemy 1000 HP and an attack of 100. Tags are written with a trailing
 * space, just as the slots hold them.
 */
#include "combat/affix_effects.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "combat/player_battle_state.h"
#include "combat_fixture.h"
#include "state/rules.h"

namespace {

class AffixEffects : public CombatTest {
 protected:
  // Writes only the first slot; the other two stay as `freshExchange` left them.
  void affix(const char* tag) { enemyAffix1 = tag; }
};

// One tag in a slot, the state a test sets up, the faces of its draws and what it checks.
struct AffixCase {
  const char* tag;
  std::function<void()> setUp;
  std::initializer_list<int> faces;
  std::function<bool()> acted;
};

// CAUSTIC halves maximum HP only on turn 0. DANGEROUS wounds only at distance 0, and MASOCHIST
// adds 1 to the attack only after the player has dealt damage. RANGED exposes the player at
// distance 3 but leaves an expose count that is already set, such as 9, unchanged, and does
// nothing at distance 2.
TEST_F(AffixEffects, GroupAActsOnItsConditions) {
  const AffixCase cases[] = {
      {"<CAUSTIC> ", [] { turnNumber = 0; }, {}, [] { return playerMaxHp == 500; }},
      {"<CAUSTIC> ", [] {}, {}, [] { return playerMaxHp == 1000; }},  // the set-up pass only
      {"<DANGEROUS> ", [] { distance = 0; }, {}, [] { return playerWounded == 1; }},
      {"<DANGEROUS> ", [] { distance = 1; }, {}, [] { return playerWounded == 0; }},
      {"<MASOCHIST> ", [] { lastPlayerDamage = 5; }, {}, [] { return enemyAttack == 101; }},
      {"<MASOCHIST> ", [] {}, {}, [] { return enemyAttack == 100; }},
      // The attack total of 200 rolls 190..220; 5% of 200 joins the attack.
      {"<MIRRORING> ", [] { playerAttack = 200; }, {200}, [] { return enemyAttack == 110; }},
      {"<RANGED> ", [] { distance = 3; }, {}, [] { return playerExpose == 1; }},
      {"<RANGED> ", [] { distance = 3, playerExpose = 9; }, {}, [] { return playerExpose == 9; }},
      {"<RANGED> ", [] { distance = 2; }, {}, [] { return playerExpose == 0; }},
  };
  // `freshExchange` before each case keeps one case's state out of the next.
  for (const AffixCase& c : cases) {
    freshExchange();
    affix(c.tag);
    c.setUp();
    dice(c.faces);
    applyAffixesGroupA();
    EXPECT_TRUE(c.acted()) << c.tag;
  }
}

// The halved maximum survives a later `recomputeMaxHp` and returns to 1200 only when the battle
// state is reset.
TEST_F(AffixEffects, CausticHalvesTheMaximumForTheFightOnly) {
  vitality = 100;
  healthPerVitality = 10;
  bonusMaxHp = 0;
  recomputeMaxHp();  // 1000 x 1.2
  ASSERT_EQ(playerMaxHp, 1200);
  turnNumber = 0;
  affix("<CAUSTIC> ");
  applyAffixesGroupA();
  EXPECT_EQ(playerMaxHp, 600);
  recomputeMaxHp();  // a heal's recomputation keeps it halved
  EXPECT_EQ(playerMaxHp, 600);
  resetBattleState();
  EXPECT_EQ(playerMaxHp, 1200);
}

// FAST and FAST+ slow on a face of 2 and not on 3. OBSTINATE heals 5% of 500 = 25 only while the
// enemy guards, and IRONCLAD heals half of the player's last 100 damage. CURSING spares the
// Sestarne race, and NOXIOUS poisons at distance 2 but not at 3. PUNISHER wounds at 499 HP but not
// at 500, and VENGEFUL leaves a player at 100 HP on 1 rather than lower.
TEST_F(AffixEffects, GroupBActsEveryPass) {
  const AffixCase cases[] = {
      {"<IMMUNE> ", [] {}, {}, [] { return autoCombatAffixFlag == 1; }},
      {"<FAST> ", [] {}, {2}, [] { return playerSlowed == 1; }},
      {"<FAST+> ", [] {}, {2}, [] { return playerSlowed == 1; }},
      {"<FAST> ", [] {}, {3}, [] { return playerSlowed == 0; }},
      {"<OBSTINATE> ", [] { enemyHp = 500, enemyGuarding = 1; }, {}, [] { return enemyHp == 525; }},
      {"<OBSTINATE> ", [] { enemyHp = 500; }, {}, [] { return enemyHp == 500; }},
      {"<WRANGLER> ", [] {}, {2}, [] { return playerSnared == 1; }},
      {"<CURSING> ", [] {}, {2}, [] { return playerCursed == 1; }},
      {"<CURSING> ", [] { raceName = "Sestarne"; }, {2}, [] { return playerCursed == 0; }},
      {"<NOXIOUS> ", [] { distance = 2; }, {2}, [] { return playerPoison == 1; }},
      {"<NOXIOUS> ", [] { distance = 3; }, {}, [] { return playerPoison == 0; }},
      {"<PUNISHER> ", [] { playerHp = 499; }, {}, [] { return playerWounded == 1; }},
      {"<PUNISHER> ", [] { playerHp = 500; }, {}, [] { return playerWounded == 0; }},
      {"<IMPOSING> ", [] { turnNumber = 4; }, {}, [] { return healCount == 2; }},
      {"<IMPOSING> ", [] { turnNumber = 3; }, {}, [] { return healCount == 1; }},
      {"<IRONCLAD> ",
       [] { enemyHp = 500, lastPlayerDamage = 100; },
       {},
       [] { return enemyHp == 550; }},
      {"<RESISTANT> ",
       [] { enemyBleed = enemyConfuse = enemyFreeze = enemyShock = enemyStun = enemyMark = 3; },
       {},
       [] {
         return enemyBleed + enemyConfuse + enemyFreeze + enemyShock + enemyStun + enemyMark == 0;
       }},
      {"<NIMBLE> ", [] {}, {}, [] { return finisherMissFlag == 1; }},
      {"<VENGEFUL> ", [] { enemyHp = 1; }, {}, [] { return enemyHp == 0 && playerHp == 750; }},
      {"<VENGEFUL> ", [] { enemyHp = 0, playerHp = 100; }, {}, [] { return playerHp == 1; }},
  };
  // Same loop as group A, running group B.
  for (const AffixCase& c : cases) {
    freshExchange();
    affix(c.tag);
    c.setUp();
    dice(c.faces);
    applyAffixesGroupB();
    EXPECT_TRUE(c.acted()) << c.tag;
  }
}

TEST_F(AffixEffects, PeriodicTagsPulseOnMultiplesOfTheirPeriod) {
  // The set-up pass is always a pulse; the pass after each pulse rolls the next period anew
  // (3 + d2), and the next pulse is the first multiple of it.
  affix("<CHAMPION> ");
  affixTurnPeriod = 0;
  // Faces reach the period roll only on passes where the period is 0. The pulse at turn 0 uses 3 +
  // 1 = 4, turn 1 rolls 3 + 2 = 5 for the pulse at 5, and turn 6 rolls 3 + 1 = 4, whose first
  // multiple from 6 onward is 8.
  const int periodFaces[] = {1, 2, 1};  // 4 (spent on the pulse at 0), then 5, then 4
  std::size_t rolled = 0;
  std::vector<int> pulses;
  for (turnNumber = 0; turnNumber <= 8; ++turnNumber) {
    if (affixTurnPeriod == 0) dice({periodFaces[rolled++]});
    const double before = enemyEnraged;
    applyAffixesGroupB();
    if (enemyEnraged > before) pulses.push_back(turnNumber);
  }
  EXPECT_EQ(rolled, 3u);
  EXPECT_EQ(pulses, (std::vector<int>{0, 5, 8}));

  struct Case {
    const char* tag;
    std::function<void()> setUp;
    std::function<bool()> acted;
  };
  // On a pulse: GIGANTIC hits for 250 unless the enemy is frozen. UNSTABLE gives both sides 7
  // bleed, but not when the enemy is at 0.5 HP. SMITER empties the ult meter, rage and MP,
  // SILENCER removes barrier stacks and mantra turns, and CHAMPION enrages by 6.
  const Case cases[] = {
      {"<GIGANTIC> ", [] {}, [] { return playerHp == 750; }},
      {"<GIGANTIC> ", [] { enemyFreeze = 1; }, [] { return playerHp == 1000; }},
      {"<UNSTABLE> ", [] {}, [] { return enemyBleed == 7 && playerBleed == 7; }},
      {"<UNSTABLE> ", [] { enemyHp = 0.5; }, [] { return enemyBleed == 0; }},
      {"<SMITER> ", [] { ultMeter = 2, rageMeter = 20; },
       [] { return ultMeter + rageMeter + playerMp == 0; }},
      {"<SILENCER> ", [] { barrierStacks = 3, mantraTurns = 4; },
       [] { return barrierStacks + mantraTurns == 0; }},
      {"<CHAMPION> ", [] {}, [] { return enemyEnraged == 6; }},
  };
  for (const Case& c : cases) {
    freshExchange();
    affix(c.tag);
    c.setUp();
    turnNumber = 10;
    // 10 is a multiple of 5, so this pass pulses, after which the period is expected back at 0 so
    // the next pass rolls a new one.
    affixTurnPeriod = 5;  // a pulse
    applyAffixesGroupB();
    EXPECT_TRUE(c.acted()) << c.tag;
    EXPECT_EQ(affixTurnPeriod, 0) << c.tag;
  }
  // CHAMPION+ enrages on its pulse and on a 3 of its own d6 every pass.
  freshExchange();
  affix("<CHAMPION+> ");
  // Turn 10 adds 6 for the pulse and 6 for the face of 3, making 12; turn 11 is no multiple of 5,
  // so only the face of 3 adds 6, making 18.
  turnNumber = 10;
  affixTurnPeriod = 5;
  dice({3});
  applyAffixesGroupB();
  EXPECT_EQ(enemyEnraged, 12);
  turnNumber = 11;
  affixTurnPeriod = 5;
  dice({3});
  applyAffixesGroupB();
  EXPECT_EQ(enemyEnraged, 18);
}

TEST_F(AffixEffects, GroupsCAndDAndTheLevels) {
  // Group C reads all three slots: the two insidious tags together leave level 2, and IMMUNE in
  // the third slot sets the immunity.
  enemyAffix1 = "<INSIDIOUS> ";
  enemyAffix2 = "<INSIDIOUS+> ";
  enemyAffix3 = "<IMMUNE> ";
  applyAffixesGroupC();
  EXPECT_EQ(insidiousLevel, 2);
  EXPECT_EQ(enemyImmune, 1);

  // The enemy's last hit, dealt once more.
  struct Case {
    const char* tag;
    double hp, bleed;
    double hpAfter, enemyHpAfter;
  };
  // The previous hit of 120 is dealt again: DEMONIC does so and also costs the enemy 50 HP.
  // PUNISHING does so only below 500 HP, and OPPORTUNE only while the player bleeds.
  const Case cases[] = {
      {"<DEMONIC> ", 1000, 0, 880, 950},     {"<PUNISHING> ", 499, 0, 379, 1000},
      {"<PUNISHING> ", 500, 0, 500, 1000},   {"<OPPORTUNE> ", 1000, 1, 880, 1000},
      {"<OPPORTUNE> ", 1000, 0, 1000, 1000},
  };
  for (const Case& c : cases) {
    freshExchange();
    affix(c.tag);
    playerHp = c.hp;
    playerBleed = c.bleed;
    previousEnemyHitDamage = 120;
    applyAffixesGroupD();
    EXPECT_EQ(playerHp, c.hpAfter) << c.tag;
    EXPECT_EQ(enemyHp, c.enemyHpAfter) << c.tag;
  }

  // The levels, with the prepared hit of 100 and half of it mitigated.
  struct Level {
    double* level;
    double value;
    double hpAfter, mpAfter, enemyHpAfter, enemyMpAfter, attackAfter;
  };
  // Per level, insidious adds 1 attack, champion costs 10 HP, and vampiric moves 6 HP from the
  // player to the enemy. Sapper moves 10 MP but stops at the enemy's maximum of 40.
  const Level levels[] = {
      {&insidiousLevel, 1, 1000, 100, 500, 30, 101}, {&insidiousLevel, 2, 1000, 100, 500, 30, 102},
      {&championLevel, 1, 990, 100, 500, 30, 100},   {&championLevel, 2, 980, 100, 500, 30, 100},
      {&sapperLevel, 1, 1000, 90, 500, 40, 100},  // 5% of the player's 200 MP
      {&sapperLevel, 2, 1000, 80, 500, 40, 100},  // the enemy's MP stops at its 40
      {&moltenLevel, 1, 988, 100, 500, 30, 100},     {&moltenLevel, 2, 975, 100, 500, 30, 100},
      {&vampiricLevel, 1, 994, 100, 506, 30, 100},   {&vampiricLevel, 2, 988, 100, 512, 30, 100},
  };
  for (const Level& l : levels) {
    freshExchange();
    *l.level = l.value;
    enemyHp = 500;
    enemyMaxMp = 40;
    damageMitigation = 0.5;
    applyAffixLevels();
    const std::string what = std::to_string(l.value);
    EXPECT_EQ(playerHp, l.hpAfter) << what;
    EXPECT_EQ(playerMp, l.mpAfter) << what;
    EXPECT_EQ(enemyHp, l.enemyHpAfter) << what;
    EXPECT_EQ(enemyMp, l.enemyMpAfter) << what;
    EXPECT_EQ(enemyAttack, l.attackAfter) << what;
    *l.level = 0;
  }
}

TEST_F(AffixEffects, TitleMovesGetReadyOnTheirRolls) {
  // Nothing in the first two passes.
  doomcasterEnemy = 1;
  doomingState = 0.5;
  turnNumber = 1;
  applyTitleMoves();
  EXPECT_EQ(doomingState, 0.5);

  struct Case {
    double* title;
    double* state;
    int turn;
    double before;
    int sides;  // d3 early in the fight, larger later
    int face;
    double after;
  };
  // States go from 0 to 0.5 when a move is announced and reach 1 when it is active. Threshing
  // passes through 0.75 on the way, and the third doomcaster row shows an announced move being
  // announced again on a 3.
  const Case cases[] = {
      {&doomcasterEnemy, &doomingState, 2, 0, 3, 3, 0.5},    // announced
      {&doomcasterEnemy, &doomingState, 3, 0.5, 3, 1, 1},    // ... then active
      {&doomcasterEnemy, &doomingState, 5, 0.5, 7, 3, 0.5},  // a 3 announces it again
      {&manathreshEnemy, &threshingState, 2, 0, 3, 3, 0.5},
      {&manathreshEnemy, &threshingState, 3, 0.5, 3, 3, 0.75},
      {&manathreshEnemy, &threshingState, 5, 0.75, 6, 1, 1},
      {&thornguardEnemy, &thornedArmorState, 4, 0, 3, 3, 0.5},
      {&thornguardEnemy, &thornedArmorState, 5, 0.5, 7, 2, 1},
  };
  for (const Case& c : cases) {
    freshExchange();
    *c.title = 1;
    *c.state = c.before;
    turnNumber = c.turn;
    dice({c.face});
    applyTitleMoves();
    // Each row sets its own title to 1 and clears it after the check, so only that title's move is
    // rolled.
    EXPECT_EQ(*c.state, c.after) << c.turn << " " << c.before;
    *c.title = 0;
  }
}

}  // namespace
