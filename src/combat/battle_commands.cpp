#include <algorithm>
#include <iterator>
#include <string>

#include "combat/action_end.h"
#include "combat/battle_loop.h"
#include "combat/chain_attacks.h"
#include "combat/combat_state.h"
#include "combat/follow_up_strikes.h"
#include "combat/guardian_turn.h"
#include "combat/heal.h"
#include "combat/player_battle_state.h"
#include "combat/reposition.h"
#include "combat/run_away.h"
#include "combat/special_abilities.h"
#include "combat/ultimate.h"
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

// The lower skillset's second row runs once, then the first row is back.
void bloodthrustKey() {
  useBloodthrust();
  specialSkillset = 1;
}

void manaExpungeKey() {
  useManaExpunge();
  specialSkillset = 1;
}

void adrenalSmashKey() {
  useAdrenalSmash();
  specialSkillset = 1;
}

// The ULT meter is spent whatever became of the ultimate.
void ultimateKey() {
  playUltimateCue();
  useUltimate();
  ultMeter = 0;
}

void cooldownsKey() {
  runConsoleCommand("CLS");
  useReposition();
}

// A key whose skillset is neither 1 nor 2 runs nothing.
void nothing() {}

bool always() {
  return true;
}
bool attackSkillset1() {
  return attackSkillset == 1;
}
bool attackSkillset2() {
  return attackSkillset == 2;
}
bool finisherMissed() {
  return finisherMissFlag != 0;
}
bool specialSkillset1() {
  return specialSkillset == 1;
}
bool specialSkillset2() {
  return specialSkillset == 2;
}
// In trouble, once a fight, the class special takes Riposte's place.
bool classSpecialDue() {
  return specialSkillset == 1 && classSpecialAvailable > 0 && playerHp < 0.33 * playerMaxHp &&
         riposteUnlocked == 1;
}
bool automaticCombatRuns() {
  return automaticCombatOn == 1;
}

struct CommandRow {
  const char* word;
  const char* otherForm;  // nullptr for words with one form
  bool (*when)();
  void (*run)();
};

// The battle's words, compared whole and case by case. The first row whose word matches
// and whose condition holds runs, and only that one: an action that changes a condition
// (a Reposition that swaps the skillset) never runs a second row.
const CommandRow kCommands[] = {
    {"1", "!", attackSkillset1, useAttack1a},
    {"1", "!", attackSkillset2, useAttack1b},
    {"1", "!", always, nothing},
    {"2", "@", attackSkillset1, useAttack2a},
    {"2", "@", attackSkillset2, useAttack2b},
    {"2", "@", always, nothing},
    {"3", "#", finisherMissed, missAttack},
    {"3", "#", attackSkillset1, useAttack3a},
    {"3", "#", attackSkillset2, useAttack3b},
    {"3", "#", always, nothing},
    {"4", "$", always, healKey},
    {"5", nullptr, always, tryRun},
    {"q", "Q", classSpecialDue, useClassSpecial},
    {"q", "Q", specialSkillset1, useRiposte},
    {"q", "Q", specialSkillset2, bloodthrustKey},
    {"q", "Q", always, nothing},
    {"w", "W", specialSkillset1, useBarrier},
    {"w", "W", specialSkillset2, manaExpungeKey},
    {"w", "W", always, nothing},
    {"e", "E", specialSkillset1, useChronoCapture},
    {"e", "E", specialSkillset2, adrenalSmashKey},
    {"e", "E", always, nothing},
    {"r", "R", always, ultimateKey},
    {"cooldowns", nullptr, automaticCombatRuns, cooldownsKey},
    {"g", "G", always, summonGuardian},
    {"s", "S", always, useMantra},
    {"d", "D", always, swapLowerSkillset},
    {"psn", nullptr, always, testPoison},
    {"expose", nullptr, always, testExpose},
    {"foc", nullptr, always, testFocus},
    {"enr", nullptr, always, testEnrage},
    {"opp", nullptr, always, testGrapple},
    {"hnc", nullptr, always, testHitConfirm},
    {"x", "X", always, useGrapple},
    {"z", "Z", always, useHitConfirm},
    {"f", "F", always, useFocus},
    {"c", "C", always, useCharge},
    {"?", nullptr, always, showReferencePages},
    {"beef", nullptr, always, devBeef},
    {"cc", nullptr, always, devFullCombo},
    {"ult", nullptr, always, devUlt},
    {"randaffix", nullptr, always, devRandomAffix},
    {"curse", nullptr, always, devCurse},
    {"kill", nullptr, always, devKill},
};
static_assert(std::size(kCommands) == 44);

bool matches(const CommandRow& row, const std::string& word) {
  return word == row.word || (row.otherForm != nullptr && word == row.otherForm);
}

}  // namespace

void dispatchBattleCommand(const std::string& word) {
  for (const CommandRow& row : kCommands) {
    if (matches(row, word) && row.when()) {
      row.run();
      return;
    }
  }
  runConsoleCommand("CLS");
  failIncorrectKey();
}
