/*
 * Runs the item-prefix rule groups and the on-hit rules against tables of cases. runCases writes
 * each case's prefix into the slot it names, runs its set-up and queues its faces. It then calls
 * the group function, checks the case's predicate and writes "Empty" back into the slot so the
 * next case starts without that prefix. OnHitEffects adds daytime to the set-up, and its tests
 * vary class, race, weapon and mercenary state with the hit L held at 100. The lambdas capture
 * nothing, because they read and write the fixture's shared globals.
 */
#include "combat/prefix_effects.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "combat/on_hit_effects.h"
#include "combat/player_battle_state.h"
#include "combat_fixture.h"
#include "state/inventory.h"
#include "state/town.h"
#include "state/world_clock.h"

namespace {

// The item's slot, its prefix, the state a test sets up, the faces drawn and the check.
struct PrefixCase {
  // Points at the global string of one item slot; runCases writes the prefix through it and later
  // writes "Empty" back.
  std::string* slot;
  const char* prefix;
  // Runs after the prefix is written, so it may also change other fields the group reads.
  std::function<void()> setUp;
  std::initializer_list<int> faces;
  // Evaluated after the group call; a false result fails the test with the prefix named.
  std::function<bool()> acted;
};

class PrefixEffects : public CombatTest {
 protected:
  // The group is a plain function pointer, so each table can drive a different prefix group with
  // the same runner.
  void runCases(const PrefixCase* begin, const PrefixCase* end, void (*group)()) {
    for (const PrefixCase* c = begin; c != end; ++c) {
      // freshExchange comes first, so the prefix and set-up written after it are the state the
      // group sees.
      freshExchange();
      *c->slot = c->prefix;
      c->setUp();
      dice(c->faces);
      group();
      EXPECT_TRUE(c->acted()) << c->prefix;
      *c->slot = "Empty";
    }
    // Whichever slots the table used, the weapon prefix is left as "Normal" once the table ends.
    weaponPrefix = "Normal";
  }
};

// Three groups in one test. Unstable's face picks who bleeds 7: 1 the player, 2 the enemy. Onus
// heals 500 to 600. A Tetra face of 1 to 4 applies burn, freeze, shock or bleed, and 50 applies
// none. Hunter takes 100 only when turnNumber is 0. Jinxing bleeds only a cursed player.
TEST_F(PrefixEffects, GroupA) {
  const PrefixCase early[] = {
      {&weaponPrefix, "Unstable", [] {}, {1}, [] { return playerBleed == 7 && enemyBleed == 0; }},
      {&weaponPrefix, "Unstable", [] {}, {2}, [] { return playerBleed == 0 && enemyBleed == 7; }},
      {&weaponPrefix, "Onus", [] { playerHp = 500; }, {}, [] { return playerHp == 600; }},
  };
  runCases(std::begin(early), std::end(early), applyUnstableAndOnusWeapon);

  const PrefixCase cases[] = {
      {&charmPrefix, "Vamp", [] {}, {}, [] { return playerHp == 990; }},
      {&charmPrefix, "Tetra", [] {}, {1}, [] { return enemyBurn == 3; }},
      {&charmPrefix, "Tetra", [] {}, {2}, [] { return enemyFreeze == 2; }},
      {&charmPrefix, "Tetra", [] {}, {3}, [] { return enemyShock == 1; }},
      {&charmPrefix, "Tetra", [] {}, {4}, [] { return enemyBleed == 7; }},
      {&charmPrefix,
       "Tetra",
       [] {},
       {50},
       [] { return enemyBurn + enemyFreeze + enemyShock + enemyBleed == 0; }},
      {&charmPrefix, "Jinxing", [] { playerCursed = 1; }, {1}, [] { return enemyBleed == 7; }},
      {&charmPrefix, "Jinxing", [] {}, {}, [] { return enemyBleed == 0; }},
      {&charmPrefix, "Hunter", [] { turnNumber = 0; }, {}, [] { return enemyHp == 900; }},
      {&charmPrefix, "Hunter", [] {}, {}, [] { return enemyHp == 1000; }},  // the set-up only
      {&charmPrefix,
       "Holy",
       [] { playerBleed = playerPoison = playerExpose = 3; },
       {1},
       [] { return playerBleed + playerPoison + playerExpose == 0; }},
      {&weaponPrefix, "Unholy", [] {}, {}, [] { return playerHp == 950 && enemyBleed == 7; }},
      {&weaponPrefix, "Cleaving", [] { playerHp = 500; }, {}, [] { return enemyHp == 995; }},
      {&weaponPrefix, "Coldheart", [] { enemyFreeze = 1; }, {1}, [] { return enemyFreeze == 3; }},
      {&weaponPrefix, "Coldheart", [] {}, {}, [] { return enemyFreeze == 0; }},
      {&weaponPrefix, "Deceptive", [] { playerBleed = 1; }, {1}, [] { return enemyShock == 1; }},
      {&weaponPrefix, "Icetoad", [] {}, {1}, [] { return enemyFreeze == 2; }},
  };
  // Cleaving with the player at 500 takes 5 from the enemy, and Coldheart on a frozen enemy with a
  // face of 1 adds 2 freeze.
  runCases(std::begin(cases), std::end(cases), applyCharmAndWeaponPrefixes);

  const PrefixCase cursed[] = {
      {&weaponPrefix, "Cursed", [] {}, {5}, [] { return playerBleed == 7; }},
      {&weaponPrefix, "Cursed", [] {}, {4}, [] { return playerBleed == 0; }},
  };
  // Cursed bleeds the player 7 on a face of 5 but not on a 4.
  runCases(std::begin(cursed), std::end(cursed), applyCursedWeapon);
}

// Each case queues one face, because the group draws a single d20 that every prefix reads. Marking
// needs 16 on a charm but lands on 5 for armour and 14 for a shield, and never passes 3 marks.
// Redeeming lifts 65 MP to 75 but leaves 66 alone. Meditative leaves 0 MP at 0 yet lifts 150 to
// 151.
TEST_F(PrefixEffects, GroupBOnOneSharedD20) {
  const PrefixCase cases[] = {
      {&charmPrefix, "Fire", [] {}, {2}, [] { return enemyBurn == 3; }},
      {&charmPrefix, "Fire", [] {}, {3}, [] { return enemyBurn == 0; }},
      {&charmPrefix, "Ice", [] {}, {2}, [] { return enemyFreeze == 2; }},
      {&charmPrefix, "Lightning", [] {}, {2}, [] { return enemyShock == 1; }},
      {&charmPrefix,
       "Voodoo",
       [] { previousEnemyHitDamage = 120; },
       {1},
       [] { return enemyHp == 880; }},
      {&charmPrefix, "Mending", [] { playerHp = 500; }, {1}, [] { return playerHp == 505; }},
      {&armorPrefix,
       "Deflecting",
       [] { playerHp = 500, previousEnemyHitDamage = 100; },
       {1},
       [] { return playerHp == 505; }},
      {&shieldPrefix, "Enraging", [] { rageMeter = 30; }, {1}, [] { return rageMeter == 30; }},
      {&charmPrefix, "Marking", [] {}, {16}, [] { return enemyMark == 1; }},
      {&charmPrefix, "Marking", [] {}, {15}, [] { return enemyMark == 0; }},
      {&armorPrefix, "Marking", [] {}, {5}, [] { return enemyMark == 1; }},
      {&shieldPrefix, "Marking", [] {}, {14}, [] { return enemyMark == 1; }},
      {&shieldPrefix, "Marking", [] { enemyMark = 3; }, {10}, [] { return enemyMark == 3; }},
      {&armorPrefix, "Cloaking", [] { playerExpose = 2; }, {1}, [] { return playerExpose == 1; }},
      {&charmPrefix, "Redeeming", [] { playerMp = 65; }, {1}, [] { return playerMp == 75; }},
      {&charmPrefix, "Redeeming", [] { playerMp = 66; }, {1}, [] { return playerMp == 66; }},
      {&shieldPrefix, "Meditative", [] { playerMp = 0; }, {1}, [] { return playerMp == 0; }},
      {&shieldPrefix, "Meditative", [] { playerMp = 150; }, {1}, [] { return playerMp == 151; }},
  };
  runCases(std::begin(cases), std::end(cases), applyPrefixesGroupB);

  // Three "Enraging" items give three RAGE a pass; heavy armour eases a bleed by one.
  freshExchange();
  // Three "Enraging" items add 3 rage on one face of 1. With heavy armour the same pass also eases
  // a bleed of 2 to 1.
  charmPrefix = armorPrefix = shieldPrefix = "Enraging";
  armorWeight = "Heavy";
  playerBleed = 2;
  dice({1});
  applyPrefixesGroupB();
  EXPECT_EQ(rageMeter, 3);
  EXPECT_EQ(playerBleed, 1);
}

// On-hit rules: the hit L is 100 unless a case says otherwise.
class OnHitEffects : public PrefixEffects {
 protected:
  // Daytime is set before every test, so Lunar and Solar start from day.
  void SetUp() override {
    PrefixEffects::SetUp();
    isDaytime = 1;
  }
};

// With nothing set, the enemy stays at 1000, so applyOnHitEffects takes only the extras and not
// the hit L itself. Executing on an enemy at 499 takes 50, half of L. A Barbarian with a bow
// raises an enemy at 500 to 525.
TEST_F(OnHitEffects, PrefixesClassesRacesAndTheWeaponType) {
  struct Case {
    const char* what;
    std::function<void()> setUp;
    std::initializer_list<int> faces;
    double enemyHpAfter;
  };
  const Case cases[] = {
      {"nothing", [] {}, {}, 1000},
      {"Marveling charm", [] { charmPrefix = "Marveling", playerHp = 249; }, {}, 900},
      {"fatigue", [] { fatigue = 1.5; }, {}, 990},
      {"faction", [] { weaponFactionTag = "[NEU]"; }, {}, 980},
      {"Sword", [] { weaponType = "Sword", strength = 100, dexterity = 50; }, {}, 978},
      {"Bow", [] { weaponType = "Bow", dexterity = 50; }, {}, 985},
      {"Staff", [] { weaponType = "Staff", intelligence = 50; }, {}, 985},
      {"Maul", [] { weaponType = "Maul", strength = 10, intelligence = 10; }, {}, 998},
      {"Polearm", [] { weaponType = "Polearm", strength = 10; }, {}, 997},
      {"Druid at combo 10",
       [] { className = "Druid", comboCount = 10, playerExpose = 1; },
       {},
       967},
      {"Krogg", [] { raceName = "Krogg"; }, {}, 900},
      {"Guukin, bleeding enemy", [] { raceName = "Guukin", enemyBleed = 1; }, {}, 967},
      {"Jondas", [] { raceName = "Jondas"; }, {1}, 900},
      {"Confirmed at combo 3", [] { weaponPrefix = "Confirmed", comboCount = 3; }, {}, 700},
      {"Executing", [] { weaponPrefix = "Executing", enemyHp = 499; }, {}, 449},
      {"Lunar by day", [] { weaponPrefix = "Lunar"; }, {}, 1000},
      {"Solar by day", [] { weaponPrefix = "Solar"; }, {}, 967},
      {"Spudly", [] { charmPrefix = "Spudly", weaponName = "Potato"; }, {}, 934},
      {"Assassin unexposed", [] { className = "Assassin"; }, {}, 975},
      {"Paladin against skeletons, light shield",
       [] { className = "Paladin", monsterKind = "Skeleton"; },
       {},
       1000},
      {"Ranger by night, first attack",
       [] { className = "Ranger", isDaytime = 0, turnNumber = 1; },
       {},
       900},
      {"Barbarian with a bow",
       [] { className = "Barbarian", weaponType = "Bow", enemyHp = 500; },
       {},
       525},
      {"Smashing up close", [] { weaponPrefix = "Smashing", distance = 0; }, {}, 950},
      {"Swift", [] { weaponPrefix = "Swift"; }, {}, 950},
      {"Dragonslay", [] { weaponPrefix = "Dragonslay", monsterKind = "Dragon"; }, {}, 967},
      {"Metalwarp", [] { weaponPrefix = "Metalwarp", monsterKind = "Giant Robot"; }, {}, 967},
      {"Metalwarp on a beast", [] { weaponPrefix = "Metalwarp"; }, {}, 1000},
  };
  for (const Case& c : cases) {
    freshExchange();
    // Set again each case, because the night Ranger case turns it off.
    isDaytime = 1;
    // Set before the case's set-up, so a case could still change it.
    lastPlayerDamage = 100;
    c.setUp();
    dice(c.faces);
    applyOnHitEffects();
    EXPECT_EQ(enemyHp, c.enemyHpAfter) << c.what;
  }
  // Leaves daytime on after the night case.
  isDaytime = 1;
}

// A Seeker face of 1 bleeds both sides 7 each. A Bashing face of 3 stuns for 4. A Vamp charm with
// a Grokarn on a hit of 100 heals 500 to 620.
TEST_F(OnHitEffects, ProcsHealsAndTheMercenary) {
  // Seeker bleeds both, Bashing stuns, a Vamp charm and a Grokarn's CONSUME TIN heal.
  weaponPrefix = "Seeker";
  lastPlayerDamage = 100;
  dice({1});
  applyOnHitEffects();
  EXPECT_EQ(playerBleed + enemyBleed, 14);

  freshExchange();
  weaponPrefix = "Bashing";
  dice({3});
  applyOnHitEffects();
  EXPECT_EQ(enemyStun, 4);

  freshExchange();
  charmPrefix = "Vamp";
  raceName = "Grokarn";
  playerHp = 500;
  lastPlayerDamage = 100;
  dice({1});
  applyOnHitEffects();
  EXPECT_EQ(playerHp, 620);

  // The mercenary strikes for its level (three times at range for a Ranger) and is paid.
  struct Case {
    const char* mercClass;
    double slot, gold, distance, bleed;
    double enemyHpAfter, goldAfter, slotAfter;
  };
  const Case cases[] = {
      {"Barbarian", 2, 10, 0, 0, 970, 9, 2},
      {"Ranger", 2, 10, 3, 0, 910, 9, 2},
      {"Assassin", 2, 10, 0, 1, 940, 9, 2},
      {"Barbarian", 2, 0, 0, 0, 970, -1, 2},   // paid into debt once ...
      {"Barbarian", 2, -1, 0, 0, 970, -1, 0},  // ... then it strikes once more and leaves
      {"null", 0, 10, 0, 0, 1000, 10, 0},      // nobody hired: nobody is paid
  };
  for (const Case& c : cases) {
    freshExchange();
    passiveClassName = c.mercClass;
    mercenaryRosterState = c.slot;
    // The cases use roster state 2, read with a level of 30 here.
    mercenary2Level = 30;
    gold = c.gold;
    distance = c.distance;
    enemyBleed = c.bleed;
    applyOnHitEffects();
    // The level-30 mercenary strikes for 30 once, or three times for 90 as a Ranger at distance 3.
    // An Assassin deals 60 to a bleeding enemy. Each strike costs 1 gold. At 0 gold it pays into
    // -1, and at -1 it strikes once more, then its slot drops to 0.
    EXPECT_EQ(enemyHp, c.enemyHpAfter) << c.mercClass << " " << c.gold;
    EXPECT_EQ(gold, c.goldAfter) << c.mercClass << " " << c.gold;
    EXPECT_EQ(mercenaryRosterState, c.slotAfter) << c.mercClass << " " << c.gold;
    // A mercenary whose slot has emptied also leaves passiveClassName as "null".
    EXPECT_EQ(passiveClassName, c.slotAfter == 0 ? "null" : c.mercClass);
  }
  // Gold is put back to 0 after the debt cases.
  gold = 0;
}

}  // namespace
