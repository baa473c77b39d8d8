/*
 * Draws the move panel's D row and the Q, W and E rows of the lower skillset chosen by
 * specialSkillset. printLowerSkillsetRows prints the swap row first, then calls
 * keepBarrierInRange, which clamps the Barrier counters and builds the level and bar texts that
 * skillset 1's rows share. A specialSkillset other than 1 or 2 leaves only the swap row. Locked
 * rows print in grey (colour 8) and the rest in white (colour 15).
 */
#include "combat/lower_skillset_rows.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "combat/combat_state.h"
#include "combat/player_battle_state.h"
#include "progression/print_pieces.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/story.h"

namespace {

// Damage reduction shown for 1 to 6 Barrier stacks, in percent.
const int kBarrierDrPercent[] = {35, 43, 56, 67, 75, 82};
static_assert(std::size(kBarrierDrPercent) == 6);

// A whole stack count 1..6, or 0 for anything else.
int stackLevel() {
  // Matches only the whole counts 1 to 6; a count of 0, or of 7 or more, gives 0.
  for (int level = 1; level <= 6; ++level) {
    if (barrierStacks == level) return level;
  }
  return 0;
}

void greyLine(const std::string& text) {
  printIn(8, text);
  out() << "\n";
  setTextColor(15);
}

void notReadyLine(char key) {
  // For key E this prints " [E] -Not Ready-      (----------)" in grey.
  greyLine(std::string(" [") + key + "] -Not Ready-      (----------)");
}

void whiteLine(const std::string& text) {
  setTextColor(15);
  out() << text << "\n";
}

void printSwapRow() {
  if (freezingSwapUnlocked != 1) {
    // Below level 15 a blank line holds the row's place instead of the lock hint.
    if (playerLevel >= 15) {
      greyLine(" [ ] (Locked - 20)");
    } else {
      whiteLine("");
    }
    return;
  }
  printIn(15, " [");
  // Before the icy ritual the row offers the first swap, which also freezes, and shows its key in
  // colour 10.
  if (icyRitualDone == 0) {
    printIn(10, "D");
    printIn(15, "] Freezing Swap    (Special---)     ( Change Lower Skillset + Freeze)");
    out() << "\n";
    return;
  }
  std::string position;
  if (specialSkillset == 1) position = "(Front-----)";
  if (specialSkillset == 2) position = "(------Back)";
  out() << "D] Swap Skillset    " << position << "     ( Change Lower Skillset)"
        << "\n";
}

// Texts of the Barrier's level and remaining turns; also keeps its counters in range.
struct BarrierTexts {
  std::string levelA = " ";
  std::string levelB = " ";
  std::string bar = " ";
};

BarrierTexts keepBarrierInRange() {
  // Keeps the rule that stacks cannot outlive the Barrier's turns.
  if (barrierTurns == 0) barrierStacks = 0;
  BarrierTexts texts;
  // levelB stays a single blank unless the count is 1 to 6.
  if (barrierStacks == 0) texts.levelA = " (Lvl 0)";
  if (const int level = stackLevel(); level > 0) {
    texts.levelA = " (Lvl " + std::to_string(level) + ")";
    texts.levelB = "(Lvl " + std::to_string(level) + ")";
  }
  if (barrierTurns > 10) {
    barrierTurns = 10;
    texts.bar = std::string(10, '>');
  } else {
    // Builds a 10-character bar; for example, 3 turns give three '>' and seven blanks. A zero or
    // negative count keeps the one-blank default.
    for (int turns = 1; turns <= 10; ++turns) {
      if (barrierTurns == turns) texts.bar = std::string(turns, '>') + std::string(10 - turns, ' ');
    }
  }
  return texts;
}

void printClassSpecialRow() {
  // Any other class, the Battlemage included, prints no row here.
  if (className == "Wizard" || className == "Paladin") {
    whiteLine(" [Q] Mana Tide        (Special---)     ( No MP, Restore ALL Mana)");
  } else if (className == "Assassin" || className == "Ranger") {
    whiteLine(" [Q] Death Knell      (Special---)     ( No MP, Deal 10% of Enemy MAX HP)");
  } else if (className == "Barbarian" || className == "Druid") {
    whiteLine(" [Q] Subsistence      (Special---)     ( No MP, Restore ALL Health)");
  }
}

void printRiposteRow(const BarrierTexts& texts) {
  // The trailing blank gives both names seven characters, so the columns line up.
  const std::string name = wulfRewardGranted == 1 ? "Ravage " : "Riposte";
  const double hit = lastEnemyHitDamage;
  const double stacked = hit * (barrierStacks + 1);
  const double boost = 1 + damageMitigation;
  std::string damage = "No Damage)";
  // Example: a last hit of 10 with one stack and no mitigation gives stacked = 20 and a check
  // value of 50. The row then shows the smaller of 21 and the truncated 5 x damageRoll.
  if (toInt32(boost * (2 * hit + 1.5 * stacked)) >= 1) {
    const double dealt =
        std::min(truncated(0.5 * boost * (2 * hit + 1.1 * stacked)), truncated(5 * damageRoll));
    damage = "Deals " + numberText(dealt) + " Damage)";
  }
  const std::string head =
      barrierTurns > 0 ? " [Q] " + name + " " + texts.levelB + "  " : " [Q] " + name + "          ";
  whiteLine(head + "(----------)     (-30 MP, " + damage);
}

void printBarrierRow(const BarrierTexts& texts) {
  if (barrierUnlocked != 1) return greyLine(" [ ] (Locked - 10)");
  if (barrierTurns > 0) {
    const int level = stackLevel();
    // Stack counts outside 1 to 6 show 0% reduction.
    const double reduction = level > 0 ? kBarrierDrPercent[level - 1] : 0;
    // The wording follows the previous key: pressing W again shows Stack, and any other key shows
    // Refresh.
    const bool stacking = previousBattleInput == "w" || previousBattleInput == "W";
    setTextColor(15);
    out() << (stacking ? " [W] Barrier Stack    (--" : " [W] Barrier Refresh  (--")
          << numberText(reduction) << "% DR--)     (";
    // The upkeep shown is 10 MP for each stack, printed in colour 12.
    printIn(12, "-" + wholeText(10 * barrierStacks) + " MP/Turn");
    printIn(15, texts.levelA);
    printIn(11, texts.bar);
    printIn(15, ")");
    out() << "\n";
    return;
  }
  if (barrierStacks > 0) {
    return whiteLine(" [W] Activate Barrier (----------)     (-20 MP, Reduces Damage By" +
                     wholeText(100 * barrierReduction) + "%)");
  }
  whiteLine(" [W] Activate Barrier (----------)     (-20 MP, Reduces Incoming Damage)");
}

void printChronoRow() {
  if (chronoCaptureUnlocked != 1) return greyLine(" [ ] (Locked - 15)");
  // Capture needs an ULT meter of at least 2 and no snapshot. A snapshotTaken other than 0 or 1
  // falls through to Not Ready.
  if (ultMeter >= 2 && snapshotTaken == 0) {
    return whiteLine(" [E] Chrono Capture   (----------)     (  -ULT, Capture HP and MP)");
  }
  if (snapshotTaken == 1) {
    return whiteLine(" [E] Time Retrieval   (----------)     ( No MP, Set to " +
                     wholeText(snapshotHp) + " HP and " + wholeText(snapshotMp) + " MP)");
  }
  notReadyLine('E');
}

void printLowerSkillset1(const BarrierTexts& texts) {
  if (riposteUnlocked != 1) {
    greyLine(" [ ] (Locked - 5)");
  } else if (classSpecialAvailable > 0 && playerHp < 0.33 * playerMaxHp) {
    printClassSpecialRow();
  } else {
    printRiposteRow(texts);
  }
  printBarrierRow(texts);
  printChronoRow();
}

void printLowerSkillset2() {
  if (sacrificeUnlocked != 1) {
    greyLine(" [ ] (Locked - 25)");
  } else if (playerBleed == 0) {
    // Example: at 400 HP and a damage roll of 100 the row shows a cost of 300 HP and 37 damage.
    whiteLine(" [Q] Sacrifice        (----------)     (-" + wholeText(0.75 * playerHp) +
              " HP, Deal " + numberText(truncated(0.75 * playerHp * damageRoll / 400 * 0.5)) +
              ", Bleed Self)");
  } else if (playerBleed > 0) {
    // The shown damage never exceeds the player's maximum HP.
    const double dealt = std::min(truncated(0.5 * playerHp * damageRoll / 100 / 3), playerMaxHp);
    whiteLine(" [Q] Bloodthrust      (----------)     ( No MP, Deal " + numberText(dealt) +
              ", Transfer Bleed)");
  }

  if (manaEmbraceUnlocked != 1) {
    greyLine(" [ ] (Locked - 30)");
  } else if (playerHp < 0.5 * playerMaxHp) {
    whiteLine(" [W] Mana Embrace     (----------)     (-999 MP, Restore " +
              wholeText(playerMp / 10 * damageRoll) + " HP)");
  } else {
    whiteLine(" [W] Mana Expunge     (----------)     (-999 MP, Deal " +
              wholeText(playerMp / 30 * damageRoll) + " damage)");
  }

  if (adrenalSmashUnlocked != 1) {
    greyLine(" [ ] (Locked - 35)");
  } else if (enemyGuarding == 1) {
    whiteLine(" [E] Adrenal Smash    (----------)     (-99 MP, 200% ATK, Breaks Guard)");
  } else {
    notReadyLine('E');
  }
}

}  // namespace

void printLowerSkillsetRows() {
  printSwapRow();
  const BarrierTexts texts = keepBarrierInRange();
  if (specialSkillset == 1) printLowerSkillset1(texts);
  if (specialSkillset == 2) printLowerSkillset2();
}
