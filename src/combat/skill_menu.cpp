/*
 * Draws the battle's move panel from the shared character, enemy and battle state, and moves an
 * active Mantra on by one turn while drawing it. showSkillMenu is the only entry point. It prints
 * a frame line, the chain rows of the active attack skillset, the heal row, the Mantra row, the
 * lower skillset rows and the ultimate and run row, then a closing frame and the prompt. The
 * Mantra turn is spent after its row is printed, so the row shows the turns left before this turn.
 * An enemy at 1 HP or less skips the panel and goes to the victory path, which does not return.
 */
#include "combat/skill_menu.h"

#include <iterator>
#include <string>

#include "combat/battle_panels.h"
#include "combat/battle_victory.h"
#include "combat/combat_state.h"
#include "combat/exchange_rules.h"
#include "combat/lower_skillset_rows.h"
#include "combat/move_labels.h"
#include "combat/player_battle_state.h"
#include "enemies/current_enemy.h"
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
#include "state/equipment.h"
#include "state/rules.h"

namespace {

// Three ">" per remaining turn, 15 characters in all.
std::string mantraBar() {
  // Any count outside 1 to 5, or a fractional one, gives an empty bar, so 15 - filled never goes
  // negative. For example, 2 turns give six ">" and nine blanks.
  if (mantraTurns < 1 || mantraTurns > 5 || mantraTurns != truncated(mantraTurns)) return "";
  const int filled = 3 * toInt32(mantraTurns);
  return std::string(filled, '>') + std::string(15 - filled, ' ');
}

// An unknown type gives nullptr, and both callers check for it before printing.
const char* mantraEffect() {
  if (mantraType == "Reckoning") return "HP -> Damage";
  if (mantraType == "Immolation") return "MP -> Damage";
  if (mantraType == "Invigoration") return "MP -> Heal";
  return nullptr;
}

// A locked Mantra only shows a grey hint, and only from level 15; otherwise it prints a bare
// newline. A count of 0 offers the cast, and a positive count offers Refresh with the bar. A
// negative count, or a count of 0 with an unknown type, prints nothing at all, not even the
// newline.
void printMantraRow() {
  setTextColor(15);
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
    // Pads or cuts the name to 17 characters so the bracketed columns line up with the other rows.
    name.resize(17, ' ');
    out() << " [S] " << name << "(----------)     ( No MP, " << effect << " For 5 Turns)"
          << "\n";
    return;
  }
  // An unknown type still prints the row, with empty parentheses in place of the effect.
  out() << " [S] Refresh Mantra   (----------)     ( No MP, (" << (effect ? effect : "") << ")";
  printIn(11, bar);
  printIn(15, ")");
  out() << "\n";
}

// One turn of an active Mantra, whether or not its row was shown.
void spendMantraTurn() {
  // Reckoning with 400 max HP at level 10 costs 40 HP and deals truncated(0.1*400*10/20) = 20.
  // Invigoration with 55 max MP spends truncated(5.5) = 5 MP and heals 50.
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

// The MP a plain Reposition restores, as the Reposition row shows it.
std::string repositionRow(int key) {
  // The MP shown is the sum of the base, armour and shield Reposition values. Only the first
  // matching side effect is named, checked in the order guard, exposure, enrage.
  std::string row = "  " + std::to_string(key) + "  -Reposition-     -Restore MP-     (+" +
                    wholeText(repositionMpBase + armourRepositionMp + shieldRepositionMp);
  if (enemyGuarding == 1) return row + " MP, Break Opponent's Guard)";
  if (playerExpose > 0) return row + " MP, Reduce Exposure Status)";
  if (enemyEnraged > 0) return row + " MP, Reduce Opponent's Enrage)";
  return row + " MP)";
}

void printRepositionRow(int key) {
  setTextColor(15);
  out() << repositionRow(key) << "\n";
}

// Keys 1 to 3 follow the active skillset's chain: a used key turns into a Reposition, and
// key 3 arms the Finisher.
void printAttackRows() {
  // Any other skillset value draws no attack rows. For example, with only the starter used, key 1
  // becomes a Reposition, key 2 is offered as the Linker and key 3 as the Starter, unless the
  // Finisher is armed.
  if (attackSkillset != 1 && attackSkillset != 2) return;
  const int skillset = attackSkillset == 1 ? 1 : 2;
  const bool starterUsed = (skillset == 1 ? chainStarterUsed1 : chainStarterUsed2) == 1;
  const bool linkerUsed = (skillset == 1 ? chainLinkerUsed1 : chainLinkerUsed2) == 1;
  const bool finisherArmed = (skillset == 1 ? chainFinisherUsed1 : chainFinisherUsed2) == 1;

  if (starterUsed) {
    printRepositionRow(1);
  } else {
    printAttackKeyRow(skillset, 1, linkerUsed ? ChainRole::Linker : ChainRole::Starter);
  }
  if (linkerUsed) {
    printRepositionRow(2);
  } else {
    printAttackKeyRow(skillset, 2, starterUsed ? ChainRole::Linker : ChainRole::Starter);
  }
  const bool bothUsed = starterUsed && linkerUsed;
  if (finisherArmed) {
    printAttack3Row(skillset, ChainRole::Finisher, bothUsed);
  } else {
    printAttack3Row(skillset, bothUsed ? ChainRole::Linker : ChainRole::Starter, false);
  }
}

struct HealPerkRow {
  const char* perk;
  const char* details;
};

// Each detail string carries its own leading blanks so that every perk name ends on the same
// column.
const HealPerkRow kHealPerkRows[] = {
    {"Innervate", "        (Special---)     (-20 MP, Restore HP 100%)"},
    {"Blood Pact", "       (Special---)     (-20 MP, Restore HP, 2x Bleed Stacks)"},
    {"Aether Grasp", "     (Special---)     (-20 MP, Restore HP, Restore MP 100%)"},
};
static_assert(std::size(kHealPerkRows) == 3);

// Any name other than these two, here Aether Grasp, requires the player to be below half max HP.
bool healPerkConditionHolds(const std::string& perk) {
  if (perk == "Innervate") return enemyMark > 0;
  if (perk == "Blood Pact") return enemyBleed > 0;
  return playerHp < 0.5 * playerMaxHp;
}

// The perk row replaces the class heal only while the perk is unlocked and ready and its condition
// holds right now.
const HealPerkRow* readyHealPerk() {
  if (healPerkUnlocked != 1 || healPerkReady != 1) return nullptr;
  for (const HealPerkRow& row : kHealPerkRows) {
    if (healPerk == row.perk && healPerkConditionHolds(row.perk)) return &row;
  }
  return nullptr;
}

// Each heal of the fight weakens the next; INT and VIT strengthen it.
double healAmount() {
  // At level 10 the base is 750. After 20 earlier heals the factor 1 - 20/40 halves it to 375, and
  // INT 40 with VIT 60 multiplies that by 1.5, giving 562.5.
  const double h = healCount;
  return (playerLevel * 25 + 500) * (1 - h / (h + 20)) *
         ((0.5 * intelligence + 0.5 * vitality) / 100 + 1);
}

void printHealRow() {
  // A snare hides both the perk row and the class heal.
  if (playerSnared > 0) {
    printIn(8, " [4] -Ensnared-       (----------)");
    out() << "\n";
    setTextColor(15);
    return;
  }
  if (const HealPerkRow* perk = readyHealPerk()) {
    printIn(15, " [");
    printIn(10, "4");
    printIn(15, "] ");
    out() << perk->perk << perk->details << "\n";
    return;
  }
  setTextColor(15);
  // A Paladin is shown 5% more than the base amount. A class not listed here gets no heal row at
  // all.
  if (className == "Paladin") {
    out() << " [4] Holy Light       (---Heal---)     (-20 MP, Restore "
          << wholeText(healAmount() * 1.05) << " HP)"
          << "\n";
  } else if (className == "Assassin" || className == "Wizard" || className == "Ranger") {
    out() << " [4] Dazing Heal      (---Heal---)     (-20 MP, 66% Daze, Restore "
          << wholeText(healAmount()) << " HP)"
          << "\n";
  } else if (className == "Druid" || className == "Barbarian" || className == "Battlemage") {
    out() << " [4] Heal             (---Heal---)     (-20 MP, Restore " << wholeText(healAmount())
          << " HP)"
          << "\n";
  }
}

// The run chance the label shows, with the fight's penalty k.
std::string runChance(double penalty) {
  // With effective DEX 20, agility is 120, so a penalty of 90 shows 100*30/120 = 25%.
  const double agility = effectiveDexterity + 100;
  return wholeText(100 * (agility - penalty) / agility);
}

// leadingBlanks lines the break-free key up with the Run column of the row it replaces.
void printBreakFree(int leadingBlanks) {
  printIn(15, std::string(leadingBlanks, ' ') + "[");
  printIn(10, "5");
  printIn(15, "] ");
  printIn(10, "BREAK FREE");
  out() << "\n";
  setTextColor(15);
}

// The Blue Slime always shows 0%. Other enemies use a penalty of 90 when the fight id is non-zero
// and 80 for fight id 0.
void printRunWithoutUltimate() {
  printIn(15, "     ");
  printIn(8, "           ");
  setTextColor(15);
  if (playerSnared > 0) return printBreakFree(47);
  const std::string lead(49, ' ');
  if (enemyName == "Blue Slime") {
    out() << lead << "[5] Run (0%)"
          << "\n";
  } else {
    out() << lead << "[5] Run (" << runChance(fightId != 0 ? 90 : 80) << "%)"
          << "\n";
  }
}

// The ultimate counts as ready at a meter of 2 or more, with the player neither snared nor cursed.
// The combo multiplier is computed only when rage has reached 30, before that row is drawn.
void printUltimateAndRunRow() {
  if (ultUnlocked != 1) return printRunWithoutUltimate();
  if (ultMeter >= 2 && playerSnared == 0 && playerCursed == 0) {
    if (rageMeter >= 30) computeComboMultiplier();
    printUltimateRow(rageMeter >= 30);
    return;
  }
  // The placeholder reads Cursed only when the player is cursed and not snared; a snare shows Not
  // Ready.
  const bool cursedOnly = playerSnared <= 0 && playerCursed > 0;
  const char* state = cursedOnly ? "-Cursed-   " : "-Not Ready-";
  printIn(8, std::string(" [R] ") + state + "      (----------)");
  setTextColor(15);
  if (playerSnared > 0) return printBreakFree(29);
  const std::string lead(31, ' ');
  // These three cases show 100%. Any other enemy uses a penalty of 85 for a non-zero fight id and
  // 70 for fight id 0.
  if (enemyName == "Blue Slime" || survivalModeActive == 1 || enemyName == "Virtual Machine") {
    out() << lead << "[5] Run (100%)"
          << "\n";
  } else {
    out() << lead << "[5] Run (" << runChance(fightId != 0 ? 85 : 70) << "%)"
          << "\n";
  }
}

// Negative HP is raised to 1 before the death sound, and the latch is set before entering the
// victory, which does not return.
[[noreturn]] void showVictoryPath() {
  drawWeaponArt();
  if (playerHp < 0) playerHp = 1;
  playMonsterDeathSound();
  waitForEnter();
  victoryLatch = true;
  enterBattleVictory();
}

}  // namespace

void showSkillMenu() {
  // The same 1 HP threshold that dealToEnemy uses to count an enemy as felled.
  if (enemyHp <= 1) showVictoryPath();
  inBattle = 1;
  setTextColor(15);
  out() << "\n";
  printBattleFrameLine();
  printAttackRows();
  printHealRow();
  printMantraRow();
  // Runs after the Mantra row is printed, so the bar shows the count from before this turn is
  // spent.
  spendMantraTurn();
  printLowerSkillsetRows();
  printUltimateAndRunRow();
  printBattleFrameLine();
  setTextColor(15);
  out() << ">";
}
