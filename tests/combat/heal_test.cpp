/*
 * Exercises the heal ability: the amount it restores, its MP cost, its refusals, the cleanse, the
 * heal perks, the class, race and discipline riders, the charm and enemy side effects, and the
 * rising-then-falling heal sound. The fixture's heal helper clears the terminal, queues dice faces
 * and calls useHeal directly, and effects() reads back the ids of the sound effects played.
 * Table-driven tests call freshExchange before each case and then set only the state that case
 * needs. The last test goes through dispatchBattleCommand instead, so the full action, including
 * its upkeep rolls, runs.
 */
#include "combat/heal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/battle_loop.h"
#include "combat/player_battle_state.h"
#include "combat_fixture.h"
#include "runtime/audio.h"
#include "state/settings.h"

namespace {

// A level-10 character with INT 20 and VIT 40: the first heal of a fight restores 928 HP.
class Heal : public CombatTest {
 protected:
  // Loading the effects and clearing the audio log here means effects() sees only the sounds
  // played during the test body.
  void SetUp() override {
    CombatTest::SetUp();
    loadAllEffects();
    audioLog().clear();
    intelligence = 20;
    vitality = 40;
    playerMaxHp = 5000;
    healPerk = " ";
    charmPrefix = "Normal";
  }
  // The cursor is reset along with the screen so that message() reads only the line this heal
  // printed; the listed faces are queued before useHeal draws from them.
  void heal(std::initializer_list<int> faces) {
    terminal.clear();
    terminal.row = terminal.column = 0;
    dice(faces);
    useHeal();
  }
  // Keeps only audio-log lines that start with "effect " and takes the word after that prefix; if
  // no further space follows, npos makes substr take the rest of the line.
  std::vector<std::string> effects() const {
    std::vector<std::string> ids;
    for (const std::string& line : audioLog()) {
      if (line.rfind("effect ", 0) == 0) ids.push_back(line.substr(7, line.find(' ', 7) - 7));
    }
    return ids;
  }
};

// Each earlier heal in the fight lowers the next one: with the same stats, 928 on the first heal
// falls to 886 on the second and 487 after twenty.
TEST_F(Heal, AmountShrinksWithEachHealAndCostsTwentyMp) {
  struct Case {
    const char* className;
    const char* discipline;
    double healCountBefore, mp, maxMp;
    int amount;
    double mpAfter;
  };
  const Case cases[] = {
      {"Barbarian", "Marauder", 1, 100, 200, 928, 80},
      {"Barbarian", "Marauder", 2, 100, 200, 886, 80},
      {"Barbarian", "Marauder", 20, 100, 200, 487, 80},
      {"Paladin", "Templar", 1, 100, 200, 975, 80},  // 1.05 before the cut
      {"Paladin", "Templar", 2, 100, 200, 930, 80},
      {"Druid", "Shaman", 1, 20, 200, 928, 0},      // exactly enough MP
      {"Paladin", "Priest", 1, 20, 40, 975, 20},    // a Priest's refund comes first
      {"Paladin", "Priest", 1, 20.6, 40, 975, 20},  // MP is cut to a whole number
  };
  // freshExchange runs before each case, so the stats are set again inside the loop rather than
  // relying on SetUp.
  for (const Case& c : cases) {
    freshExchange();
    intelligence = 20;
    vitality = 40;
    playerMaxHp = 5000;
    playerHp = 1000;
    className = c.className;
    disciplineName = c.discipline;
    healCount = c.healCountBefore;
    playerMp = c.mp;
    playerMaxMp = c.maxMp;
    // Combo, chain and wrong-key state are made nonzero here so the checks below show that a
    // successful heal resets all of them.
    comboCount = 6;
    chainStarterUsed1 = chainLinkerUsed2 = 1;
    wrongKeyCount = 4;
    heal({50});
    SCOPED_TRACE(std::string(c.className) + " h=" + std::to_string(c.healCountBefore));
    EXPECT_EQ(message(), "> You have been HEALED for " + std::to_string(c.amount) + " HP!");
    EXPECT_EQ(playerHp, 1000 + c.amount);
    EXPECT_EQ(lastHealAmount, c.amount);
    EXPECT_EQ(healCount, c.healCountBefore + 1);
    EXPECT_EQ(playerMp, c.mpAfter);
    EXPECT_EQ(comboCount, 0);
    EXPECT_EQ(chainStarterUsed1 + chainLinkerUsed2, 0);
    EXPECT_EQ(wrongKeyCount, 0);
  }
}

// A refused heal leaves HP, MP, bleed and the heal count alone; it only drops the combo and plays
// the single GIncorrect effect.
TEST_F(Heal, RefusalsSpendNothingButTheCombo) {
  struct Case {
    const char* race;
    double mp, snared;
    int d100;
    const char* line;
  };
  // For a Silian, rolls of 97 and 100 still fail the MP check, while the next test shows a roll of
  // 98 healing with 5 MP.
  const Case cases[] = {
      {"Human", 19, 0, 50, "> -- ABILITY HAS FAILED: NOT ENOUGH MP --"},
      {"Silian", 5, 0, 97, "> -- ABILITY HAS FAILED: NOT ENOUGH MP --"},
      {"Silian", 0, 0, 100, "> -- ABILITY HAS FAILED: NOT ENOUGH MP --"},
      {"Human", 100, 1, 50, "> -- ABILITY HAS FAILED: CANNOT HEAL WHILE ENSNARED --"},
      {"Silian", 100, 1, 100, "> -- ABILITY HAS FAILED: CANNOT HEAL WHILE ENSNARED --"},
  };
  for (const Case& c : cases) {
    freshExchange();
    audioLog().clear();
    raceName = c.race;
    playerMp = c.mp;
    playerSnared = c.snared;
    playerHp = 300;
    playerBleed = 5;
    comboCount = 3;
    heal({c.d100});
    SCOPED_TRACE(c.line);
    EXPECT_EQ(message(), c.line);
    EXPECT_EQ(playerMp, c.mp);
    EXPECT_EQ(playerHp, 300);
    EXPECT_EQ(playerBleed, 5);
    EXPECT_EQ(healCount, 1);
    EXPECT_EQ(comboCount, 0);
    EXPECT_EQ(effects(), std::vector<std::string>{"GIncorrect"});
  }
}

// A critical heal sets HP to the maximum instead of adding an amount, costs no MP, and grants
// avoidNextAttack on top of the full cleanse.
TEST_F(Heal, ASilianCriticalHealIsFreeAndFull) {
  raceName = "Silian";
  playerMp = 5;
  playerHp = 100;
  playerWounded = playerCursed = playerSlowed = 1;
  playerBleed = 9;
  playerPoison = 4;
  chainFinisherUsed1 = 1;
  heal({98});
  EXPECT_EQ(message(), "> CRITICAL HEAL! You have been FULLY HEALED!");
  EXPECT_EQ(playerHp, 5000);
  EXPECT_EQ(playerMp, 5);
  EXPECT_EQ(healCount, 1);
  EXPECT_EQ(avoidNextAttack, 1);
  EXPECT_EQ(playerWounded + playerCursed + playerSlowed + playerBleed + chainFinisherUsed1, 0);
  // Poison still eases by only one step on a critical heal.
  EXPECT_EQ(playerPoison, 3);
  EXPECT_EQ(healSoundStage, 1);  // only the plain heal sound
  EXPECT_EQ(effects(), std::vector<std::string>{"GHeal"});
}

TEST_F(Heal, TheCleanseEasesPoisonByOneStepOnly) {
  playerBleed = 12;
  playerWounded = playerCursed = playerSlowed = 1;
  playerPoison = 4;
  heal({50});
  EXPECT_EQ(playerBleed + playerWounded + playerCursed + playerSlowed, 0);
  EXPECT_EQ(playerPoison, 3);
  // With poison already at zero, the cleanse leaves it at zero instead of going below.
  playerPoison = 0;
  heal({50});
  EXPECT_EQ(playerPoison, 0);
}

TEST_F(Heal, EachPerkFiresOnceAndOnlyWhenItsConditionHolds) {
  // Innervate: full HP before the amount is added, then the cap.
  healPerk = "Innervate";
  playerHp = 100;
  heal({50});
  EXPECT_EQ(healPerkReady, 1);  // no MARK yet
  // Once a MARK is on the enemy, the perk fires, spends the mark and clears healPerkReady.
  enemyMark = 2;
  heal({50});
  EXPECT_EQ(playerHp, 5000);
  EXPECT_EQ(enemyMark, 0);
  EXPECT_EQ(healPerkReady, 0);

  freshExchange();
  healPerk = "Blood Pact";
  heal({50});
  EXPECT_EQ(healPerkReady, 1);  // no BLEED on the enemy: the perk waits
  // Blood Pact doubles the enemy's bleed, 7 to 14, and the third heal shows that it fires only
  // once.
  enemyBleed = 7;
  heal({50});
  EXPECT_EQ(enemyBleed, 14);
  EXPECT_EQ(healPerkReady, 0);
  heal({50});
  EXPECT_EQ(enemyBleed, 14);

  freshExchange();
  healPerk = "Aether Grasp";
  playerMaxHp = 5000;
  playerHp = 2500;  // exactly half is not below half
  heal({50});
  EXPECT_EQ(healPerkReady, 1);
  EXPECT_EQ(playerMp, 80);
  // At 2000 of 5000 HP the player is below half, so MP refills before the 20 MP cost is taken.
  playerHp = 2000;
  heal({50});
  EXPECT_EQ(healPerkReady, 0);
  EXPECT_EQ(playerMp, 180);  // refilled to 200, then the cost
}

// The d100 face of 50 is queued first; any rider rolls follow. Cases with no rider faces show that
// those riders draw nothing.
TEST_F(Heal, ClassRaceAndDisciplineRiders) {
  struct Case {
    const char* className;
    const char* race;
    const char* discipline;
    double charge, distanceBefore;
    std::vector<int> faces;  // after the d100
    double avoid, dodge, block, confuse, shock, bleed;
  };
  // The Ranger confuses only on a 1; the Avenger shocks for 2 on a 1 and for 1 on a 3; the Slythin
  // rolls only at distance 2 or less and dodges on a 1; the Flammkin bleeds the enemy for 7 on a
  // 1.
  const Case cases[] = {
      {"Assassin", "None", "None", 0, 5, {}, 1, 0, 0, 0, 0, 0},
      {"Assassin", "None", "None", 1, 5, {}, 0, 0, 0, 0, 0, 0},  // a CHARGE is coming
      {"Wizard", "None", "None", 0, 5, {}, 1, 0, 0, 0, 0, 0},
      {"Ranger", "None", "None", 0, 5, {1}, 1, 0, 0, 2, 0, 0},
      {"Ranger", "None", "None", 0, 5, {2}, 1, 0, 0, 0, 0, 0},
      {"Barbarian", "None", "None", 0, 5, {}, 0, 0, 0, 0, 0, 0},
      {"Paladin", "None", "Templar", 0, 5, {}, 1, 0, 1, 0, 0, 0},
      {"Paladin", "None", "Avenger", 1, 5, {1}, 0, 0, 0, 0, 2, 0},
      {"Paladin", "None", "Avenger", 0, 5, {3}, 0, 0, 0, 0, 1, 0},
      {"Druid", "Slythin", "None", 0, 2, {1}, 1, 1, 0, 0, 0, 0},
      {"Druid", "Slythin", "None", 0, 2, {4}, 0, 0, 0, 0, 0, 0},
      {"Druid", "Slythin", "None", 0, 3, {}, 0, 0, 0, 0, 0, 0},  // too far: no roll
      {"Druid", "Flammkin", "None", 0, 5, {1}, 0, 0, 0, 0, 0, 7},
      {"Druid", "Flammkin", "None", 0, 5, {5}, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    freshExchange();
    className = c.className;
    raceName = c.race;
    disciplineName = c.discipline;
    chargeArmed = c.charge;
    distance = c.distanceBefore;
    combatDrawScript.active = true;
    combatDrawScript.faces.push_back(50);
    for (int face : c.faces) combatDrawScript.faces.push_back(face);
    // useHeal is called directly because the heal helper would replace the scripted faces set up
    // above.
    useHeal();
    SCOPED_TRACE(std::string(c.className) + " " + c.race + " " + c.discipline);
    EXPECT_EQ(avoidNextAttack, c.avoid);
    EXPECT_EQ(dodgeNextAttack, c.dodge);
    EXPECT_EQ(blockNextAttack, c.block);
    EXPECT_EQ(enemyConfuse, c.confuse);
    EXPECT_EQ(enemyShock, c.shock);
    EXPECT_EQ(enemyBleed, c.bleed);
    if (c.shock > 0) {
      EXPECT_EQ(chargeArmed, 0);  // the interrupt cancels the wind-up
    }
  }
}

// The Hopeful charm adds 150 on top of the 928 heal, the Priest's barrier goes from 2 to 4 turns,
// and a RESILIENT enemy regains half of the base amount: 928 / 2 = 464.
TEST_F(Heal, CharmBarrierMeterEnemyAndMaximumHp) {
  charmPrefix = "Hopeful";
  disciplineName = "Priest";
  barrierTurns = 2;
  divinationMeterOn = 1;
  enemyAffix2 = "<RESILIENT> ";
  enemyHp = 500;
  playerHp = 1000;
  heal({50});
  EXPECT_EQ(playerHp, 1000 + 150 + 928);
  EXPECT_EQ(barrierTurns, 4);
  EXPECT_EQ(divinationMeter, 1);
  EXPECT_EQ(enemyHp, 500 + 464);

  freshExchange();
  raceName = "Sonite";
  vitality = 40;
  // VIT 40 at 25 HP per point gives a base of 1000; the Sonite heal adds a bonus of 40, and the
  // 1.08 factor turns 1040 into 1123.2, kept as 1123.
  healthPerVitality = 25;
  bonusMaxHp = maxHpPenalty = 0;
  playerHp = 900;
  playerMaxHp = 1080;
  heal({50});
  EXPECT_EQ(maxHpBonus, 40);
  EXPECT_EQ(playerMaxHp, 1123);  // (1000 + 40) x 1.08
  EXPECT_EQ(playerHp, 1123);     // capped at the new maximum
}

// The sixth heal plays the first pitch again, after the cycle has run through all five stages.
TEST_F(Heal, SuccessiveHealsFallInPitchAndWrapAfterFive) {
  playerMp = 200;
  for (int i = 0; i < 6; ++i) heal({50});
  EXPECT_EQ(effects(),
            (std::vector<std::string>{"GHealPitchUp2", "GHealPitchUp", "GHeal", "GHealPitchDown",
                                      "GHealPitchDown2", "GHealPitchUp2"}));
  EXPECT_EQ(healSoundStage, 2);
  // Stage 9 is outside the five-stage cycle: the plain heal sound plays and the stage only goes up
  // by one.
  healSoundStage = 9;
  playHealSound();
  EXPECT_EQ(effects().back(), "GHeal");
  EXPECT_EQ(healSoundStage, 10);  // only the fifth stage wraps
}

// The first dice list is the heal's d100; the second feeds the upkeep that closes the action,
// which is why turnNumber is checked along with HP.
TEST_F(Heal, KeysFourAndDollarHealAndEndTheAction) {
  for (const char* key : {"4", "$"}) {
    freshExchange();
    intelligence = 20;
    vitality = 40;
    playerMaxHp = 5000;
    playerHp = 1000;
    dice({50});
    dice({2, 0, 10, 100, 1, 100, 1});  // the upkeep that ends the action
    dispatchBattleCommand(key);
    EXPECT_EQ(playerHp, 1928) << key;
    EXPECT_EQ(turnNumber, 6) << key;
  }
}

}  // namespace
