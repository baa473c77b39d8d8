/*
 * Tests the zone rosters. A roster takes an enemy that is already set up, rolls a kind from one
 * engine, reshapes its attack and HP for that kind, names it and shows the encounter screen.
 * EveryRosterRoll forces each face of each roster's die on randomEngine or the dice engine, as the
 * roster uses, and checks the kind, the ambush flag and the header sentence. The other tests trace
 * single rolls: multiplying factors, Empowered outcomes with their level, rewards and meter, the
 * Tavrek outcome, and the skeleton screen.
 */
#include "enemies/zone_rosters.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "enemies/current_enemy.h"
#include "enemies/encounter_screen.h"
#include "enemies/enemy_test_support.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/resets.h"
#include "state/story.h"

namespace {

const std::string kFrame(
    "+-----------------------------------------------------------------------------+");

class ZoneRosters : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    setEnemy();
  }
  // Fixed stats for the roster to reshape: attack 100, HP 1000, gold 50, XP 20, level 9. Every
  // trace below starts from these.
  void setEnemy() {
    enemyAttack = 100;
    enemyMaxHp = enemyHp = 1000;
    enemyGoldReward = 50;
    enemyXpReward = 20;
    enemyLevel = 9;
  }
};

// Zones 1 to 3 and plain zone 4 draw their kind from randomEngine's single step, and the rest use
// the dice engine.
enum class Engine { Random, Dice };

struct RosterCase {
  const char* name;
  void (*roster)();
  Engine engine;
  // Whether the roster sets closeRangeStart to 1. It is true for every ambush roster and false for
  // every plain one.
  bool ambush;
  // One word pair per roll: kind and header sentence (S sighted, A ambush, E Empowered,
  // T the named robot); "Giant_Robot" stands for "Giant Robot".
  const char* outcomes;
};

void PrintTo(const RosterCase& c, std::ostream* os) {
  *os << c.name;
}

class EveryRosterRoll : public ZoneRosters, public ::testing::WithParamInterface<RosterCase> {};

TEST_P(EveryRosterRoll, GivesAKindANameAndAScreen) {
  const RosterCase& c = GetParam();
  std::istringstream words(c.outcomes);
  std::vector<std::pair<std::string, char>> outcomes;
  // Reads kind and letter pairs until the string runs out, keeping only the first character of
  // each letter word.
  for (std::string kind, line; words >> kind >> line;) {
    if (kind == "Giant_Robot") kind = "Giant Robot";
    outcomes.emplace_back(kind, line[0]);
  }
  // The pair count is the die size, so each face is forced exactly once.
  const int sides = static_cast<int>(outcomes.size());
  for (int roll = 1; roll <= sides; ++roll) {
    SCOPED_TRACE(roll);
    resetBattleState();
    setEnemy();
    // A marker showing that the roster wrote a name.
    enemyName = "none";
    if (c.engine == Engine::Random) {
      forceRandomEngine({{sides, roll}});
    } else {
      forceDice({{sides, roll}});
    }
    keys(" ");
    c.roster();

    const auto& [kind, line] = outcomes[roll - 1];
    EXPECT_EQ(monsterKind, kind);
    EXPECT_EQ(closeRangeStart, c.ambush ? 1 : 0);
    EXPECT_NE(enemyName, "none");
    EXPECT_FALSE(enemyName.empty());
    if (line == 'E') {
      EXPECT_EQ(enemyName.rfind("[Empowered] ", 0), 0u);
    }
    if (line == 'T') {
      EXPECT_EQ(enemyName, "Tavrek");
    }
    // Only S uses the sighted sentence; A, E and T all print the ambush sentence.
    const std::string sentence = line == 'S' ? "is in your sights." : "has ambushed you!";
    EXPECT_EQ(row(1), "  " + enemyName + " " + sentence);
    // SetUp leaves affixDescription as "null", and the screen shows it unchanged.
    EXPECT_EQ(row(22), "  HINT: null");
    EXPECT_EQ(device->keysLeft(), 0u);
  }
}

// In plain rosters some faces still print the ambush sentence, yet closeRangeStart stays 0.
INSTANTIATE_TEST_SUITE_P(
    Plain, EveryRosterRoll,
    ::testing::Values(
        RosterCase{"Zone1", rollZone1Enemy, Engine::Random, false,
                   "Beast S Beast S Beast S Slime S Beast S Bird S Slime S"},
        RosterCase{"Zone2", rollZone2Enemy, Engine::Random, false,
                   "Human S Human S Human S Human S Human S Human S"},
        RosterCase{"Zone3", rollZone3Enemy, Engine::Random, false,
                   "Beast S Human S Bird S Human S Beast S Beast S"},
        RosterCase{"Zone4", rollZone4Enemy, Engine::Random, false,
                   "Dragon A Beast S Beast S Insect S Beast S Beast S"},
        RosterCase{"Zone7", rollZone7Enemy, Engine::Dice, false, "Robot S Human A Robot S"},
        RosterCase{"Zone8", rollZone8Enemy, Engine::Dice, false, "Robot S Human A Robot S"},
        RosterCase{"Zone9", rollZone9Enemy, Engine::Dice, false, "Robot S Human A Robot S"},
        RosterCase{"Zone10", rollZone10Enemy, Engine::Dice, false, "Robot S Human A Robot S"},
        RosterCase{"Zone11", rollZone11EnemyB, Engine::Dice, false,
                   "Giant_Robot S Human A Giant_Robot S"},
        RosterCase{"Zone13", rollZone13Enemy, Engine::Dice, false, "Bat S Insect S"},
        RosterCase{"Zone14", rollZone14Enemy, Engine::Dice, false, "Demon S Bat S"},
        RosterCase{"Zone15", rollZone15Enemy, Engine::Dice, false, "Demon S Demon S"},
        RosterCase{"Zone16", rollZone16Enemy, Engine::Dice, false, "Demon S Demon S"},
        RosterCase{"Zone17", rollZone17EnemyB, Engine::Dice, false, "Titan S Titan S"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every face here sets closeRangeStart. E faces add the Empowered prefix, and zone 8's second face
// is Tavrek.
INSTANTIATE_TEST_SUITE_P(
    Ambush, EveryRosterRoll,
    ::testing::Values(
        RosterCase{"Zone1", rollZone1EmpoweredEnemy, Engine::Random, true,
                   "Insect A Insect A Bird E Bird A Dragon A Beast A Insect A"},
        RosterCase{"Zone2", rollZone2EmpoweredEnemy, Engine::Random, true,
                   "Human A Human A Human A Human A Human A Bird E"},
        RosterCase{"Zone3", rollZone3EmpoweredEnemy, Engine::Random, true,
                   "Bat A Human A Beast A Insect A Insect A Human E"},
        RosterCase{"Zone4", rollZone4EmpoweredEnemy, Engine::Dice, true,
                   "Dragon A Beast A Insect A Insect A Human E"},
        RosterCase{"Zone7", rollZone7EmpoweredEnemy, Engine::Dice, true,
                   "Robot A Robot A Giant_Robot E Human A"},
        RosterCase{"Zone8", rollZone8EmpoweredEnemy, Engine::Dice, true,
                   "Robot A Robot T Giant_Robot E Human A"},
        RosterCase{"Zone9", rollZone9EmpoweredEnemy, Engine::Dice, true,
                   "Robot A Robot A Giant_Robot E Human A"},
        RosterCase{"Zone10", rollZone10EmpoweredEnemy, Engine::Dice, true,
                   "Robot A Robot A Giant_Robot E Human A"},
        RosterCase{"Zone11", rollZone11EnemyA, Engine::Dice, true,
                   "Giant_Robot A Giant_Robot A Giant_Robot A Human A"},
        RosterCase{"Zone13", rollZone13EmpoweredEnemy, Engine::Dice, true,
                   "Bat A Insect A Demon E"},
        RosterCase{"Zone14", rollZone14EmpoweredEnemy, Engine::Dice, true, "Demon A Bat A Demon E"},
        RosterCase{"Zone15", rollZone15EmpoweredEnemy, Engine::Dice, true,
                   "Demon A Demon A Demon E"},
        RosterCase{"Zone16", rollZone16EmpoweredEnemy, Engine::Dice, true,
                   "Demon A Demon A Demon E"},
        RosterCase{"Zone17", rollZone17EnemyA, Engine::Dice, true, "Titan A Titan A"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZoneRosters, EncounterScreenRowsHeaderPictureColourAndHint) {
  enemyAffix1 = "<FAST> ";
  enemyAffix2 = "<HEALTHY> ";
  affixDescription = "FAST enemies are swift and can dodge stuns.";
  forceRandomEngine({{7, 6}});   // the Bird
  forceDice({{6, 1}, {13, 1}});  // "Raven", then picture colour 10
  keys(" ");
  rollZone1Enemy();

  EXPECT_EQ(kFrame.size(), 79u);
  EXPECT_EQ(row(0), kFrame);
  EXPECT_EQ(row(1), "  <FAST> <HEALTHY> Raven is in your sights.");
  EXPECT_EQ(row(2), kFrame);
  EXPECT_EQ(row(21), kFrame);
  EXPECT_EQ(row(22), "  HINT: FAST enemies are swift and can dodge stuns.");
  EXPECT_EQ(row(23), kFrame);
  EXPECT_EQ(row(24), " Press any key to continue...");
  // The text colour ends at 15 for the hint and prompt, while the picture's first printed
  // character has the rolled colour 10.
  EXPECT_EQ(textColor, 15);
  EXPECT_EQ(monsterEffectChannel.lastEffect, "MABirdAppears");
  const TCOD_ColorRGBA ink = firstInkIn(3, 20);
  const TCOD_ColorRGBA white = colourOf(15);
  EXPECT_EQ(firstInkIn(22, 22), white);
  EXPECT_EQ(ink, colourOf(10));
}

TEST_F(ZoneRosters, FactorsMultiplyWithoutRoundingAndHpFollowsTheMaximum) {
  enemyAttack = 1234;
  forceRandomEngine({{7, 4}});  // Slime x0.8 x0.8
  keys(" ");
  rollZone1Enemy();
  // 1234 * 0.8 = 987.2 keeps its fraction.
  EXPECT_DOUBLE_EQ(enemyAttack, 987.2);
  // Current HP is set from the new maximum, not scaled on its own.
  EXPECT_DOUBLE_EQ(enemyMaxHp, 800);
  EXPECT_DOUBLE_EQ(enemyHp, 800);

  resetBattleState();
  setEnemy();
  forceRandomEngine({{7, 5}});  // Beast x0.4, HP kept
  keys(" ");
  rollZone1Enemy();
  EXPECT_DOUBLE_EQ(enemyAttack, 40);
  EXPECT_DOUBLE_EQ(enemyMaxHp, 1000);
}

TEST_F(ZoneRosters, ZoneFourPlainReshapesBeforeItsOutcome) {
  forceRandomEngine({{6, 1}});
  keys(" ");
  rollZone4Enemy();
  EXPECT_EQ(monsterKind, "Dragon");
  // Zone 4 first scales attack by 0.9 and HP by 1.1 for every face, then applies the Dragon's 0.5
  // and 3.0. That gives 100 * 0.9 * 0.5 = 45 and 1000 * 1.1 * 3.0 = 3300.
  EXPECT_DOUBLE_EQ(enemyAttack, 100 * 0.9 * 0.5);
  EXPECT_DOUBLE_EQ(enemyMaxHp, 1000 * 1.1 * 3.0);
  EXPECT_DOUBLE_EQ(enemyHp, enemyMaxHp);

  // The roll without an outcome of its own gives the Beast the other rolls share most.
  resetBattleState();
  setEnemy();
  forceRandomEngine({{6, 3}});
  keys(" ");
  rollZone4Enemy();
  EXPECT_EQ(monsterKind, "Beast");
  // Beast adds 0.6 and 1.4 on top of the zone's factors, giving attack 54 and HP 1540.
  EXPECT_DOUBLE_EQ(enemyAttack, 100 * 0.9 * 0.6);
  EXPECT_DOUBLE_EQ(enemyMaxHp, 1000 * 1.1 * 1.4);
  EXPECT_EQ(row(1), "  " + enemyName + " is in your sights.");
}

// An Empowered Bird multiplies attack and HP by 1.3 (130 and 1300) and doubles gold and XP (100
// and 40). With zoneLevel 15 and bonus 10 the level comes out as 55. The first dice draw picks the
// meter before the name draw.
TEST_F(ZoneRosters, EmpoweredOutcomeIsStrongerRicherAndCarriesAMeter) {
  zoneLevel = 15;
  enemyLevelBonus = 10;
  forceRandomEngine({{6, 6}});  // zone 2: Empowered Bird
  forceDice({{4, 3}, {6, 2}});  // laceration meter, "Hawk"
  keys(" ");
  rollZone2EmpoweredEnemy();
  EXPECT_EQ(monsterKind, "Bird");
  EXPECT_EQ(enemyName, "[Empowered] Hawk");
  EXPECT_DOUBLE_EQ(enemyAttack, 130);
  EXPECT_DOUBLE_EQ(enemyMaxHp, 1300);
  EXPECT_DOUBLE_EQ(enemyHp, 1300);
  EXPECT_EQ(enemyGoldReward, 100);
  EXPECT_EQ(enemyXpReward, 40);
  EXPECT_EQ(enemyLevel, 55);
  EXPECT_EQ(lacerationMeterOn, 1);
  EXPECT_EQ(row(1), "  [Empowered] Hawk has ambushed you!");
}

// The Empowered Human keeps attack and HP but still doubles gold. With enemyAffix3 filled, no
// meter is turned on.
TEST_F(ZoneRosters, EmpoweredHumanKeepsItsStatsAndAThirdAffixBlocksTheMeter) {
  enemyAffix3 = "<RANGED> ";
  forceRandomEngine({{6, 6}});  // zone 3: Empowered Human
  keys(" ");
  rollZone3EmpoweredEnemy();
  EXPECT_EQ(monsterKind, "Human");
  EXPECT_EQ(enemyName.rfind("[Empowered] ", 0), 0u);
  EXPECT_DOUBLE_EQ(enemyAttack, 100);
  EXPECT_DOUBLE_EQ(enemyMaxHp, 1000);
  EXPECT_EQ(enemyGoldReward, 100);
  EXPECT_EQ(enemyLevel, 30);
  EXPECT_EQ(decimationMeterOn + translocationMeterOn + lacerationMeterOn + divinationMeterOn, 0);
}

TEST_F(ZoneRosters, TavrekKeepsEverythingAndDrawsNoName) {
  enemyHp = 640;  // whatever the set-up left stays
  // Face 2 of zone 8's d4 is Tavrek, whose name is fixed, so no name die is drawn.
  forceDice({{4, 2}});
  lastRoll = 77;
  keys(" ");
  rollZone8EmpoweredEnemy();
  EXPECT_EQ(monsterKind, "Robot");
  EXPECT_EQ(enemyName, "Tavrek");
  EXPECT_EQ(enemyAttack, 100);
  EXPECT_EQ(enemyMaxHp, 1000);
  EXPECT_EQ(enemyHp, 640);
  EXPECT_EQ(enemyGoldReward, 50);
  EXPECT_NE(lastRoll, 77);  // only the picture colour was rolled through a die
  EXPECT_GE(lastRoll, 1);
  EXPECT_LE(lastRoll, 13);
}

// showSkeletonEncounter fixes the kind and name and leaves the stats alone. Its picture uses
// colour 7, or 12 when alphaMinionFight is 1.
TEST_F(ZoneRosters, SkeletonEncounterIsGreyOrRedAndChangesNoStat) {
  for (double minion : {0.0, 1.0}) {
    resetBattleState();
    setEnemy();
    alphaMinionFight = minion;
    keys(" ");
    showSkeletonEncounter();
    EXPECT_EQ(monsterKind, "Skeleton");
    EXPECT_EQ(enemyName, "Skeleton");
    EXPECT_EQ(row(1), "  Skeleton is in your sights.");
    EXPECT_EQ(enemyAttack, 100);
    EXPECT_EQ(enemyMaxHp, 1000);
    EXPECT_EQ(monsterEffectChannel.lastEffect, "MASkeletonAppears");
    EXPECT_EQ(textColor, 15);
    const TCOD_ColorRGBA ink = firstInkIn(3, 20);
    EXPECT_EQ(ink, colourOf(minion == 1 ? 12 : 7));
  }
}

}  // namespace
