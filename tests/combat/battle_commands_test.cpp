/*
 * Checks `dispatchBattleCommand` one command at a time on the `CombatTest` fixture. Effects are
 * loaded and the audio log emptied so effect plays can be counted. Commands that end an action
 * draw the upkeep faces scripted by `upkeepDice`, while the test words run no upkeep. Each command
 * starts on a cleared terminal, so `printed` shows only its own output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/action_end.h"
#include "combat/battle_loop.h"
#include "combat/player_battle_state.h"
#include "combat/skill_menu.h"
#include "combat_fixture.h"
#include "front/build_info.h"
#include "runtime/audio.h"
#include "state/settings.h"
#include "town/hub_loop.h"

namespace {

// Commands of the battle loop, one at a time, with the enemy far from down.
class BattleCommands : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    loadAllEffects();
    audioLog().clear();
  }
  // The pass that ends an action: no drift, a damage roll of 0, no dodge, no block, the
  // charms' d20, no passive-tree proc, no guard.
  void upkeepDice() { dice({2, 0, 10, 100, 1, 100, 1}); }
  // Clearing the terminal and putting the cursor at 0,0 makes the first printed line this
  // command's own.
  void command(const std::string& word) {
    terminal.clear();
    terminal.row = terminal.column = 0;
    dispatchBattleCommand(word);
  }
  // Counts audio lines that start with "effect", the id and a space; the space keeps the count
  // from matching a longer id that begins with the same letters.
  int effects(const std::string& id) const {
    int count = 0;
    for (const auto& line : audioLog()) count += line.rfind("effect " + id + " ", 0) == 0;
    return count;
  }
};

// Each wrong key adds one to the count and empties the combo. The cooldowns page consumes both
// queued keys and sets the count back to 0. While the Guardian fights, a wrong key leaves the
// count as it was.
TEST_F(BattleCommands, WrongKeysAreCountedExceptWhileTheGuardianFights) {
  comboCount = 4;
  for (int i = 1; i <= 6; ++i) {
    upkeepDice();
    command(i % 2 == 0 ? "hello" : "x");
    EXPECT_EQ(wrongKeyCount, i);
  }
  EXPECT_EQ(printed().front(), "> -- ABILITY HAS FAILED: INCORRECT KEY --");
  EXPECT_EQ(comboCount, 0);

  keys("1\n");
  upkeepDice();
  command("cooldowns");
  EXPECT_EQ(wrongKeyCount, 0);
  EXPECT_EQ(device->keysLeft(), 0u);

  guardianActive = 1;
  wrongKeyCount = 6;
  upkeepDice();
  command("zz");
  EXPECT_EQ(wrongKeyCount, 6);
}

// A miss prints its own line, empties the combo and all six chain flags, and is neither counted
// nor given the incorrect-key effect. Running out of MP empties the combo too, but does play that
// effect once.
TEST_F(BattleCommands, AMissEmptiesTheComboAndBothChains) {
  finisherMissFlag = 1;
  comboCount = 7;
  chainStarterUsed1 = chainLinkerUsed1 = chainFinisherUsed1 = 1;
  chainStarterUsed2 = chainFinisherUsed2 = 1;
  upkeepDice();
  command("#");
  EXPECT_EQ(printed().front(), "> Your attack has MISSED!");
  EXPECT_EQ(comboCount, 0);
  EXPECT_EQ(chainStarterUsed1 + chainLinkerUsed1 + chainFinisherUsed1 + chainStarterUsed2 +
                chainLinkerUsed2 + chainFinisherUsed2,
            0);
  EXPECT_EQ(wrongKeyCount, 0);
  EXPECT_EQ(effects("GIncorrect"), 0);

  upkeepDice();
  terminal.clear();
  terminal.row = terminal.column = 0;
  comboCount = 3;
  failNotEnoughMp();
  EXPECT_EQ(printed().front(), "> -- ABILITY HAS FAILED: NOT ENOUGH MP --");
  EXPECT_EQ(comboCount, 0);
  EXPECT_EQ(effects("GIncorrect"), 1);
}

// With no attack skillset, the attack keys print nothing and change nothing.
TEST_F(BattleCommands, AnAttackKeyOfNoSkillsetDoesNothing) {
  attackSkillset = 0;
  command("1");
  command("@");
  EXPECT_EQ(wrongKeyCount, 0);
  EXPECT_EQ(enemyHp, 1000);
  EXPECT_TRUE(printed().empty());
}

// The first swap freezes the enemy for 2 and moves to skillset 2, and the second swap goes back to
// 1 without freezing again. Both play the swap effect, and lower and upper case both work. With
// the swap locked, the key counts as wrong.
TEST_F(BattleCommands, TheSwapFreezesOnlyOnItsFirstUse) {
  freezingSwapUnlocked = 1;
  upkeepDice();
  command("d");
  EXPECT_EQ(printed().front(), "> You have partaken in an icy ritual!");
  EXPECT_EQ(specialSkillset, 2);
  EXPECT_EQ(enemyFreeze, 2);
  upkeepDice();
  command("D");
  EXPECT_EQ(printed().front(), "> You have swapped your lower skillset.");
  EXPECT_EQ(specialSkillset, 1);
  EXPECT_EQ(enemyFreeze, 2);
  EXPECT_EQ(effects("GSwapSkillset"), 2);

  freezingSwapUnlocked = 0;
  upkeepDice();
  command("d");
  EXPECT_EQ(wrongKeyCount, 1);
  freezingSwapUnlocked = 0;
}

// The mantra starts at 5 turns. Drawing the move panel shows the refresh line, spends a turn down
// to 4 and applies its effect: the player drops from 1000 to 900 HP and the enemy loses 50.
TEST_F(BattleCommands, TheMantraRunsFiveDrawingsOfTheMovePanel) {
  mantraUnlocked = 1;
  mantraType = "Reckoning";
  upkeepDice();
  command("s");
  EXPECT_EQ(printed().front(), "> Mantra of Reckoning has been activated!");
  EXPECT_EQ(mantraTurns, 5);
  EXPECT_EQ(effects("GMantra"), 1);

  terminal.clear();
  terminal.row = terminal.column = 0;
  showSkillMenu();
  const std::vector<std::string> rows = printed();
  EXPECT_NE(std::find(rows.begin(), rows.end(),
                      " [S] Refresh Mantra   (----------)     ( No MP, (HP -> Damage)"
                      ">>>>>>>>>>>>>>>)"),
            rows.end());
  EXPECT_EQ(rows.back(), ">");
  EXPECT_EQ(mantraTurns, 4);
  EXPECT_EQ(playerHp, 900);
  EXPECT_EQ(enemyHp, 1000 - 50);  // 10% of 1000 x level 10 / 20
  EXPECT_EQ(inBattle, 1);
  mantraUnlocked = 0;
  mantraType = " ";
}

// Repeated test words stop at 4 poison and 9 expose, the poison word also restores HP to 1000, and
// the turn number stays at 5.
TEST_F(BattleCommands, TestWordsNeedNoGateAndEndNoAction) {
  playerHp = 5;
  for (int i = 0; i < 5; ++i) command("psn");
  EXPECT_EQ(playerPoison, 4);
  EXPECT_EQ(playerHp, 1000);
  for (int i = 0; i < 12; ++i) command("expose");
  EXPECT_EQ(playerExpose, 9);
  command("foc");
  command("enr");
  command("opp");
  command("hnc");
  EXPECT_EQ(focusReady, 1);
  EXPECT_EQ(enemyEnraged, 10);
  EXPECT_EQ(grappleReady, 2);
  EXPECT_EQ(hitConfirmCharges, 1);
  EXPECT_EQ(chargeReady, 1);
  EXPECT_EQ(turnNumber, 5);  // no upkeep ran
}

// Without cheat mode, "kill" counts as a wrong key and does nothing. With it, "beef" sets maximum
// HP to int(5100 x (1 + 0.002 x 510)) and fills HP to that value. "curse" needs debug mode
// instead.
TEST_F(BattleCommands, DeveloperWordsStayBehindTheirGate) {
  upkeepDice();
  command("kill");
  EXPECT_EQ(enemyHp, 1000);
  EXPECT_EQ(wrongKeyCount, 1);

  cheatMode = 1;
  command("cc");
  EXPECT_EQ(comboCount, 99);
  EXPECT_EQ(ultMeter, 2);
  command("randaffix");
  EXPECT_EQ(enemyAffix1.front(), '<');
  EXPECT_TRUE(enemyAffix2.empty() && enemyAffix3.empty());
  vitality = 10;
  healthPerVitality = 10;
  command("beef");
  EXPECT_EQ(playerMaxHp, static_cast<int>(5100 * (1 + 0.002 * 510)));
  EXPECT_EQ(playerHp, playerMaxHp);
  command("kill");
  EXPECT_EQ(enemyHp, 0);
  cheatMode = 0;
  ultMeter = 0;

  debugMode = 1;
  raceName = "Human";
  command("curse");
  EXPECT_EQ(playerCursed, 1);
  debugMode = 0;
}

// The reference screens take four keys, one for each of the three affix screens and the status
// page, and then end the action, so the combo and the attack counter are emptied.
TEST_F(BattleCommands, TheReferencePagesCostTheTurnAndTheCombo) {
  comboCount = 5;
  attackCounter = 2;
  keys("    ");  // three affix screens and the status page
  upkeepDice();
  command("?");
  EXPECT_EQ(printed().front(), "> You have finished browsing the reference screen!");
  EXPECT_EQ(comboCount, 0);
  EXPECT_EQ(attackCounter, 0);
  EXPECT_EQ(device->keysLeft(), 0u);
}

// With maximum HP at 1000, the HP gained here equals the wisdom value and stops at 1000. A Wizard
// below 500 HP gains 12 MP where a Ranger gains 7, and MP stops at maximum MP, as the Wand row's 6
// shows.
TEST(Regeneration, MpFromWisdomAndHpUpToTheMaximum) {
  struct Case {
    const char* name;
    double hp, wisdom, maxMp;
    const char* weapon;
    double mp, hpAfter;
  };
  // Maximum HP 1000; MP starts at 0; magicMastery 5.
  const Case cases[] = {
      {"Wizard", 490, 50, 60, "N/A", 12, 540}, {"Wizard", 500, 50, 60, "N/A", 7, 550},
      {"Ranger", 490, 50, 60, "N/A", 7, 540},  {"Ranger", 990, 300, 60, "N/A", 21.8, 1000},
      {"Ranger", 100, 0, 60, "Staff", 7, 100}, {"Ranger", 100, 0, 6, "Wand", 6, 100},
  };
  inBattle = 1;
  enemyHp = 100;
  magicMastery = 5;
  playerMaxHp = 1000;
  for (const Case& c : cases) {
    className = c.name;
    playerHp = c.hp;
    wisdom = c.wisdom;
    playerMaxMp = c.maxMp;
    playerMp = 0;
    weaponType = c.weapon;
    regeneratePlayer();
    EXPECT_DOUBLE_EQ(playerMp, c.mp) << c.name << " " << c.hp << " " << c.wisdom;
    EXPECT_EQ(playerHp, c.hpAfter);
  }
  // Nothing once the enemy is down or the battle is off screen.
  playerMp = 0;
  enemyHp = 0;
  regeneratePlayer();
  enemyHp = 100;
  inBattle = 0;
  regeneratePlayer();
  EXPECT_EQ(playerMp, 0);
  magicMastery = wisdom = 0;
}

}  // namespace
