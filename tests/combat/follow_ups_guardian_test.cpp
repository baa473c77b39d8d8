/*
 * Tests the follow-up keys (grapple, hit confirm, focus, charge, Guardian) through
 * dispatchBattleCommand, plus the Guardian's attack, the orb and panel drawings, and Automatic
 * Combat's choices. FollowUps scripts only each strike's faces and lets the ending upkeep draw
 * from the seeded engines. It then removes the misfit records those unscripted draws leave.
 * AutoCombat reads the chosen key back from battleInput after chooseAutoCombatMove or
 * chooseComboKey.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/auto_combat.h"
#include "combat/battle_loop.h"
#include "combat/combat_state.h"
#include "combat/guardian_turn.h"
#include "combat/player_battle_state.h"
#include "combat_fixture.h"
#include "runtime/audio.h"
#include "runtime/layout.h"
#include "state/settings.h"

namespace {

class FollowUps : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    loadAllEffects();
    audioLog().clear();
    // A damage roll of 100 keeps the expected figures round: the grapple's 400 and the charge's
    // 800 are multiples of it.
    damageRoll = 100;
  }
  // The strike's own faces are scripted; the upkeep that ends the action draws from the
  // seeded engines.
  void press(const std::string& word) {
    terminal.clear();
    terminal.row = terminal.column = 0;
    dice({});
    dispatchBattleCommand(word);
    // Only misfits starting with "unscripted" are dropped; any other misfit is kept.
    std::erase_if(combatDrawScript.misfits,
                  [](const std::string& misfit) { return misfit.rfind("unscripted", 0) == 0; });
  }
};

TEST_F(FollowUps, GrappleNeedsItsOpeningAndCloseRange) {
  grappleReady = 2;
  distance = 2;
  dice({1, 3});
  press("x");
  EXPECT_EQ(printed().front(), "> You have GRAPPLED and TOSSED Goblin for 400 damage!");
  expectWordColor("GRAPPLED", 10);
  EXPECT_EQ(grappleReady, 0);
  EXPECT_EQ(avoidNextAttack, 1);
  EXPECT_EQ(blockNextAttack, 0);

  // Too far, or an opening of 1 or 3: a counted wrong key that changes nothing else.
  for (const auto& [ready, far] : {std::pair{2.0, 3.0}, {1.0, 1.0}, {3.0, 1.0}}) {
    freshExchange();
    grappleReady = ready;
    distance = far;
    press("X");
    EXPECT_EQ(printed().front(), "> -- ABILITY HAS FAILED: INCORRECT KEY --");
    EXPECT_EQ(wrongKeyCount, 1);
  }
}

TEST_F(FollowUps, HitConfirmByClassAndRange) {
  struct Row {
    const char* cls;
    double range;
    int d2, d4;
    const char* line;
    double enemyLeft, grappleAfterUpkeep;
  };
  // A Barbarian at range 2 keeps the grapple opening at 2 through the upkeep, while a strike with
  // no class at range 3 leaves it at 0. Both rows clear the enemy's charge flag and stage.
  const Row rows[] = {
      {"Barbarian", 2, 2, 1, "> You have HIT CONFIRMED and TAPPED Goblin for 300 damage!", 700, 2},
      {"None", 3, 1, 4, "> You have HIT CONFIRMED and NICKED Goblin for 50 damage!", 950, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.cls);
    freshExchange();
    damageRoll = 100;
    className = row.cls;
    hitConfirmCharges = 1;
    distance = row.range;
    enemyChargeFlag = enemyChargeStage = 1;
    dice({row.d2, row.d4});
    press("z");
    EXPECT_EQ(printed().front(), row.line);
    EXPECT_EQ(grappleReady, row.grappleAfterUpkeep);
    EXPECT_EQ(hitConfirmCharges, 0);
    EXPECT_EQ(enemyChargeFlag + enemyChargeStage, 0);
  }

  // A Paladin's uses one of its two charges; a Wizard's shocks.
  freshExchange();
  className = "Paladin";
  playerHp = 300;
  hitConfirmCharges = 2;
  dice({1, 2});
  press("Z");
  EXPECT_EQ(hitConfirmCharges, 0);  // one spent, one counted down by the upkeep

  freshExchange();
  className = "Wizard";
  hitConfirmCharges = 1;
  dice({1, 2});
  press("z");
  EXPECT_EQ(enemyShock, 1);
}

// A combo of 3 doubles to 6; without focusReady the same key is a counted wrong key.
TEST_F(FollowUps, FocusDoublesTheCombo) {
  focusReady = 1;
  comboCount = 3;
  press("f");
  EXPECT_EQ(printed().front(), "> You have FOCUSED your energy, DOUBLING your combo count!");
  EXPECT_EQ(comboCount, 6);

  freshExchange();
  press("F");
  EXPECT_EQ(wrongKeyCount, 1);
}

TEST_F(FollowUps, ChargeHitsOnTheComboOrTheClassRoll) {
  chargeReady = 1;
  distance = 5;
  dice({1, 50, 1, 2});  // class d3 1: a hit whatever the d100
  press("c");
  // 4 x 100, and twice the distance left (2) x 100.
  EXPECT_EQ(printed().front(), "> You have CHARGED and CRUSHED Goblin for 800 damage!");

  freshExchange();
  damageRoll = 100;
  chargeReady = 1;
  comboCount = 3;
  // A miss also clears the combo, the charge and the open grapple.
  grappleReady = 2;
  dice({2, 50});
  press("C");
  EXPECT_EQ(printed().front(), "> You have MISSED your CHARGE, resetting your combo!");
  expectWordColor("MISSED", 11);
  EXPECT_EQ(comboCount, 0);
  EXPECT_EQ(chargeReady, 0);
  EXPECT_EQ(grappleReady, 0);

  // A Barbarian with full RAGE rolls no class die and always hits.
  freshExchange();
  damageRoll = 100;
  className = "Barbarian";
  rageMeter = 30;
  chargeReady = 1;
  distance = 2;
  dice({100, 2, 4});
  press("c");
  EXPECT_EQ(printed().front(), "> You have CHARGED and STOMPED ON Goblin for 600 damage!");
}

TEST_F(FollowUps, TheGuardianKeyIsNeverAWrongKey) {
  // No Guardian: refused, not counted.
  press("g");
  EXPECT_EQ(printed().front(), "> -- ABILITY HAS FAILED: INCORRECT KEY --");
  EXPECT_EQ(wrongKeyCount, 0);

  freshExchange();
  guardianOwned = 1;
  guardianEnergy = 7;
  press("G");
  EXPECT_EQ(printed().front(), "> Your Guardian is currently out of ENERGY.");
  EXPECT_EQ(guardianEnergy, 0);
  EXPECT_EQ(wrongKeyCount, 0);

  // Full energy: a full heal, the titled bosses' spells broken, and no line at all.
  freshExchange();
  guardianEnergy = 10;
  playerHp = 12;
  thornedArmorState = doomingState = 3;
  press("g");
  EXPECT_TRUE(printed().empty());
  EXPECT_EQ(playerHp, 1000);
  EXPECT_EQ(guardianActive, 1);
  EXPECT_EQ(thornedArmorState + doomingState, 0);
  guardianOwned = 0;
}

// The single face is the k draw. A Barbarian with 1 hits for 189 and a Druid with 6 for 468;
// enemyHp is checked once, after the loop, against the Druid's hit.
TEST_F(FollowUps, TheGuardianHitsByLevel) {
  const struct {
    const char* cls;
    int k;
    const char* line;
  } rows[] = {
      {"Barbarian", 1, "> Guardian has HIT Goblin for 189 damage."},
      {"Druid", 6, "> Guardian has HIT Goblin for 468 damage."},
  };
  for (const auto& row : rows) {
    freshExchange();
    className = row.cls;
    dice({row.k});
    attackWithGuardian();
    EXPECT_EQ(printed().front(), row.line);
  }
  EXPECT_EQ(enemyHp, 1000 - 468);
}

TEST_F(FollowUps, TheOrbAndTheGuardianPanelFitTheirRows) {
  drawOrbArt();
  // A blank row, the frame, a blank row, nine of the orb, the frame.
  EXPECT_EQ(row(1),
            "+-----------------------------------------------------------------------------+");
  EXPECT_EQ(row(12), row(1));
  EXPECT_NE(row(11).find("[===========]"), std::string::npos);
  for (int y = 2; y <= 11; ++y) EXPECT_LE(row(y).size(), 79u);

  terminal.clear();
  terminal.row = terminal.column = 0;
  printGuardianPanel();
  // The panel leaves the cursor at row 20, with its first 11 rows blank.
  EXPECT_EQ(terminal.row, 20);
  for (int y = 0; y < 11; ++y) EXPECT_EQ(row(y), "") << y;
  EXPECT_NE(row(19), "");
}

// Automatic Combat's choice, rule by rule.
class AutoCombat : public CombatTest {
 protected:
  // Returns the key that chooseAutoCombatMove wrote into battleInput.
  std::string choose() {
    chooseAutoCombatMove();
    return battleInput;
  }
};

// Rows run in the order the rules are tried. At exactly 500 of 1000 HP no follow-up is taken, and
// with 10 MP the choice is "1".
TEST_F(AutoCombat, TheRulesInTheirOrder) {
  struct Row {
    const char* label;
    void (*setup)();
    std::vector<int> faces;
    const char* chosen;
  };
  const Row rows[] = {
      {"the training dummy's 20th turn runs",
       [] {
         enemyName = "Virtual Machine";
         turnNumber = 20;
         hitConfirmCharges = 1;
       },
       {},
       "5"},
      {"a hit confirm above half HP", [] { hitConfirmCharges = 1; }, {}, "z"},
      {"at exactly half HP no follow-up",
       [] {
         hitConfirmCharges = 1;
         playerHp = 500;
         playerMp = 10;
       },
       {},
       "1"},
      {"a grapple within reach",
       [] {
         grappleReady = 2;
         distance = 2;
       },
       {},
       "x"},
      {"a focus", [] { focusReady = 1; }, {}, "f"},
      {"the ultimate whenever it is ready and RAGE is not full", [] { ultMeter = 2; }, {}, "r"},
      {"with full RAGE and high HP, on a d7 of 3",
       [] {
         ultMeter = 2;
         rageMeter = 30;
       },
       {3},
       "r"},
      {"ensnared against an IMMUNE enemy, with the ultimate ready",
       [] {
         ultMeter = 2;
         enemyImmune = 1;
         playerSnared = 1;
       },
       {},
       "5"},
      {"wounded with MP for a heal", [] { playerWounded = 1; }, {}, "4"},
      {"low HP with a Guardian at full energy",
       [] {
         playerHp = 300;
         guardianOwned = 1;
         guardianEnergy = 10;
         autoChainInProgress = 1;
       },
       {},
       "g"},
      {"very low HP heals", [] { playerHp = 399; }, {}, "4"},
      {"a guarding enemy, no chain under way: step back", [] { enemyGuarding = 1; }, {}, "1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    freshExchange();
    // Guardian ownership, the chain and the ultimate meter are cleared after freshExchange, so
    // each row turns on only what it needs.
    guardianOwned = 0;
    autoChainInProgress = 0;
    ultMeter = 0;
    row.setup();
    dice({});
    // dice({}) scripts nothing; the row's own faces, such as the d7 of 3, are pushed onto the
    // script directly.
    for (int face : row.faces) combatDrawScript.faces.push_back(face);
    EXPECT_EQ(choose(), row.chosen);
    // Choosing the Guardian also ends any automatic chain under way.
    if (std::string(row.chosen) == "g") {
      EXPECT_EQ(autoChainInProgress, 0);
    }
  }
  guardianOwned = 0;
}

// With attackSkillset 2, the keys run 1, 2, 3 as each used flag is set. Once the finisher is used,
// "3" is chosen again with the chain ended, and a charge at stage 2 makes it choose "1".
TEST_F(AutoCombat, PlaysAChainOutAndWaitsForAChargeToPass) {
  attackSkillset = 2;
  const char* expected[] = {"1", "2", "3"};
  double* flags[] = {&chainStarterUsed2, &chainLinkerUsed2, &chainFinisherUsed2};
  for (int i = 0; i < 3; ++i) {
    chooseComboKey();
    EXPECT_EQ(battleInput, expected[i]);
    EXPECT_EQ(autoChainInProgress, 1);
    *flags[i] = 1;
  }
  chooseComboKey();
  EXPECT_EQ(battleInput, "3");
  EXPECT_EQ(autoChainInProgress, 0);

  chargeStage = 2;
  chooseComboKey();
  EXPECT_EQ(battleInput, "1");
}

TEST_F(AutoCombat, AKeyPressedWhileItWaitsSwitchesItOff) {
  automaticCombatOn = 1;
  // A poll marker followed by "k" is queued. The already chosen "z" still comes back, automation
  // switches off, and takeAutoCombatStopped reports it only once.
  keys("<POLL>k");
  hitConfirmCharges = 1;
  EXPECT_EQ(choose(), "z");  // the move already chosen still runs
  EXPECT_EQ(automaticCombatOn, 0);
  EXPECT_TRUE(takeAutoCombatStopped());
  EXPECT_FALSE(takeAutoCombatStopped());

  automaticCombatOn = 1;
  // With no key queued, the second choice leaves automation on.
  choose();
  EXPECT_EQ(automaticCombatOn, 1);
  EXPECT_FALSE(takeAutoCombatStopped());
  automaticCombatOn = 0;
}

}  // namespace
