#include "combat/skill_menu.h"

#include <string>

#include "combat/battle_panels.h"
#include "combat/battle_victory.h"
#include "combat/player_battle_state.h"
#include "enemies/monster_art.h"
#include "loot/equipped_weapon_art.h"
#include "progression/print_pieces.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/rules.h"

namespace {

// Three ">" per remaining turn, 15 characters in all.
std::string mantraBar() {
  if (mantraTurns < 1 || mantraTurns > 5 || mantraTurns != truncated(mantraTurns)) return "";
  const int filled = 3 * toInt32(mantraTurns);
  return std::string(filled, '>') + std::string(15 - filled, ' ');
}

const char* mantraEffect() {
  if (mantraType == "Reckoning") return "HP -> Damage";
  if (mantraType == "Immolation") return "MP -> Damage";
  if (mantraType == "Invigoration") return "MP -> Heal";
  return nullptr;
}

void printMantraRow() {
  const std::string bar = mantraBar();
  if (mantraUnlocked != 1) {
    if (playerLevel >= 15) {
      printIn(8, " [ ] (Locked - 20)");
      setTextColor(15);
    }
    out() << "\n";
    return;
  }
  const char* effect = mantraEffect();
  if (mantraTurns < 0) return;
  if (mantraTurns == 0) {
    if (effect == nullptr) return;
    std::string name = mantraType;
    name.resize(17, ' ');
    out() << " [S] " << name << "(----------)     ( No MP, " << effect << " For 5 Turns)"
          << "\n";
    return;
  }
  out() << " [S] Refresh Mantra   (----------)     ( No MP, (" << (effect ? effect : "") << ")";
  printIn(11, bar);
  printIn(15, ")");
  out() << "\n";
}

// One turn of an active Mantra, whether or not its row was shown.
void spendMantraTurn() {
  if (mantraTurns <= 0) return;
  mantraTurns -= 1;
  if (mantraType == "Reckoning") {
    playerHp -= truncated(0.1 * playerMaxHp);
    enemyHp -= truncated(0.1 * playerMaxHp * playerLevel / 20);
    clampPlayerHp();
    clampEnemyHp();
  } else if (mantraType == "Immolation") {
    playerMp -= truncated(0.1 * playerMaxMp);
    enemyHp -= truncated(0.1 * playerMaxMp * damageRoll * 0.1);
    clampMp();
    clampEnemyHp();
  } else if (mantraType == "Invigoration") {
    const double spent = truncated(playerMaxMp / 10);
    playerMp -= spent;
    playerHp += 10 * spent;
    clampPlayerHp();
  }
}

[[noreturn]] void showVictoryPath() {
  drawWeaponArt();
  if (playerHp < 0) playerHp = 1;
  playMonsterDeathSound();
  waitForEnter();
  victoryLatch = true;
  enterBattleVictory();
}

}  // namespace

// The rows of the attack keys, the heal, the lower skillset and the ultimate and run keys
// are drawn by the move labels; this panel holds the Mantra's row between its frames.
void showSkillMenu() {
  if (enemyHp <= 1) showVictoryPath();
  inBattle = 1;
  out() << "\n";
  printBattleFrameLine();
  printMantraRow();
  spendMantraTurn();
  printBattleFrameLine();
  setTextColor(15);
  out() << ">";
}
