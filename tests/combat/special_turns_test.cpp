/*
 * Drives the enemy-side turn steps one at a time through the CombatTest fixture. Each block sets
 * the shared combat globals, scripts the dice faces with dice() and calls one step:
 * runChargeStage, runPummelStage, runMissedGrapple, runGuardianTrance, runBlueSlimeTurn,
 * runEnemySelfHit or tryBossMove. It then checks the printed line, the colour of a key word and
 * the globals the step leaves behind. freshExchange() resets that state between blocks inside one
 * test, so each block starts again from the defaults, where the player has 1000 HP as the
 * unchanged-HP checks show.
 */
#include <gtest/gtest.h>

#include <functional>

#include "combat/enemy_turn_steps.h"
#include "combat/exchange_rules.h"
#include "combat_fixture.h"

namespace {

using ChargeTurn = CombatTest;
using PummelTurn = CombatTest;
using MissedGrapple = CombatTest;
using GuardianTrance = CombatTest;
using BlueSlimeTurn = CombatTest;
using EnemySelfHit = CombatTest;
using BossMoves = CombatTest;

// A charge runs in stages. With only chargeArmed set, the step announces and moves to stage 1;
// stage 1 closes the distance; stage 2 hits and disarms. Arming the charge also drops a pending
// pummel, as the zero sum of pummelArmed and pummelStage shows.
TEST_F(ChargeTurn, AnnouncesRunsUpAndTramples) {
  damageMitigation = 0.5;
  chargeArmed = 1;
  pummelArmed = pummelStage = 1;
  runChargeStage();
  EXPECT_EQ(message(), "> Goblin is preparing to [CHARGE]!");
  expectWordColor("[CHARGE]", 14);
  EXPECT_EQ(chargeStage, 1);
  EXPECT_EQ(pummelArmed + pummelStage, 0);

  freshExchange();
  chargeArmed = chargeStage = 1;
  damageMitigation = 0.5;
  // With face 3 the charging line reads "in your direction". Face 1 in the next test gives
  // "towards you", and a slowed player's face 2 gives "at you".
  dice({3});
  runChargeStage();
  EXPECT_EQ(message(), "> Goblin is [[CHARGING]] in your direction!");
  // The charging line colours two parts separately: the bracketed verb and the words "in your".
  expectWordColor("[[CHARGING]]", 14);
  expectWordColor("in your", 15);
  // From the reset state the charging stage leaves the distance at 4 for this roll.
  EXPECT_EQ(distance, 4);

  freshExchange();
  chargeArmed = 1;
  chargeStage = 2;
  damageMitigation = 0.5;
  dice({30});
  runChargeStage();
  // Bonus 30 + 4.5 x 100 = 480; hit 580; half of it lands.
  EXPECT_EQ(message(), "> Goblin has [TRAMPLED] you for 290 damage.");
  expectWordColor("[TRAMPLED]", 13);
  // 1000 - 290 = 710, and lastHitTaken records the mitigated 290 rather than the 580 before
  // mitigation.
  EXPECT_EQ(playerHp, 710);
  EXPECT_EQ(lastHitTaken, 290);
  EXPECT_EQ(playerWounded, 1);
  // Landing the trample clears both charge flags, so the sum is 0.
  EXPECT_EQ(chargeArmed + chargeStage, 0);
}

// Kind-specific words need a high enough player level. A Robot gets its own word at level 10 but
// not at 4, an Insect at 50 but not at 1, and a Human at 5. A Beast keeps the generic CHARGE words
// at level 10.
TEST_F(ChargeTurn, WordsByKindAndLevel) {
  struct Case {
    const char* kind;
    double level;
    const char* announce;
    const char* charging;
  };
  const Case cases[] = {
      {"Robot", 10, "[ACCELERATE]", "[[ACCELERATING]]"}, {"Human", 5, "[DASH]", "[[DASHING]]"},
      {"Insect", 50, "[ZOOM]", "[[ZOOMING]]"},           {"Beast", 10, "[CHARGE]", "[[CHARGING]]"},
      {"Robot", 4, "[CHARGE]", "[[CHARGING]]"},          {"Insect", 1, "[CHARGE]", "[[CHARGING]]"},
  };
  // Each case runs the announce stage and then, after a second reset, the charging stage with face
  // 1, so each of the two words is checked from a clean state.
  for (const Case& c : cases) {
    freshExchange();
    monsterKind = c.kind;
    playerLevel = c.level;
    chargeArmed = 1;
    runChargeStage();
    EXPECT_EQ(message(), std::string("> Goblin is preparing to ") + c.announce + "!");
    freshExchange();
    monsterKind = c.kind;
    playerLevel = c.level;
    chargeArmed = chargeStage = 1;
    dice({1});
    runChargeStage();
    EXPECT_EQ(message(), std::string("> Goblin is ") + c.charging + " towards you!");
  }
}

// The chargelot flag raises the trample bonus by half and changes the printed tag to HYPER
// TRAMPLED.
TEST_F(ChargeTurn, ChargelotRobotHyperTramplesWithHalfAgainTheBonus) {
  monsterKind = "Robot";
  chargelotEnemy = 1;
  damageMitigation = 0.5;
  chargeArmed = 1;
  chargeStage = 2;
  dice({30});
  runChargeStage();
  // 480 x 1.5 = 720; hit 820; half lands.
  EXPECT_EQ(message(), "> Goblin has [HYPER TRAMPLED] you for 410 damage.");
}

// A slowed player gets no warning. One call from chargeArmed goes straight to stage 2, prints the
// charging line with its own "at you" wording and colour, and moves the distance to 4.
TEST_F(ChargeTurn, SlowedPlayerSkipsTheAnnouncement) {
  playerSlowed = 1;
  chargeArmed = 1;
  dice({2});
  runChargeStage();
  EXPECT_EQ(chargeStage, 2);
  EXPECT_EQ(message(), "> Goblin is [[CHARGING]] at you!");
  expectWordColor("[[CHARGING]]", 16);
  EXPECT_EQ(distance, 4);

  // The following call from stage 2 still tramples, wounds and disarms while the player is slowed.
  freshExchange();
  playerSlowed = 1;
  chargeArmed = 1;
  chargeStage = 2;
  dice({30});
  runChargeStage();
  EXPECT_EQ(chargeArmed, 0);
  EXPECT_EQ(playerWounded, 1);
}

// The bonus is 30 plus 4.5 times the enemy attack, as in the first test. Heavy armour divides it
// by 3, Medium by 2 and Light by 1.1, while Sonite uses 3.5 in place of 4.5. The hit, damage roll
// 100 plus bonus, is held to 900 and then to 75 % of the 1000 maximum HP, so 30 + 900 + 100 = 1030
// ends at 750.
TEST_F(ChargeTurn, TrampleBonusByArmourAndRaceAndTheThreeQuarterCap) {
  struct Case {
    const char* armour;
    const char* race;
    double attack;
    double damage;
  };
  const Case cases[] = {
      {"Heavy", "None", 100, 260},   // 480 / 3 = 160
      {"Medium", "None", 100, 340},  // 480 x 0.5
      {"Light", "None", 100, 536},   // int(100 + 436.36)
      {"N/A", "Sonite", 100, 480},   // 30 + 350
      {"N/A", "None", 200, 750},     // hit capped at 900, then cut to 75 %
  };
  for (const Case& c : cases) {
    freshExchange();
    armorWeight = c.armour;
    raceName = c.race;
    enemyAttack = c.attack;
    chargeArmed = 1;
    chargeStage = 2;
    dice({30});
    runChargeStage();
    // The armour and race are streamed on failure because one assertion serves all five cases.
    EXPECT_EQ(lastHitTaken, c.damage) << c.armour << " " << c.race;
  }
}

// The pummel wind-up clears both charge flags and grappleReady, and sets pummelStage to 1 for the
// next call.
TEST_F(PummelTurn, WindsUpThenLands) {
  chargeArmed = chargeStage = 1;
  pummelArmed = 1;
  grappleReady = 2;
  dice({4});
  runPummelStage();
  EXPECT_EQ(message(), "> Goblin is [[WINDING UP]] for a bone crushing PUMMEL!");
  expectWordColor("[[WINDING UP]]", 12);
  EXPECT_EQ(pummelStage, 1);
  EXPECT_EQ(chargeArmed + chargeStage + grappleReady, 0);

  freshExchange();
  pummelArmed = pummelStage = 1;
  playerExpose = 2;
  // Face 1 makes the landing pummel also wound, and 25 is the bonus roll. Face 2 in the Slavas
  // test leaves the player unwounded.
  dice({1, 25});
  runPummelStage();
  // 25 + 200 + 0.5 = 225.5; hit int(325.5).
  EXPECT_EQ(message(), "> Goblin has [MEGA-PUMMELED] you for 325 damage.");
  expectWordColor("[MEGA-PUMMELED]", 12);
  EXPECT_EQ(playerWounded, 1);
  // With no mitigation set, 1000 - 325 = 675.
  EXPECT_EQ(playerHp, 675);
  EXPECT_EQ(lastHitTaken, 325);
  EXPECT_EQ(pummelArmed + pummelStage, 0);
}

// The same 225.5 bonus halved is 112.75, stored as 112, so the hit is 100 + 112 = 212. Face 2
// leaves the player unwounded.
TEST_F(PummelTurn, SlavasTakesHalfTheBonus) {
  raceName = "Slavas";
  pummelArmed = pummelStage = 1;
  playerExpose = 2;
  dice({2, 25});
  runPummelStage();
  EXPECT_EQ(playerWounded, 0);
  EXPECT_EQ(enemyHitBonus, 112);
  EXPECT_EQ(lastHitTaken, 212);
}

// The rolls decide the outcome and the opening phrase of the line. {2, 1} wounds for 350, while
// {3, 2} and {4, 3} only add exposure.
TEST_F(MissedGrapple, WoundsOnATwoElseExposes) {
  dice({2, 1});
  runMissedGrapple();
  EXPECT_EQ(message(), "> Grapple opportunity missed! Goblin has WOUNDED you!");
  expectWordColor("WOUNDED", 13);
  EXPECT_EQ(playerHp, 650);
  EXPECT_EQ(lastHitTaken, 350);
  EXPECT_EQ(playerWounded, 1);

  freshExchange();
  playerExpose = 8;
  dice({3, 2});
  runMissedGrapple();
  EXPECT_EQ(message(), "> You should have grappled! Goblin has EXPOSED you!");
  expectWordColor("EXPOSED", 14);
  EXPECT_EQ(playerExpose, 9);
  // Exposure stops at 9: a further exposing miss from 9 leaves it there and costs no HP.
  dice({4, 3});
  runMissedGrapple();
  EXPECT_EQ(playerExpose, 9);
  EXPECT_EQ(playerHp, 1000);
}

// computeHpThresholds is rerun after the prefix is set, before the miss. With Opportune, an
// exposing miss still costs 250, a quarter of the 1000 maximum HP.
TEST_F(MissedGrapple, OpportunePrefixCostsAQuarterEvenWhenOnlyExposed) {
  weaponPrefix = "Opportune";
  computeHpThresholds();
  dice({1, 4});
  runMissedGrapple();
  EXPECT_EQ(message(), "> You failed to grapple! Goblin has EXPOSED you!");
  EXPECT_EQ(playerHp, 750);

  // From 300 HP the next exposing miss ends at exactly 0.
  playerHp = 300;
  dice({2, 3});
  runMissedGrapple();
  EXPECT_EQ(playerHp, 0);
}

// Each face from 1 to 6 has its own trance line, and none of the six changes the player's HP.
TEST_F(GuardianTrance, OneLinePerFace) {
  const char* const lines[] = {
      "> Goblin is CAUGHT in the Guardian's dazzling trance!",
      "> Goblin is BEWILDERED by the Guardian's unorthodox gaze!",
      "> Goblin is MESMERIZED by the Guardian's hypnotic stare!",
      "> Goblin is DISTRACTED by the Guardian's huge potato!",
      "> Goblin is AWESTRUCK by the Guardian's massive potato!",
      "> Goblin is FLABBERGHASTED by the Guardian's gigantic potato!",
  };
  for (int face = 1; face <= 6; ++face) {
    freshExchange();
    dice({face});
    runGuardianTrance();
    EXPECT_EQ(message(), lines[face - 1]);
    EXPECT_EQ(playerHp, 1000);
  }
  // Only the last face's word colour is checked, because message() holds the line of the final
  // iteration.
  expectWordColor("FLABBERGHASTED", 11);
}

// The slime's first face picks the verb and the second sets the size. At level 1 a second face of
// 5 gives 7 damage with each of the three verbs.
TEST_F(BlueSlimeTurn, HitsWithoutFloorOrCap) {
  const char* const lines[] = {"> Blue Slime has HIT you for 7 damage.",
                               "> Blue Slime has BOUNCED on you for 7 damage.",
                               "> Blue Slime has GOOPED you for 7 damage."};
  for (int face = 1; face <= 3; ++face) {
    freshExchange();
    enemyName = "Blue Slime";
    playerLevel = 1;
    dice({face, 5});
    runBlueSlimeTurn();
    EXPECT_EQ(message(), lines[face - 1]);
    EXPECT_EQ(playerHp, 993);
  }
  // At most 7 before mitigation at level 1, and below the usual floor of 10.
  freshExchange();
  enemyName = "Blue Slime";
  playerLevel = 1;
  damageMitigation = 0.5;
  dice({1, 1});
  runBlueSlimeTurn();
  // enemyHitDamage keeps the rolled 3 before mitigation. Half of it, 1.5, is taken as 1, with no
  // floor raising it.
  EXPECT_EQ(enemyHitDamage, 3);
  EXPECT_EQ(lastHitTaken, 1);
}

// The slime runs its own charge inside runBlueSlimeTurn. A slowed player still gets the
// announcement and stage 1, the charging line uses single brackets, and the trample bonus uses a
// multiplier of 5 on the attack.
TEST_F(BlueSlimeTurn, SlimeChargeKeepsItsDistanceAndHasNoThreeQuarterCap) {
  enemyName = "Blue Slime";
  enemyAttack = 200;
  playerSlowed = 1;
  chargeArmed = 1;
  dice({1});
  runBlueSlimeTurn();
  EXPECT_EQ(message(), "> Blue Slime is preparing to [CHARGE]!");
  EXPECT_EQ(chargeStage, 1) << "no jump for a slowed player";

  freshExchange();
  enemyName = "Blue Slime";
  chargeArmed = chargeStage = 1;
  dice({2});
  runBlueSlimeTurn();
  EXPECT_EQ(message(), "> Blue Slime is [CHARGING] towards you!");
  // From the same reset state, the slime's charging stage leaves the distance at 5, where the
  // Goblin's left it at 4.
  EXPECT_EQ(distance, 5);

  freshExchange();
  enemyName = "Blue Slime";
  enemyAttack = 200;
  chargeArmed = 1;
  chargeStage = 2;
  dice({3, 25});
  runBlueSlimeTurn();
  // 25 + 1000 lifts the hit to the 900 cap; no cut to 750 for the slime.
  EXPECT_EQ(message(), "> Blue Slime has [TRAMPLED] you for 900 damage.");
  EXPECT_EQ(playerWounded, 1);
  EXPECT_EQ(chargeArmed + chargeStage, 0);

  freshExchange();
  enemyName = "Blue Slime";
  // Heavy armour halves the slime's 25 + 500 bonus, where it divides the Goblin's by 3.
  armorWeight = "Heavy";
  chargeArmed = 1;
  chargeStage = 2;
  dice({3, 25});
  runBlueSlimeTurn();
  EXPECT_EQ(lastHitTaken, 362) << "int(100 + 525 / 2)";
}

// A confused enemy loses 1 % of its 1000 maximum HP, 10, and enemySelfHit is cleared; the player
// is untouched. From 1.01 HP the same step takes the enemy to 0.
TEST_F(EnemySelfHit, TakesOnePercentAndTheLastHp) {
  enemySelfHit = 1;
  dice({5});
  runEnemySelfHit();
  EXPECT_EQ(message(), "> Goblin has been DAMAGED due to being confused!");
  expectWordColor("DAMAGED", 11);
  EXPECT_EQ(enemyHp, 990);
  EXPECT_EQ(enemySelfHit, 0);
  EXPECT_EQ(playerHp, 1000);

  enemyHp = 1.01;
  dice({1});
  runEnemySelfHit();
  EXPECT_EQ(enemyHp, 0);
}

// Each row sets a boss title or meter with its trigger, and tryBossMove returns true when a move
// fires. Doom halves 801 to 400.5 with no rounding. Thresh from 200 MP deals 1000 and leaves 100
// MP; from 201 MP the damage is held to 750. Divination heals 500 of the 1000 maximum. A bleeding
// player is punished for 600, with bleed rising from 3 to 10.
TEST_F(BossMoves, TitleAndMeterMoves) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    std::initializer_list<int> faces;
    const char* line;
    std::function<bool()> holds;
  };
  const Case cases[] = {
      {"doom halves the HP",
       [] {
         doomcasterEnemy = doomTrigger = 1;
         playerHp = 801;
       },
       {},
       "> Goblin has [DOOMED] you, halving your HP!",
       [] { return playerHp == 400.5 && doomTrigger == 0; }},
      {"thresh at level 30 with 200 MP",
       [] {
         manathreshEnemy = threshTrigger = 1;
         playerLevel = 30;
         playerMp = 200;
         playerHp = playerMaxHp = 10000;
       },
       {},
       "> Goblin has [THRESHED] your MANA, dealing 1000 damage!",
       [] { return playerHp == 9000 && playerMp == 100 && lastHitTaken == 1000; }},
      {"thresh capped at 75 % of max HP",
       [] {
         manathreshEnemy = threshTrigger = 1;
         playerLevel = 30;
         playerMp = 201;
       },
       {},
       "> Goblin has [THRESHED] your MANA, dealing 750 damage!",
       [] { return playerHp == 250 && playerMp == 100 && threshTrigger == 0; }},
      {"thresh against the MP buff",
       [] {
         manathreshEnemy = threshTrigger = 1;
         mpBuff = 2;
       },
       {},
       "> Goblin has FAILED at [THRESHING] your MANA!",
       [] { return playerHp == 1000 && playerMp == 100 && threshTrigger == 0; }},
      {"divination heals half",
       [] {
         divinationMeterOn = divinationTrigger = 1;
         divinationMeter = 5;
         enemyHp = 400;
       },
       {},
       "> Goblin has [HEALED]!",
       [] { return enemyHp == 900 && divinationMeter == 0 && divinationTrigger == 0; }},
      {"laceration butchers",
       [] {
         lacerationMeterOn = lacerationTrigger = 1;
         lacerationMeter = 10;
       },
       {},
       "> Goblin has [BUTCHERED] you for 150 damage!",
       [] { return playerHp == 850 && playerBleed == 7 && lacerationMeter == 0; }},
      {"laceration punishes a bleeding player to death",
       [] {
         lacerationMeterOn = lacerationTrigger = 1;
         playerBleed = 3;
         playerHp = 500;
       },
       {},
       "> Goblin has [PUNISHED] you for BLEEDING with 600 damage!",
       [] { return playerHp == 0 && playerBleed == 10 && lastHitTaken == 600; }},
      {"translocation missile",
       [] {
         translocationMeterOn = translocationTrigger = 1;
         translocationMeter = 6;
       },
       {},
       "> Goblin has [WOUNDED] you with a MISSILE!",
       [] { return playerHp == 650 && playerWounded == 1 && translocationMeter == 0; }},
      {"decimation in heavy armour",
       [] {
         // The first face feeds the trample bonus and the second, 2, picks the BLED tag, as the
         // tag test shows.
         decimationMeterOn = decimationTrigger = 1;
         armorWeight = "Heavy";
       },
       {30, 2},
       "> Goblin has [BLED] you, TRAMPLING for 290 damage!",
       [] { return playerHp == 710 && playerBleed == 7 && decimationTrigger == 0; }},
      {"doom comes before decimation",
       [] {
         // With doom and decimation both armed, only doom fires and decimationTrigger stays at 1.
         doomcasterEnemy = doomTrigger = 1;
         decimationMeterOn = decimationTrigger = 1;
       },
       {},
       "> Goblin has [DOOMED] you, halving your HP!",
       [] { return decimationTrigger == 1; }},
  };
  // SCOPED_TRACE labels failures with the row name. Each row's setup runs after freshExchange, so
  // its flags are the only ones set.
  for (const Case& c : cases) {
    freshExchange();
    SCOPED_TRACE(c.name);
    c.setup();
    dice(c.faces);
    EXPECT_TRUE(tryBossMove());
    EXPECT_EQ(message(), c.line);
    EXPECT_TRUE(c.holds());
  }
}

// The second face chooses one of six tags, colours and statuses. Sonite in Medium armour gives (25
// + 450) / 1.5, so Sonite keeps the 4.5 multiplier for this move, unlike the Goblin's trample.
TEST_F(BossMoves, TrampleTagsAndTheirStatuses) {
  struct Case {
    int face;
    const char* tag;
    int color;
    std::function<bool()> holds;
  };
  const Case cases[] = {
      {1, "[CURSED]", 8, [] { return playerCursed == 1; }},
      {2, "[BLED]", 12, [] { return playerBleed == 7; }},
      {3, "[WOUNDED]", 13, [] { return playerWounded == 1; }},
      {4, "[ENSNARED]", 10, [] { return playerSnared == 1; }},
      {5, "[POISONED]", 10, [] { return playerPoison == 4; }},
      {6, "[SLOWED]", 15, [] { return playerSlowed == 1; }},
  };
  for (const Case& c : cases) {
    freshExchange();
    decimationMeterOn = decimationTrigger = 1;
    raceName = "Sonite";
    armorWeight = "Medium";
    playerPoison = 4;
    dice({25, c.face});
    EXPECT_TRUE(tryBossMove());
    // (25 + 450) / 1.5 = 316.67, shown whole and taken whole-less.
    EXPECT_EQ(message(), std::string("> Goblin has ") + c.tag + " you, TRAMPLING for 316 damage!");
    // HP keeps the fraction, 1000 - 316.67 = 683.33, so it is compared with a tolerance.
    EXPECT_NEAR(playerHp, 1000 - 475 / 1.5, 1e-9);
    expectWordColor(c.tag, c.color);
    EXPECT_TRUE(c.holds()) << c.tag;
  }
}

// No move fires for a trigger without its title (doom), a title without its trigger (divination)
// or a trigger of 2 (thresh), and nothing is printed.
TEST_F(BossMoves, NothingWithoutBothTheTitleAndItsTrigger) {
  doomTrigger = 1;
  // This 1 is overwritten with 2 below, before the call.
  threshTrigger = 1;
  doomcasterEnemy = 0;
  divinationMeterOn = 1;
  divinationTrigger = 0;
  manathreshEnemy = 1;
  threshTrigger = 2;
  EXPECT_FALSE(tryBossMove());
  EXPECT_TRUE(printed().empty());
}

}  // namespace
