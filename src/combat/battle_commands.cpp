#include <algorithm>
#include <iterator>
#include <string>

#include "combat/action_end.h"
#include "combat/battle_loop.h"
#include "combat/chain_attacks.h"
#include "combat/combat_state.h"
#include "combat/heal.h"
#include "combat/player_battle_state.h"
#include "combat/run_away.h"
#include "enemies/current_enemy.h"
#include "front/build_info.h"
#include "manual/reference_pages.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/rules.h"
#include "state/settings.h"
#include "text_lists/random_text.h"
#include "town/hub_loop.h"

namespace {

// A result line: a line break and ">", the text, two line breaks.
void printResult(const std::string& text) {
  out() << "\n>" << text << "\n\n";
}

// A skillset other than 1 or 2 runs nothing for its key.
void attackKey1() {
  if (attackSkillset == 1) useAttack1a();
  if (attackSkillset == 2) useAttack1b();
}

void attackKey2() {
  if (attackSkillset == 1) useAttack2a();
  if (attackSkillset == 2) useAttack2b();
}

void attackKey3() {
  if (finisherMissFlag != 0) {
    missAttack();
  } else if (attackSkillset == 1) {
    useAttack3a();
  } else if (attackSkillset == 2) {
    useAttack3b();
  }
}

void healKey() {
  useHeal();
  checkEnemyDefeated();
}

void useMantra() {
  if (mantraUnlocked != 1) {
    failIncorrectKey();
    return;
  }
  effectChannel.playEffect("GMantra", soundEffectsOff);
  if (attackSkillset != 1 && attackSkillset != 2) return;
  mantraTurns = 5;
  printResult(" Mantra of " + mantraType + " has been activated!");
  checkEnemyDefeated();
}

void swapLowerSkillset() {
  if (freezingSwapUnlocked != 1) {
    failIncorrectKey();
    return;
  }
  effectChannel.playEffect("GSwapSkillset", soundEffectsOff);
  if (specialSkillset == 1) {
    specialSkillset = 2;
  } else if (specialSkillset == 2) {
    specialSkillset = 1;
  }
  if (icyRitualDone == 0) {
    icyRitualDone = 1;
    enemyFreeze += freezeTurns;
    printResult(" You have partaken in an icy ritual!");
  } else {
    printResult(" You have swapped your lower skillset.");
  }
  checkEnemyDefeated();
}

// Reading the pages costs the turn and the combo.
void showReferencePages() {
  if (bossMeterActive && enemyAffix1.empty() && enemyAffix2.empty() && enemyAffix3.empty()) {
    showBossMetersPage();
  } else {
    showAffixesPage();
  }
  showStatusEffectsPage();
  runConsoleCommand("CLS");
  out() << "\n"
        << "> You have finished browsing the reference screen!"
        << "\n\n";
  checkEnemyDefeated();
  comboCount = 0;
  attackCounter = 0;
}

// Test words, open in every fight; none of them ends the action.
void testPoison() {
  runConsoleCommand("CLS");
  playerPoison = std::min(playerPoison + 1, 4.0);
  playerHp = playerMaxHp;
}

void testExpose() {
  runConsoleCommand("CLS");
  playerExpose = std::min(playerExpose + 1, 9.0);
  playerHp = playerMaxHp;
}

void testFocus() {
  focusReady = 1;
}

void testEnrage() {
  enemyEnraged += 10;
}

void testGrapple() {
  grappleReady = 2;
}

void testHitConfirm() {
  hitConfirmCharges = 1;
  chargeReady = 1;
}

// Developer words; behind the cheat switch or the debug build they are wrong keys.
bool developerGateOpen() {
  return cheatMode != 0 || debugMode == 1;
}

void developerWord(void (*effect)()) {
  if (!developerGateOpen()) {
    runConsoleCommand("CLS");
    failIncorrectKey();
    return;
  }
  effect();
}

void devBeef() {
  developerWord([] {
    runConsoleCommand("CLS");
    vitality += 500;
    recomputeMaxHp();
    playerHp = playerMaxHp;
  });
}

void devFullCombo() {
  developerWord([] {
    comboCount = 99;
    ultMeter = 2;
  });
}

void devUlt() {
  developerWord([] { ultMeter = 2; });
}

void devRandomAffix() {
  developerWord([] {
    runConsoleCommand("CLS");
    enemyAffix1 = randomText.pickAffixTag();
    enemyAffix2.clear();
    enemyAffix3.clear();
  });
}

void devCurse() {
  developerWord(setCursedUnlessSestarne);
}

void devKill() {
  developerWord([] {
    runConsoleCommand("CLS");
    enemyHp = 0;  // the victory follows the enemy's turn
  });
}

struct CommandRow {
  const char* word;
  void (*run)();
};

// The battle's words, compared whole and case by case. The specials, the
// ultimate, the Guardian, the follow-up strikes and Automatic Combat's word join the table
// with their moves; until then they are wrong keys.
const CommandRow kCommands[] = {
    {"1", attackKey1},
    {"!", attackKey1},
    {"2", attackKey2},
    {"@", attackKey2},
    {"3", attackKey3},
    {"#", attackKey3},
    {"4", healKey},
    {"$", healKey},
    {"5", tryRun},
    {"s", useMantra},
    {"S", useMantra},
    {"d", swapLowerSkillset},
    {"D", swapLowerSkillset},
    {"psn", testPoison},
    {"expose", testExpose},
    {"foc", testFocus},
    {"enr", testEnrage},
    {"opp", testGrapple},
    {"hnc", testHitConfirm},
    {"?", showReferencePages},
    {"beef", devBeef},
    {"cc", devFullCombo},
    {"ult", devUlt},
    {"randaffix", devRandomAffix},
    {"curse", devCurse},
    {"kill", devKill},
};
static_assert(std::size(kCommands) == 26);

}  // namespace

void dispatchBattleCommand(const std::string& word) {
  for (const CommandRow& row : kCommands) {
    if (word == row.word) {
      row.run();
      return;
    }
  }
  runConsoleCommand("CLS");
  failIncorrectKey();
}
