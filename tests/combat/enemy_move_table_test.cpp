/*
 * Drives the enemy's move table through tryMoveTable with one case per row. Each case sets
 * globals, fixes enemyActionRoll and scripts dice faces, then checks four things: the printed
 * line, the colour of its key word, a state predicate, and that every scripted face was drawn. A
 * second table checks rows whose condition fails: they return false, print nothing and leave
 * player HP alone. The remaining tests cover the negative-MP guard, the fallback from
 * runOrdinaryTurn, and the words picked by a d3 or by monsterKind. All tests share the CombatTest
 * fixture and call freshExchange before each case.
 */
#include <gtest/gtest.h>

#include <functional>

#include "combat/enemy_turn_steps.h"
#include "combat/exchange_rules.h"
#include "combat_fixture.h"

namespace {

using MoveTable = CombatTest;

// Every row with the move roll that picks it. Unless a case says otherwise: enemy attack
// 100, mitigation 0.5, the upkeep's hit 200, enemy 1000/1000 HP and 30/30 MP, player
// 1000/1000 HP and 100/200 MP.
struct RowCase {
  const char* name;
  // Stored into enemyActionRoll after setup. Two cases can share a roll and differ only by setup:
  // 289 enrages, but it poisons when fightId is 7.
  int roll;
  std::function<void()> setup;
  // Dice faces handed to dice() in draw order; every one must be consumed by the row, so this list
  // fixes how many draws the row makes.
  std::initializer_list<int> faces;
  const char* line;
  // Evaluated after the call; rows with nothing further to verify return true.
  std::function<bool()> holds;
  int keyColor;  // colour of the key word (0: the line is all white)
  // Only read when keyColor is non-zero; it may span two words, as HYPER DESECRATED or SAWED AT
  // do.
  const char* keyWord;
};

// Neighbouring rolls with different setups show the conditions that pick between outcomes, such as
// 270 cursing while 279 leaves a Sestarne uncursed.
const RowCase kRows[] = {
    {"cured",
     350,
     [] { enemyBleed = enemyEnraged = enemyMark = 3; },
     {},
     "> Goblin has been CURED!",
     [] { return enemyBleed + enemyEnraged + enemyMark == 0; },
     11,
     "CURED"},
    {"a robot is refreshed",
     420,
     [] {
       // The Robot kind is what turns roll 420 into a refresh; the predicate only checks that
       // enemyShock is back at 0.
       monsterKind = "Robot";
       enemyShock = 1;
     },
     {},
     "> Goblin has been REFRESHED!",
     [] { return enemyShock == 0; },
     11,
     "REFRESHED"},
    {"slowed",
     311,
     [] {},
     {},
     "> Goblin has SLOWED you!",
     [] { return playerSlowed == 1; },
     16,
     "SLOWED"},
    {"exposed up to nine",
     310,
     [] { playerExpose = 8; },
     {},
     "> Goblin has thoroughly EXPOSED you!",
     [] { return playerExpose == 9; },
     14,
     "EXPOSED"},
    {"enraged",
     289,
     [] {},
     {},
     "> Goblin is now ENRAGED!",
     [] { return enemyEnraged == 6; },
     12,
     "ENRAGED"},
    {"289 poisons in a special fight",
     289,
     [] { fightId = 7; },
     {},
     "> Goblin has POISONED you!",
     [] { return playerPoison == 1 && enemyEnraged == 0; },
     10,
     "POISONED"},
    {"poison stops at four",
     280,
     [] { playerPoison = 4; },
     {},
     "> Goblin has POISONED you!",
     [] { return playerPoison == 4; },
     10,
     "POISONED"},
    {"cursed",
     270,
     [] {},
     {},
     "> Goblin has CURSED you!",
     [] { return playerCursed == 1; },
     8,
     "CURSED"},
    {"a Sestarne shrugs off the curse",
     279,
     [] { raceName = "Sestarne"; },
     {},
     "> Goblin has CURSED you!",
     [] { return playerCursed == 0; },
     8,
     "CURSED"},
    {"missed a Wyspera Ranger",
     260,
     [] {
       // Race and class together enable the miss row. With rage at 30, playerMp must rise from the
       // default 100 to 105 and the armed charge must be dropped.
       raceName = "Wyspera";
       className = "Ranger";
       rageMeter = 30;
       chargeArmed = 1;
     },
     {},
     "> Goblin has MISSED!",
     [] { return playerMp == 105 && chargeArmed == 0; },
     11,
     "MISSED"},
    {"healed from 40 % to 60 %",
     245,
     [] { enemyHp = 400; },
     {},
     "> Goblin has HEALED!",
     [] { return enemyHp == 600 && enemyMp == 0; },
     0,
     ""},
    {"snared by an insect",
     235,
     [] { monsterKind = "Insect"; },
     {},
     "> Goblin has WEBBED you!",
     [] { return playerSnared == 1; },
     10,
     "WEBBED"},
    {"hyper desecrated",
     225,
     [] {
       // Roll 225 needs level 2; the fall-through test shows that level 1 does not reach it.
       desecratorLevel = 2;
       enemyFrenzy = 2;
     },
     {10},
     "> Goblin has HYPER DESECRATED you for 55 damage.",
     [] { return playerHp == 945 && lastHitTaken == 55 && playerBleed == 7; },
     12,
     "HYPER DESECRATED"},
    {"recharged",
     215,
     [] { enemyMp = 0; },
     {},
     "> Goblin has recharged MP by 30!",
     [] { return enemyMp == 30; },
     0,
     ""},
    {"missed, enraged by a five",
     205,
     [] {
       // A Human with intelligence 60 at 500 HP gains 60 to reach 560, and avoidHealDivisor moves
       // to 1.2. This matches the Human heal in HumanAndPriestHealWeakerEachTime.
       raceName = "Human";
       intelligence = 60;
       playerHp = 500;
     },
     {5},
     "> Goblin has MISSED!",
     [] { return enemyEnraged == 6 && playerHp == 560 && avoidHealDivisor == 1.2; },
     11,
     "MISSED"},
    {"stabbed by a human, MP below zero",
     195,
     [] {
       // Starting from 10 MP the predicate expects -20, so this row spends 30 MP with no floor at
       // zero.
       monsterKind = "Human";
       enemyMp = 10;
     },
     {50},
     "> Goblin has STABBED you for 75 damage.",
     [] { return enemyMp == -20; },
     12,
     "STABBED"},
    {"desecrated",
     175,
     [] { desecratorLevel = 1; },
     {19},
     "> Goblin has DESECRATED you for 59 damage.",
     [] { return playerHp == 941; },
     12,
     "DESECRATED"},
    {"drilled by a robot",
     165,
     [] { monsterKind = "Robot"; },
     {0},
     "> Goblin has DRILLED you for 50 damage.",
     [] { return lastHitTaken == 50; },
     12,
     "DRILLED"},
    {"immolated",
     160,
     [] {},
     {19},
     "> Goblin has IMMOLATED you for 59 damage.",
     [] { return true; },
     12,
     "IMMOLATED"},
    {"guard-bashed",
     155,
     [] { enemyGuarding = 1; },
     {60},
     "> Goblin has GUARD-BASHED you for 80 damage.",
     [] { return playerHp == 920; },
     0,
     ""},
    {"enraged and bashing",
     145,
     [] { enemyHp = 300; },
     {20},
     "> Goblin has ENRAGED and has BASHED you for 60 damage.",
     [] { return enemyEnraged == 6 && enemyMp == 24; },
     12,
     "ENRAGED"},
    {"decimated",
     135,
     [] { enemyMp = 6; },
     {100},
     "> Goblin has DECIMATED you for 100 damage.",
     [] { return enemyMp == -54; },
     12,
     "DECIMATED"},
    {"restored",
     125,
     [] {
       // With 0 MP and 500 HP, the predicate expects 5 HP more and MP back at the 30 maximum.
       enemyMp = 0;
       enemyHp = 500;
     },
     {},
     "> Goblin has RESTORED 5 HP!",
     [] { return enemyHp == 505 && enemyMp == 30; },
     11,
     "RESTORED"},
    {"sawed at by a robot",
     115,
     [] { monsterKind = "Robot"; },
     {40},
     "> Goblin has SAWED AT you for 70 damage.",
     [] { return true; },
     12,
     "SAWED AT"},
    {"grazed",
     105,
     [] { enemyAttack = 51; },
     {10},
     "> Goblin has GRAZED you for 30 damage.",
     [] { return playerHp == 969.5 && lastHitTaken == 30; },
     0,
     ""},
    {"wounded past the armour",
     95,
     [] {},
     {20},
     "> Goblin has WOUNDED you for 118 damage.",
     [] { return playerHp == 881.2 && lastHitTaken == 60 && playerWounded == 1; },
     13,
     "WOUNDED"},
    {"sapped MP",
     85,
     [] {
       // The earlier lastHitTaken of 77 must survive, because this row deals 50 damage without
       // recording it; the player's 5 MP drops to 0.
       lastHitTaken = 77;
       playerMp = 5;
     },
     {0},
     "> Goblin has SAPPED your MP and has HIT you for 50 damage.",
     [] { return playerHp == 950 && lastHitTaken == 77 && playerMp == 0; },
     0,
     ""},
    {"wounded with the upkeep's hit",
     75,
     [] { enemyHp = 500; },
     {},
     "> Goblin has WOUNDED you for 100 damage.",
     [] { return playerWounded == 1 && enemyMp == 27 && playerHp == 900; },
     13,
     "WOUNDED"},
    {"cursed with damage",
     65,
     [] {
       // At 400 of 1000 HP the player is low enough for roll 65, while the fall-through case shows
       // that 500 HP is not.
       playerHp = 400;
       enemyFrenzy = 2;
     },
     {60},
     "> Goblin has CURSED you with 80 damage.",
     [] { return playerHp == 320 && playerCursed == 1; },
     8,
     "CURSED"},
    {"sap-stunned",
     55,
     [] {
       // Enemy at 300 HP and player at 5 MP. Besides the MP changes, the four chain flags (starter
       // and linker of both skillsets) must sum to 4.
       enemyHp = 300;
       playerMp = 5;
     },
     {20},
     "> Goblin has SAP-STUNNED you for 60 damage.",
     [] {
       return enemyMp == 20 && playerMp == 0 &&
              chainStarterUsed1 + chainLinkerUsed1 + chainStarterUsed2 + chainLinkerUsed2 == 4;
     },
     0,
     ""},
    {"sapped heal",
     45,
     [] {},
     {},
     "> Goblin has SAPPED your HEAL and has HIT you for 100 damage.",
     [] { return healCount == 1.08 && lastHitTaken == 100; },
     0,
     ""},
    {"willpower crushed, player low",
     35,
     [] { playerHp = 300; },
     {},
     "> Goblin has CRUSHED YOUR WILLPOWER for 100 damage.",
     [] { return healCount == 1.5 && enemyMp == 20 && playerHp == 200; },
     0,
     ""},
    {"willpower crushed, enemy low",
     25,
     [] { enemyHp = 300; },
     {},
     "> Goblin has CRUSHED YOUR WILLPOWER for 100 damage.",
     [] { return healCount == 1.5; },
     0,
     ""},
    {"eviscerated",
     15,
     [] {},
     {119, 1},
     "> Goblin has EVISCERATED you for 109 damage.",
     [] { return enemyMp == 20; },
     12,
     "EVISCERATED"},
    {"combusted",
     5,
     [] { enemyMp = 3; },
     {0, 3},
     "> Goblin has COMBUSTED you for 50 damage.",
     [] { return enemyMp == 0; },
     12,
     "COMBUSTED"},
};

// Every row runs in its own fresh exchange, and SCOPED_TRACE labels any failure with the row's
// name.
TEST_F(MoveTable, EachRowItsEffectAndMessage) {
  for (const RowCase& c : kRows) {
    freshExchange();
    SCOPED_TRACE(c.name);
    // Mitigation and the upkeep's hit are set before setup, so a row's setup could still override
    // them.
    damageMitigation = 0.5;
    enemyHitDamage = 200;
    c.setup();
    // The roll is set after setup, so no setup can change which row is tested.
    enemyActionRoll = c.roll;
    dice(c.faces);
    EXPECT_TRUE(tryMoveTable());
    EXPECT_EQ(message(), c.line);
    EXPECT_TRUE(c.holds());
    // With no key colour, the tail from "has" onward must be white: substr(9) skips the nine
    // characters of "> Goblin ", so "> Goblin has HEALED!" checks "has HEALED!" at colour 15.
    if (c.keyColor != 0) {
      expectWordColor(c.keyWord, c.keyColor);
    } else {
      expectWordColor(std::string(c.line).substr(9), 15);
    }
    // Every scripted face must have been drawn, which pins the number of draws each row makes.
    EXPECT_TRUE(combatDrawScript.faces.empty());
  }
}

// A failing row must leave no trace (false, nothing printed, HP unchanged), so the ordinary attack
// can run in its place.
TEST_F(MoveTable, RowsWhoseConditionFailsFallThroughToTheOrdinaryAttack) {
  struct Case {
    const char* name;
    int roll;
    std::function<void()> setup;
  };
  // Rolls 421 and 1000 show that nothing above 420 is taken.
  const Case cases[] = {
      {"no status to cure", 350, [] {}},
      {"not a Wyspera", 255, [] { raceName = "Human"; }},
      {"healthy enough not to heal", 245, [] { enemyHp = 600; }},
      {"no MP to heal with", 245,
       [] {
         enemyHp = 100;
         enemyMp = 0;
       }},
      {"no hyper desecrator", 225, [] { desecratorLevel = 1; }},
      {"MP left: no recharge", 215, [] { enemyMp = 1; }},
      {"no MP at all: no recharge", 215, [] { enemyMp = enemyMaxMp = 0; }},
      {"no desecrator", 175, [] {}},
      {"no guard to bash from", 155, [] {}},
      {"a special fight does not enrage", 145,
       [] {
         enemyHp = 300;
         fightId = 1;
       }},
      {"too little MP to decimate", 135, [] { enemyMp = 5; }},
      {"the player is healthy", 65, [] { playerHp = 500; }},
      {"too little MP to incinerate", 5, [] { enemyMp = 2; }},
      {"beyond the table", 421, [] {}},
      {"the top roll", 1000, [] {}},
  };
  for (const Case& c : cases) {
    freshExchange();
    SCOPED_TRACE(c.name);
    c.setup();
    // Captured after setup, so the 65 case compares against its own 500 HP.
    const double hpBefore = playerHp;
    enemyActionRoll = c.roll;
    EXPECT_FALSE(tryMoveTable());
    EXPECT_TRUE(printed().empty());
    EXPECT_EQ(playerHp, hpBefore);
  }
}

TEST_F(MoveTable, MpDrainedRowsTakeTheMpOfAnEnemyThatHasSome) {
  // 120-129 and 210-219 need a maximum above 0 and MP spent to exactly 0.
  for (int roll : {125, 215}) {
    freshExchange();
    // At -5, MP is below zero rather than spent to exactly 0, so neither the restore row nor the
    // recharge row fires.
    enemyMp = -5;
    enemyActionRoll = roll;
    EXPECT_FALSE(tryMoveTable()) << roll;
  }
}

// Roll 350 with nothing to cure falls through, so the remaining faces feed the ordinary attack and
// yield the SLASHED line.
TEST_F(MoveTable, OrdinaryTurnFallsBackToTheOrdinaryAttack) {
  dice({350, 1, 1, 2});
  runOrdinaryTurn();
  EXPECT_EQ(message(), "> Goblin has SLASHED you for 121 damage.");
}

// The second face, 1 to 3, picks the word at index face - 1; roll 12 uses the heavy words and roll
// 9 the fire words.
TEST_F(MoveTable, HeavyAndFireWordsByDie) {
  const char* const heavy[] = {"EVISCERATED", "DEMOLISHED", "OBLITERATED"};
  const char* const fire[] = {"INCINERATED", "SCORCHED", "COMBUSTED"};
  for (int face = 1; face <= 3; ++face) {
    freshExchange();
    enemyActionRoll = 12;
    dice({0, face});
    tryMoveTable();
    EXPECT_EQ(message(), std::string("> Goblin has ") + heavy[face - 1] + " you for 100 damage.");
    freshExchange();
    enemyActionRoll = 9;
    dice({0, face});
    tryMoveTable();
    EXPECT_EQ(message(), std::string("> Goblin has ") + fire[face - 1] + " you for 100 damage.");
  }
}

TEST_F(MoveTable, KindWordsOfEveryKind) {
  struct Case {
    int roll;
    const char* robot;
    const char* human;
    const char* insect;
    const char* other;
  };
  const Case cases[] = {
      {235, "IMPRISONED", "TRAPPED", "WEBBED", "ENSNARED"},
      {195, "ELECTROCUTED", "STABBED", "STUNG", "IMMOLATED"},
      {165, "DRILLED", "GASHED", "IMPALED", "IMMOLATED"},
      {115, "SAWED AT", "GASHED", "PUNCTURED", "SLICED"},
  };
  for (const Case& c : cases) {
    const char* const words[] = {c.robot, c.human, c.insect, c.other};
    // "Slime" stands for any kind other than Robot, Human or Insect, so it gets the last word of
    // each case.
    const char* const kinds[] = {"Robot", "Human", "Insect", "Slime"};
    for (int k = 0; k < 4; ++k) {
      freshExchange();
      monsterKind = kinds[k];
      enemyActionRoll = c.roll;
      // Roll 235 draws no die, so it gets no face; each of the other rolls takes a single face of
      // 0.
      if (c.roll != 235) dice({0});
      tryMoveTable();
      EXPECT_NE(message().find(std::string(" has ") + words[k] + " you"), std::string::npos)
          << c.roll << " " << kinds[k];
    }
  }
}

}  // namespace
