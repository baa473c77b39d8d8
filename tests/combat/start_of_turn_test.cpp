/*
 * Exercises the combat steps that run at the start of a turn: the after-attack step (block A), the
 * plain and critical turn effects, the whole start-of-turn sequence and the every-turn effects.
 * Each test sets the shared CombatTest globals, scripts die faces with dice(), calls one step and
 * checks the globals it changed. The step draws the faces in order, and several tests expect the
 * script to be empty afterwards. So the face list for a step has to match its exact number and
 * order of draws.
 */
#include <gtest/gtest.h>

#include <functional>

#include "combat/enemy_turn_steps.h"
#include "combat/exchange_rules.h"
#include "combat_fixture.h"

namespace {

using AttackAftermath = CombatTest;
using PlainAndCriticalTurns = CombatTest;
using EveryTurnEffects = CombatTest;

// Block A's own dice after an attack: no mastery proc, then the prefix and discipline rolls.
constexpr int kNoMastery = 1;

// Four or more repositions in a row set an ambush and pull the distance in: 5 becomes 2, and 1
// stays 1. Three moves change neither.
TEST_F(AttackAftermath, FourMovesInARowSetUpAnAmbush) {
  struct Case {
    double moves;
    double startDistance;
    double ambush;
    double endDistance;
  };
  const Case cases[] = {{4, 5, 1, 2}, {6, 1, 1, 1}, {3, 5, 0, 5}};
  for (const Case& c : cases) {
    repositionsInARow = c.moves;
    distance = c.startDistance;
    ambushCount = 0;
    attackedThisTurn = 1;
    // The faces are a mastery d10 of 1, a prefix d20 of 10 and a discipline d100 of 1, so no proc
    // fires.
    dice({kNoMastery, 10, 1});
    applyAttackAftermath();
    EXPECT_EQ(ambushCount, c.ambush) << c.moves;
    EXPECT_EQ(distance, c.endDistance) << c.moves;
    // Both counters are zeroed in every row, including the three-move row that sets no ambush.
    EXPECT_EQ(repositionsInARow, 0) << c.moves;
    EXPECT_EQ(attackedThisTurn, 0) << c.moves;
  }
}

TEST_F(AttackAftermath, LifeOnHitByClassCappedAtMaximum) {
  struct Case {
    const char* cls;
    double str;
    double hpBefore;
    double hpAfter;
  };
  const Case cases[] = {{"Barbarian", 100, 990, 1000},
                        {"Barbarian", 10, 500, 507.5},
                        {"Paladin", 10, 500, 505},
                        {"None", 0, 500, 500}};
  for (const Case& c : cases) {
    className = c.cls;
    strength = c.str;
    playerHp = c.hpBefore;
    dice({kNoMastery, 10, 1});
    applyAttackAftermath();
    EXPECT_DOUBLE_EQ(playerHp, c.hpAfter) << c.cls << " " << c.str;
  }
}

// With thornTrigger at 1, the player drops to 900 HP, takes BLEED 7, and the divination meter goes
// from 5 to 6. At 0.5, neither HP nor the meter moves.
TEST_F(AttackAftermath, ThornedArmourAndTheDivinationMeter) {
  thornTrigger = 1;
  divinationMeter = 5;
  dice({kNoMastery, 10, 1});
  applyAttackAftermath();
  EXPECT_EQ(playerHp, 900);
  EXPECT_EQ(playerBleed, 7);
  EXPECT_EQ(divinationMeter, 6);

  thornTrigger = 0.5;
  divinationMeter = 4;
  dice({kNoMastery, 10, 1});
  applyAttackAftermath();
  EXPECT_EQ(playerHp, 900);
  EXPECT_EQ(divinationMeter, 4);
}

// Energized stops guardian energy at 10 instead of 10.5.
TEST_F(AttackAftermath, PrefixesOfEveryAttack) {
  weaponPrefix = "Energized";
  guardianEnergy = 9.5;
  dice({kNoMastery, 10, 1});
  applyAttackAftermath();
  EXPECT_EQ(guardianEnergy, 10);

  weaponPrefix = "Leeching";
  playerHp = 500;
  // Leeching heals 2% of the full attack: 200 + 50 + 40 + 10 = 300, so 6 HP.
  playerAttack = 200;
  weaponDamage = 50;
  battleAttackBonus = 40;
  attackRandomPart = 10;
  dice({kNoMastery, 10, 1});
  applyAttackAftermath();
  EXPECT_DOUBLE_EQ(playerHp, 506);

  weaponPrefix = "Sapping";
  // Sapping raises MP from 195 and stops at 200.
  playerMp = 195;
  dice({kNoMastery, 10, 1});
  applyAttackAftermath();
  EXPECT_EQ(playerMp, 200);
}

// The Burning, Freezing and Shocking prefixes fire only on a d20 of exactly 19; 18 and 20 both
// miss. The roll is kept in prefixProcRoll.
TEST_F(AttackAftermath, ProcPrefixesNeedANineteen) {
  struct Case {
    const char* prefix;
    int d20;
    double burn;
    double freeze;
    double shock;
  };
  const Case cases[] = {{"Burning", 19, 3, 0, 0},
                        {"Burning", 18, 0, 0, 0},
                        {"Freezing", 19, 0, 2, 0},
                        {"Shocking", 19, 0, 0, 1},
                        {"Shocking", 20, 0, 0, 0}};
  for (const Case& c : cases) {
    weaponPrefix = c.prefix;
    enemyBurn = enemyFreeze = enemyShock = 0;
    dice({kNoMastery, c.d20, 1});
    applyAttackAftermath();
    EXPECT_EQ(prefixProcRoll, c.d20);
    EXPECT_EQ(enemyBurn, c.burn) << c.prefix << c.d20;
    EXPECT_EQ(enemyFreeze, c.freeze) << c.prefix << c.d20;
    EXPECT_EQ(enemyShock, c.shock) << c.prefix << c.d20;
  }
}

// On a mastery d10 of 5, the blade and magic families deal twice the level (39 gives 78, 10 gives
// 20) and the blunt family deals five times the level (20 gives 100, 40 gives 200). With
// damageRoll at 300, heavy mastery 40 deals 90. The extra effects (BLEED, CONFUSE,
// avoid-and-unblock) appear only at level 40. An unknown weapon type deals nothing.
TEST_F(AttackAftermath, MasteryProcOnAFiveByWeaponFamily) {
  struct Case {
    const char* weapon;
    double* mastery;
    double level;
    double hpAfter;
    std::function<bool()> extra;
  };
  // Set once, so damageRoll stays at 300 for every row.
  damageRoll = 300;
  const Case cases[] = {
      {"Dagger", &bladeMastery, 39, 922, [] { return enemyBleed == 0; }},
      {"Sword", &bladeMastery, 40, 920, [] { return enemyBleed == 7; }},
      {"Staff", &magicMastery, 40, 920, [] { return enemyConfuse == 2; }},
      {"Wand", &magicMastery, 10, 980, [] { return enemyConfuse == 0; }},
      {"Mace", &bluntMastery, 20, 900, [] { return avoidNextAttack == 0; }},
      {"Maul", &bluntMastery, 40, 800, [] { return avoidNextAttack == 1 && blockNextAttack == 0; }},
      {"Axe", &heavyMastery, 40, 910, [] { return true; }},
      {"Polearm", &heavyMastery, 0, 1000, [] { return true; }},
      {"N/A", &heavyMastery, 40, 1000, [] { return true; }},
  };
  for (const Case& c : cases) {
    weaponType = c.weapon;
    // All five masteries are zeroed, so only the row's own family has a level.
    bladeMastery = magicMastery = bluntMastery = heavyMastery = rangeMastery = 0;
    *c.mastery = c.level;
    enemyHp = 1000;
    enemyBleed = enemyConfuse = avoidNextAttack = 0;
    // Block starts at 1 so the Maul row can show that it gets cleared.
    blockNextAttack = 1;
    dice({5, 10, 1});
    applyAttackAftermath();
    EXPECT_DOUBLE_EQ(enemyHp, c.hpAfter) << c.weapon << " " << c.level;
    EXPECT_TRUE(c.extra()) << c.weapon << " " << c.level;
  }
}

// Faces of 4 and 6 deal no mastery damage over two calls, so the proc needs a 5 exactly.
TEST_F(AttackAftermath, MasteryProcNeedsExactlyAFive) {
  weaponType = "Sword";
  bladeMastery = 40;
  for (int face : {4, 6}) {
    dice({face, 10, 1});
    applyAttackAftermath();
  }
  EXPECT_EQ(enemyHp, 1000);
  EXPECT_EQ(rollSides, 10);
}

// 41 minus the 40 dealt at level 20 leaves 1 HP, and the step turns that 1 into 0.
TEST_F(AttackAftermath, MasteryDamageLeavesNoEnemyOnOneHp) {
  weaponType = "Sword";
  bladeMastery = 20;
  enemyHp = 41;
  dice({5, 10, 1});
  applyAttackAftermath();
  EXPECT_EQ(enemyHp, 0);
}

TEST_F(AttackAftermath, FullBowMasteryOfADruidHunterMarksTwiceOverAndBleeds) {
  weaponType = "Bow";
  rangeMastery = 40;
  className = "Druid";
  disciplineName = "Hunter";
  dice({5, 10, 1});
  applyAttackAftermath();
  // 1000 - 80 = 920; a mark takes 1 % (910); the Druid gives it back and marks again (900).
  EXPECT_EQ(enemyMark, 1);
  EXPECT_EQ(enemyHp, 900);
  EXPECT_EQ(enemyBleed, 7);
}

// A fourth face is a class die drawn after the three standard rolls. The discipline d100
// thresholds checked here are: Hunter at 80, Frostborn at 95, Mesmer at 80, Marauder at 90, Rogue
// at 90, Shaman at 90, and Berzerker from 99 up to but not including 100. The Brawler reads the
// prefix d20 instead, and needs 2 or less.
TEST_F(AttackAftermath, ClassAndDisciplineProcs) {
  struct Case {
    const char* name;
    const char* cls;
    const char* discipline;
    std::initializer_list<int> faces;  // mastery d10, prefix d20, discipline d100, fresh dice
    std::function<void()> setup;
    std::function<bool()> holds;
  };
  const Case cases[] = {
      {"assassin at full rage, d20 of 17",
       "Assassin",
       "None",
       {1, 10, 1, 17},
       [] { rageMeter = 30; },
       [] { return enemyBleed == 7; }},
      {"assassin below full rage: no die",
       "Assassin",
       "None",
       {1, 10, 1},
       [] { rageMeter = 29; },
       [] { return enemyBleed == 0; }},
      {"ranger hunter, d20 of 20",
       "Ranger",
       "Hunter",
       {1, 10, 1, 20},
       [] {},
       [] { return enemyMark == 1 && enemyBleed == 7; }},
      {"ranger, d20 of 19", "Ranger", "None", {1, 10, 1, 19}, [] {}, [] { return enemyMark == 0; }},
      {"hunter at 80",
       "None",
       "Hunter",
       {1, 10, 80},
       [] {},
       [] { return enemyMark == 1 && enemyBleed == 7 && enemyHp == 990; }},
      {"hunter at 79", "None", "Hunter", {1, 10, 79}, [] {}, [] { return enemyMark == 0; }},
      {"ritualist swaps the bleed",
       "None",
       "Ritualist",
       {1, 10, 75},
       [] {
         // The player's 14 replaces the enemy's 30 and the player's own BLEED drops to 0. Without
         // a player BLEED, the enemy keeps its 30.
         playerBleed = 14;
         enemyBleed = 30;
       },
       [] { return enemyBleed == 14 && playerBleed == 0; }},
      {"ritualist without own bleed",
       "None",
       "Ritualist",
       {1, 10, 100},
       [] { enemyBleed = 30; },
       [] { return enemyBleed == 30; }},
      {"shaman at 90 shocks",
       "None",
       "Shaman",
       {1, 10, 90},
       [] { chargeArmed = 1; },
       [] { return enemyShock == 1 && chargeArmed == 0; }},
      {"frostborn at 95", "None", "Frostborn", {1, 10, 95}, [] {}, [] { return enemyFreeze == 2; }},
      {"frostborn at 94", "None", "Frostborn", {1, 10, 94}, [] {}, [] { return enemyFreeze == 0; }},
      {"mesmer at 80", "None", "Mesmer", {1, 10, 80}, [] {}, [] { return enemyConfuse == 2; }},
      {"marauder at 90",
       "None",
       "Marauder",
       {1, 10, 90},
       [] { playerHp = 500; },
       [] { return avoidNextAttack == 1 && blockNextAttack == 1 && playerHp == 550; }},
      {"berzerker at 99", "None", "Berzerker", {1, 10, 99}, [] {}, [] { return enemyHp == 800; }},
      {"berzerker at 100",
       "None",
       "Berzerker",
       {1, 10, 100},
       [] {},
       [] { return enemyHp == 1000; }},
      {"brawler on a d20 of 2",
       "None",
       "Brawler",
       {1, 2, 1},
       [] {},
       [] { return enemyConfuse == 2; }},
      {"brawler on a d20 of 3",
       "None",
       "Brawler",
       {1, 3, 1},
       [] {},
       [] { return enemyConfuse == 0; }},
      {"rogue at 90", "None", "Rogue", {1, 10, 90}, [] {}, [] { return enemyShock == 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    className = c.cls;
    disciplineName = c.discipline;
    enemyHp = 1000;
    playerHp = 1000;
    enemyMark = enemyBleed = enemyConfuse = enemyFreeze = enemyShock = playerBleed = 0;
    // Every flag is zeroed before setup runs, so each row's setup only needs to set what it tests.
    avoidNextAttack = blockNextAttack = chargeArmed = rageMeter = 0;
    c.setup();
    dice(c.faces);
    applyAttackAftermath();
    EXPECT_TRUE(c.holds());
    // An empty script proves the step drew exactly the listed faces. For example, an assassin
    // below 30 rage must not draw the d20.
    EXPECT_TRUE(combatDrawScript.faces.empty());
  }
}

// An Assassin's d10 of 1 on a plain turn sets BURN 3, while a 2 sets nothing. The same turn gives
// 5 HP (500 to 505) and resets the ranger streak.
TEST_F(PlainAndCriticalTurns, PlainTurnEffects) {
  className = "Assassin";
  equippedAugment = 5;
  playerHp = 500;
  rangerCritStreak = 6;
  dice({1});
  applyPlainTurnEffects();
  EXPECT_EQ(enemyBurn, 3);
  EXPECT_EQ(playerHp, 505);
  EXPECT_EQ(rangerCritStreak, 0);

  enemyBurn = 0;
  dice({2});
  applyPlainTurnEffects();
  EXPECT_EQ(enemyBurn, 0);
}

// The rows that script no faces are decided without a new draw. The Marksman, Duelist, Ravager,
// Thief and Sorcerer rows read the stored disciplineProcRoll. The Sorcerer gains 20 MP at 50 or
// more and nothing at 49.
TEST_F(PlainAndCriticalTurns, CriticalEffects) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    std::initializer_list<int> faces;
    std::function<bool()> holds;
  };
  const Case cases[] = {
      {"serrated d10 of 1", [] { weaponPrefix = "Serrated"; }, {1}, [] { return enemyBleed == 7; }},
      {"serrated d10 of 2", [] { weaponPrefix = "Serrated"; }, {2}, [] { return enemyBleed == 0; }},
      {"furious",
       [] {
         weaponPrefix = "Furious";
         rageMeter = 28;
       },
       {},
       [] { return rageMeter == 30; }},
      {"paladin cleanse",
       [] {
         className = "Paladin";
         playerBleed = playerWounded = playerCursed = playerSlowed = 1;
         playerPoison = 4;
         playerExpose = 9;
       },
       {1},
       [] {
         return playerBleed + playerWounded + playerCursed + playerPoison + playerSlowed +
                    playerExpose ==
                0;
       }},
      {"fiery cross at full rage",
       [] {
         equippedAugment = 2;
         rageMeter = 30;
       },
       {},
       [] { return enemyBleed == 2; }},
      {"fiery cross below full rage",
       [] {
         equippedAugment = 2;
         rageMeter = 29;
       },
       {},
       [] { return enemyBleed == 0; }},
      {"marksman rage and proc",
       [] {
         disciplineName = "Marksman";
         // The proc roll is stored directly because the critical step reads it rather than rolling
         // again.
         disciplineProcRoll = 80;
       },
       {},
       [] { return rageMeter == 5 && enemyBleed == 7; }},
      {"duelist at 90",
       [] {
         disciplineName = "Duelist";
         disciplineProcRoll = 90;
       },
       {},
       [] { return rageMeter == 30; }},
      {"ravager at 90",
       [] {
         disciplineName = "Ravager";
         disciplineProcRoll = 90;
       },
       {},
       [] { return enemyBleed == 7; }},
      {"thief at 90",
       [] {
         disciplineName = "Thief";
         disciplineProcRoll = 90;
         blockNextAttack = 1;
       },
       {},
       [] { return avoidNextAttack == 1 && blockNextAttack == 0; }},
      {"sorcerer at 50",
       [] {
         disciplineName = "Sorcerer";
         disciplineProcRoll = 50;
       },
       {},
       [] { return playerMp == 120; }},
      {"sorcerer at 49",
       [] {
         disciplineName = "Sorcerer";
         disciplineProcRoll = 49;
       },
       {},
       [] { return playerMp == 100; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Class and discipline go back to "None" and the prefix to "Normal" before each row's setup.
    className = disciplineName = "None";
    weaponPrefix = "Normal";
    equippedAugment = rageMeter = enemyBleed = disciplineProcRoll = 0;
    avoidNextAttack = blockNextAttack = 0;
    playerMp = 100;
    c.setup();
    // criticalHit is set after setup, and every row expects the step to clear it.
    criticalHit = 1;
    dice(c.faces);
    applyCriticalEffects();
    EXPECT_TRUE(c.holds());
    EXPECT_EQ(criticalHit, 0);
  }
}

// Each Ranger critical adds 1 to the streak, up to 10, and sets assassinAvoidBonus to 10 times the
// streak. It also adds 30 MP, so twelve criticals would reach 360 but stop at 200.
TEST_F(PlainAndCriticalTurns, RangerStreakOfCriticalsGrowsToTenAndEndsWithoutOne) {
  className = "Ranger";
  playerAttack = 100;
  playerMp = 0;
  for (int turn = 1; turn <= 12; ++turn) {
    criticalHit = 1;
    dice({1});
    applyCriticalEffects();
    EXPECT_EQ(rangerCritStreak, std::min(turn, 10));
    EXPECT_EQ(assassinAvoidBonus, 10 * std::min(turn, 10));
  }
  EXPECT_EQ(playerMp, 200) << "30 MP per critical, clamped";

  // A plain turn ends the streak but leaves the avoid bonus at its last value, 100.
  dice({});
  applyPlainTurnEffects();
  EXPECT_EQ(rangerCritStreak, 0);
  EXPECT_EQ(assassinAvoidBonus, 100) << "the bonus keeps its last value";
}

// A Ranger critical marks the enemy and applies BLEED 7 on a die of 5 or 6, but not on 7.
TEST_F(PlainAndCriticalTurns, RangerCriticalMarksOnFiveOrSix) {
  className = "Ranger";
  disciplineName = "Hunter";
  for (int face : {5, 6, 7}) {
    enemyMark = enemyBleed = 0;
    criticalHit = 1;
    dice({face});
    applyCriticalEffects();
    EXPECT_EQ(enemyMark, face < 7 ? 1 : 0) << face;
    EXPECT_EQ(enemyBleed, face < 7 ? 7 : 0) << face;
  }
}

TEST_F(PlainAndCriticalTurns, CriticalBeforeAHealStillRunsItsBlock) {
  // No attack this turn: block A is skipped, block C (or B) and D run.
  className = "Paladin";
  playerPoison = 3;
  criticalHit = 1;
  // The class die comes first, then the every-turn draws. A d100 of 50 keeps any avoid, and a
  // charge d10 of 10 arms nothing.
  dice({1, 50, 10});  // Paladin d10, the avoid-cancel roll, the charge d10
  applyStartOfTurnEffects();
  EXPECT_EQ(playerPoison, 0);
  EXPECT_EQ(criticalHit, 0);

  // A non-critical Assassin takes the plain path instead, and its d10 of 1 sets BURN 3.
  className = "Assassin";
  criticalHit = 0;
  dice({1, 50, 10});  // Assassin d10, the avoid-cancel roll, the charge d10
  applyStartOfTurnEffects();
  EXPECT_EQ(enemyBurn, 3);
}

// A guarding enemy recovers attack + bonus + weapon: 500 + 100 + 10 + 20 = 630. From 950 it stops
// at 1000, and at 1 HP it gains nothing.
TEST_F(EveryTurnEffects, GuardingEnemyRecoversUpToItsMaximum) {
  enemyGuarding = 1;
  enemyHp = 500;
  playerAttack = 100;
  bonusAttack = 10;
  weaponDamage = 20;
  dice({50});  // guarding: no charge wind-up is drawn
  applyEveryTurnEffects();
  EXPECT_EQ(enemyHp, 630);

  enemyHp = 950;
  dice({50});
  applyEveryTurnEffects();
  EXPECT_EQ(enemyHp, 1000);

  enemyHp = 1;
  dice({50});
  applyEveryTurnEffects();
  EXPECT_EQ(enemyHp, 1);
}

// The cancel roll is the d100 plus FAST minus dexterity, with dexterity capped at 50. Most classes
// lose the avoid at 66 or more, and a Ranger at 33 or more. For example, a Ranger at 50 dexterity
// rolling 83 gets 33 and loses it, while rolling 82 gets 32 and keeps it. A frozen enemy never
// cancels, even on 100.
TEST_F(EveryTurnEffects, PendingAvoidMayBeShakenOff) {
  struct Case {
    const char* cls;
    double dex;
    double fast;
    double freeze;
    int d100;
    double avoidAfter;
  };
  const Case cases[] = {
      {"None", 0, 0, 0, 66, 0},   {"None", 0, 0, 0, 65, 1},    {"None", 50, 0, 0, 100, 1},
      {"None", 80, 0, 0, 100, 1}, {"Ranger", 50, 0, 0, 83, 0}, {"Ranger", 50, 0, 0, 82, 1},
      {"Ranger", 0, 0, 0, 33, 0}, {"None", 0, 60, 0, 6, 0},    {"None", 0, 60, 0, 5, 1},
      {"None", 0, 30, 0, 36, 0},  {"None", 0, 0, 1, 100, 1},
  };
  for (const Case& c : cases) {
    className = c.cls;
    dexterity = c.dex;
    fastAffixBonus = c.fast;
    enemyFreeze = c.freeze;
    avoidNextAttack = 1;
    dodgeNextAttack = blockNextAttack = 1;
    // The second face is the charge d10; a 10 arms nothing.
    dice({c.d100, 10});
    applyEveryTurnEffects();
    EXPECT_EQ(avoidNextAttack, c.avoidAfter)
        << c.cls << " DEX " << c.dex << " FAST " << c.fast << " d100 " << c.d100;
    EXPECT_EQ(dodgeNextAttack + blockNextAttack, 2) << "only the avoid flag is lost";
    // Worked through for the FAST row: 5 + 60 - 0 = 65, so the avoid is kept.
    EXPECT_EQ(avoidCancelRoll, c.d100 + c.fast - std::min(c.dex, 50.0));
  }
}

// A FOCUSED enemy draws an extra die between the avoid roll and the charge d10. A 3 clears both
// dodge and avoid, and a 4 leaves both.
TEST_F(EveryTurnEffects, FocusedEnemyCancelsTheDodgeUnlessItRollsAFour) {
  enemyAffix3 = "<FOCUSED> ";
  dodgeNextAttack = avoidNextAttack = 1;
  dice({1, 3, 10});
  applyEveryTurnEffects();
  EXPECT_EQ(dodgeNextAttack + avoidNextAttack, 0);

  dodgeNextAttack = avoidNextAttack = 1;
  dice({1, 4, 10});
  applyEveryTurnEffects();
  EXPECT_EQ(dodgeNextAttack + avoidNextAttack, 2);
}

// A charge d10 of 2 arms the charge from level 5 up. Below level 5 it also needs a d2 of 1. Turn
// 1, SHOCK and a wind-up cooldown each block it. A 4 arms only a CHARGELOT, even a shocked one,
// but not during cooldown. A Blue Slime draws no charge die at all.
TEST_F(EveryTurnEffects, ChargeWindUp) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    std::initializer_list<int> faces;  // after the avoid-cancel roll
    double armed;
  };
  const Case cases[] = {
      {"two at level 5", [] { playerLevel = 5; }, {2}, 1},
      {"three", [] {}, {3}, 0},
      {"two below level 5, d2 of 1", [] { playerLevel = 4; }, {2, 1}, 1},
      {"two below level 5, d2 of 2", [] { playerLevel = 4; }, {2, 2}, 0},
      {"two on turn 1", [] { turnNumber = 1; }, {2}, 0},
      {"two while shocked", [] { enemyShock = 1; }, {2}, 0},
      {"two during the cooldown", [] { windupCooldown = 1; }, {2}, 0},
      {"four without the title", [] {}, {4}, 0},
      {"four of a shocked CHARGELOT", [] { chargelotEnemy = enemyShock = 1; }, {4}, 1},
      {"four of a CHARGELOT in cooldown",
       [] {
         chargelotEnemy = 1;
         windupCooldown = 2;
       },
       {4},
       0},
      {"Blue Slime: no roll", [] { enemyName = "Blue Slime"; }, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Level 10 and turn 5 are the baseline under which a 2 arms; each row changes one condition in
    // setup.
    enemyName = "Goblin";
    playerLevel = 10;
    turnNumber = 5;
    enemyShock = windupCooldown = chargelotEnemy = chargeArmed = 0;
    // The stage starts at 1 so the test can see it cleared whenever no charge ends up armed.
    chargeStage = 1;
    c.setup();
    // The two dice calls queue in order: the avoid roll first, then the row's own faces.
    dice({50});
    dice(c.faces);
    applyEveryTurnEffects();
    EXPECT_EQ(chargeArmed, c.armed);
    EXPECT_EQ(chargeStage, c.armed == 1 ? 1 : 0) << "an unarmed charge has no stage";
    EXPECT_TRUE(combatDrawScript.faces.empty());
  }
}

// From distance 2, a third draw of 5 arms a pummel, while 4 leaves it unarmed and clears its
// stage. At distance 3 no pummel die is drawn.
TEST_F(EveryTurnEffects, PummelWindUpOnlyUpClose) {
  distance = 2;
  dice({50, 10, 5});
  applyEveryTurnEffects();
  EXPECT_EQ(pummelArmed, 1);

  pummelArmed = 0;
  pummelStage = 1;
  dice({50, 10, 4});
  applyEveryTurnEffects();
  EXPECT_EQ(pummelArmed, 0);
  EXPECT_EQ(pummelStage, 0);

  // A charge armed this very turn leaves no room for a pummel.
  dice({50, 2, 5});
  applyEveryTurnEffects();
  EXPECT_EQ(chargeArmed, 1);
  EXPECT_EQ(pummelArmed, 0);

  // Cleared because the previous call armed the charge.
  chargeArmed = 0;
  distance = 3;
  dice({50, 10});
  applyEveryTurnEffects();
  EXPECT_EQ(pummelArmed, 0);
}

// A stunned enemy ends with no charge or pummel armed and both stages at 0, even though the charge
// d10 of 2 would otherwise arm a charge.
TEST_F(EveryTurnEffects, StunClearsBothWindUps) {
  enemyStun = 1;
  distance = 1;
  dice({50, 2, 5});
  applyEveryTurnEffects();
  EXPECT_EQ(chargeArmed + chargeStage + pummelArmed + pummelStage, 0);
}

}  // namespace
