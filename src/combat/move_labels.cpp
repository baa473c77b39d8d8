/*
 * Prints the class-specific rows of the move panel from a six-row table of move names, stat links
 * and heal shares. movesOfClass picks the table row by className and sends the Battlemage to the
 * Druid's row; each public printer returns silently when no row matches. Each row is built from
 * four parts: a marker that shows the chain role, the move name padded to 17 columns, a role tag,
 * and a details text. The details are computed from the player's current stats, HP, heal count and
 * combo multiplier.
 */
#include "combat/move_labels.h"

#include <iterator>
#include <string>

#include "combat/combat_state.h"
#include "enemies/current_enemy.h"
#include "progression/print_pieces.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"

namespace {

// How the class's own ultimate words its bonus.
enum class UltimateBonus { TripleInt, DoubleInt, TenRolls, RestoreHp, MaxHpHeal };

// One class's move names and the numbers that change its row details, with one set of fields per
// attack skillset plus the ultimate.
struct ClassMoves {
  const char* className;
  // Attack skillset 1.
  const char* key1Name;
  const double* key1Stat;  // three times this is added to the hit
  const char* key1Tag;
  const char* key2Name;
  // Chooses "+10 MP" or "No MP" in the key 2 row of skillset 1.
  bool key2GivesMp;
  double key2HpShare;  // the Starter's HP cost, as a share of the current HP
  const char* key3Starter;
  const char* key3Linker;
  const char* key3Finisher;
  // Attack skillset 2.
  const char* key1bName;
  double key1bStarterShare;  // healed share of the maximum HP, before the heal divisor
  // The Linker's healed share, divided by healCount in the same way as the Starter's.
  double key1bLinkerShare;
  const char* key2bName;
  const char* key3bStarter;
  const char* key3bLinker;
  const char* key3bFinisher;
  // Healed share of max HP for skillset 2's Finisher; it is divided by healCount and then raised
  // by INT as a percentage.
  double key3bShare;
  // Key R.
  const char* ultimateName;
  // Chooses which wording the class ultimate uses.
  UltimateBonus ultimateBonus;
  const char* feralName;
  // Text printed after the Feral percentage.
  const char* feralEnding;
};

// The Battlemage fights with the Druid's moves.
const ClassMoves kClassMoves[] = {
    {"Barbarian",
     "Cleave",
     &vitality,
     " [VIT] DMG)",
     "Whirlwind",
     true,
     0.2,
     "Frenzy",
     "Seismic Slam",
     "Final Blow",
     "Brutal Rend",
     0.2,
     0.2,
     "Rupture",
     "Ground Stomp",
     "Bone Crush",
     "Mending Gash",
     0.2,
     "Crushing Blow",
     UltimateBonus::RestoreHp,
     "Feral Crush",
     "% ATK, +ATK BOOST)"},
    {"Paladin",
     "Bash",
     &intelligence,
     " [INT] DMG)",
     "Smite Flurry",
     false,
     0.2,
     "Retribution",
     "Divine Justice",
     "Final Blast",
     "Divine Rend",
     0.1,
     0.1,
     "Reckoning",
     "Righteous Slash",
     "Shield Slam",
     "Mending Slam",
     0.1,
     "Holy Wrath",
     UltimateBonus::TripleInt,
     "Feral Lash",
     "% ATK, +MP FILL)"},
    {"Assassin",
     "Slice",
     &dexterity,
     " [DEX] DMG)",
     "Double Strike",
     true,
     0.15,
     "Backstab",
     "Focused Stab",
     "Final Blow",
     "Draining Palm",
     0.1,
     0.2,
     "Deadly Mark",
     "Dagger Throw",
     "Eviscerate",
     "Mending Gash",
     0.1,
     "Extinguish",
     UltimateBonus::TenRolls,
     "Feral Barrage",
     "% ATK, +BONUS DMG)"},
    {"Wizard",
     "Fireball",
     &intelligence,
     " [INT] DMG)",
     "Electrocute",
     false,
     0.15,
     "Force Pulse",
     "Energy Nova",
     "Final Blast",
     "Life Tap",
     0.1,
     0.2,
     "Ignite",
     "Force Slash",
     "Immolate",
     "Mending Beam",
     0.1,
     "Blizzard",
     UltimateBonus::DoubleInt,
     "Feral Push",
     "% ATK, +MP FILL)"},
    {"Ranger",
     "Guided Arrow",
     &dexterity,
     " [DEX] DMG)",
     "Multi Shot",
     true,
     0.15,
     "Impale",
     "Tempest Shot",
     "Final Storm",
     "Evasive Fire",
     0.1,
     0.1,
     "Infused Bolt",
     "Cluster Arrow",
     "Fan of Blades",
     "Mending Arrow",
     0.1,
     "Rain of Arrows",
     UltimateBonus::TenRolls,
     "Feral Burst",
     "% ATK, +BONUS DMG)"},
    {"Druid",
     "Slash",
     &vitality,
     " [VIT] DMG)",
     "Rabid Lunge",
     true,
     0.2,
     "Wild Crush",
     "Tempest Crush",
     "Final Storm",
     "Leeching Bite",
     0.2,
     0.2,
     "Disembowel",
     "Ground Slam",
     "Vicious Lunge",
     "Mending Gash",
     0.2,
     "Raven Storm",
     UltimateBonus::MaxHpHeal,
     "Feral Rage",
     "% ATK, +ATK BOOST)"},
};
// Six rows; the Battlemage has none of its own.
static_assert(std::size(kClassMoves) == 6);

const ClassMoves* movesOfClass() {
  const std::string name = className == "Battlemage" ? "Druid" : className;
  for (const ClassMoves& moves : kClassMoves) {
    if (name == moves.className) return &moves;
  }
  // An unknown class gets no row, and the printers below then print nothing.
  return nullptr;
}

std::string nameField(const std::string& name) {
  // Pads to 17 columns, so "Slash" gets 12 blanks. A name of 17 or more characters is left as is
  // and pushes the later columns right.
  return name.size() < 17 ? name + std::string(17 - name.size(), ' ') : name;
}

std::string marker(ChainRole role, int key) {
  // Only a single-digit key makes one character.
  const char digit = static_cast<char>('0' + key);
  switch (role) {
    case ChainRole::Linker:
      return std::string(" >") + digit + "< ";
    case ChainRole::Finisher:
      return std::string(" ]") + digit + "[ ";
    case ChainRole::Starter:
      break;
  }
  // The Starter form, e.g. " [1] "; a Linker shows " >1< " and a Finisher " ]1[ ".
  return std::string(" [") + digit + "] ";
}

const char* roleTag(ChainRole role) {
  switch (role) {
    case ChainRole::Linker:
      return "(--Linker--)";
    case ChainRole::Finisher:
      return "(--Finisher)";
    case ChainRole::Starter:
      break;
  }
  return "(Starter---)";
}

// Marker, name field and role tag: everything before the details.
std::string rowHead(ChainRole role, int key, const std::string& name) {
  return marker(role, key) + nameField(name) + roleTag(role) + "     ";
}

// Keys 1 and 2 show the Starter's name, with "EX " in front for the Linker.
std::string chainName(ChainRole role, const char* name) {
  // For example, "EX Slash" for the Druid's Linker.
  return role == ChainRole::Linker ? std::string("EX ") + name : std::string(name);
}

void printRow(ChainRole role, int key, const std::string& name, const std::string& details) {
  setTextColor(15);
  out() << rowHead(role, key, name) << details << "\n";
}

void printKey1a(const ClassMoves& moves, ChainRole role) {
  const std::string name = chainName(role, moves.key1Name);
  const bool linker = role == ChainRole::Linker;
  // A snared Barbarian sees the break-free form, with BREAK FREE in colour 10.
  if (className == "Barbarian" && playerSnared != 0) {
    setTextColor(15);
    out() << rowHead(role, 1, name) << "(";
    printIn(10, "BREAK FREE");
    printIn(15, " + 50% ATK)");
    out() << "\n";
    return;
  }
  if (className == "Wizard") {
    // The Wizard's bonus is 3 x INT plus the RAGE meter, and the row shows a gain of 10 MP instead
    // of using the table's stat alone.
    printRow(role, 1, name,
             std::string(linker ? "(+10 MP,  75% ATK + " : "(+10 MP,  50% ATK + ") +
                 wholeText(3 * intelligence + rageMeter) + moves.key1Tag);
    return;
  }
  printRow(role, 1, name,
           std::string(linker ? "( No MP,  75% ATK + " : "( No MP,  50% ATK + ") +
               numberText(3 * *moves.key1Stat) + moves.key1Tag);
}

void printKey2a(const ClassMoves& moves, ChainRole role) {
  const std::string name = chainName(role, moves.key2Name);
  const bool linker = role == ChainRole::Linker;
  const std::string percent = linker ? "250% ATK, " : "200% ATK, ";
  // Against a guarding enemy the Barbarian row shows the guard break instead of an HP cost.
  if (className == "Barbarian" && enemyGuarding == 1) {
    printRow(role, 2, name, "(+10 MP, " + percent + "50% Guard Break)");
    return;
  }
  // The Linker's HP cost is 5% for every class; at 400 HP a Barbarian's Starter shows 80 and its
  // Linker 20.
  const double share = linker ? 0.05 : moves.key2HpShare;
  printRow(role, 2, name,
           std::string(moves.key2GivesMp ? "(+10 MP, " : "( No MP, ") + percent + "-" +
               wholeText(share * playerHp) + " HP)");
}

void printKey1b(const ClassMoves& moves, ChainRole role) {
  const bool linker = role == ChainRole::Linker;
  const double share = linker ? moves.key1bLinkerShare : moves.key1bStarterShare;
  printRow(role, 1, chainName(role, moves.key1bName),
           std::string(linker ? "( No MP, 150% ATK, Restore " : "( No MP, 100% ATK, Restore ") +
               wholeText(playerMaxHp * share / healCount) + " HP)");
}

void printKey2b(const ClassMoves& moves, ChainRole role) {
  printRow(role, 2, chainName(role, moves.key2bName),
           role == ChainRole::Linker ? "( No MP, 200% ATK)" : "( No MP, 160% ATK)");
}

std::string ultimateDetails(const ClassMoves& moves) {
  // Example: a combo multiplier of 1.5 gives 450%.
  const std::string percent = wholeText(100 * comboMultiplier + 300);
  switch (moves.ultimateBonus) {
    case UltimateBonus::TripleInt:
      // Only this wording grants 10 MP.
      return "(+10 MP, " + percent + "% ATK + " + std::to_string(3 * toInt32(intelligence)) +
             " [INT] DMG)";
    case UltimateBonus::DoubleInt:
      return "( No MP, " + percent + "% ATK + " + std::to_string(2 * toInt32(intelligence)) +
             " [INT] DMG)";
    case UltimateBonus::TenRolls:
      return "( No MP, " + percent + "% ATK + " + wholeText(10 * damageRoll) + ")";
    case UltimateBonus::RestoreHp:
      // Restores 5% of the current HP, e.g. 20 at 400 HP.
      return "( No MP, " + numberText(100 * comboMultiplier + 300) + "% ATK, Restore " +
             wholeText(0.05 * playerHp) + " HP)";
    case UltimateBonus::MaxHpHeal:
      break;
  }
  return "( No MP, " + percent + "% ATK, +20% MAX HP + Heal)";
}

}  // namespace

void printAttackKeyRow(int skillset, int key, ChainRole role) {
  const ClassMoves* moves = movesOfClass();
  if (moves == nullptr) return;
  if (skillset == 1) {
    // Any key other than 1 is treated as key 2, and any skillset other than 1 as skillset 2.
    key == 1 ? printKey1a(*moves, role) : printKey2a(*moves, role);
  } else {
    key == 1 ? printKey1b(*moves, role) : printKey2b(*moves, role);
  }
}

void printAttack3Row(int skillset, ChainRole role, bool strongFinisher) {
  const ClassMoves* moves = movesOfClass();
  if (moves == nullptr) return;
  if (skillset == 1) {
    switch (role) {
      case ChainRole::Starter:
        // Only the Wizard's Starter costs no MP.
        printRow(role, 3, moves->key3Starter,
                 className == "Wizard" ? "( No MP,  20% ATK)" : "(-10 MP,  20% ATK)");
        return;
      case ChainRole::Linker:
        printRow(role, 3, moves->key3Linker, "(-10 MP, 150% ATK)");
        return;
      case ChainRole::Finisher:
        printRow(
            role, 3, moves->key3Finisher,
            strongFinisher ? "(-20 MP, 300% ATK, 100% Crit)" : "(-20 MP, 250% ATK, 100% Crit)");
        return;
    }
  }
  // Reached for any skillset other than 1.
  switch (role) {
    case ChainRole::Starter:
      printRow(role, 3, moves->key3bStarter, "(-10 MP,  40% ATK)");
      return;
    case ChainRole::Linker:
      printRow(role, 3, moves->key3bLinker, "(-10 MP, 250% ATK)");
      return;
    case ChainRole::Finisher: {
      // Example: 600 max HP, a share of 0.2 and 3 heals give 40; INT 50 adds half again, so the
      // row shows 60.
      const double healed = playerMaxHp * moves->key3bShare / healCount;
      printRow(role, 3, moves->key3bFinisher,
               "(-20 MP, 500% ATK, +" + wholeText(healed + healed * intelligence / 100) + " HP)");
      return;
    }
  }
}

void printUltimateRow(bool feral) {
  const ClassMoves* moves = movesOfClass();
  if (moves == nullptr) return;
  printIn(15, " [");
  printIn(10, "R");
  if (feral) {
    printIn(15, "] ");
    // The Feral name stands out in colour 10, and the padding after it prints in white.
    printIn(10, moves->feralName);
    setTextColor(15);
    const std::string field = nameField(moves->feralName);
    // The substring is just the padding nameField added, and it is empty for names of 17 or more
    // characters.
    out() << field.substr(std::string(moves->feralName).size()) << "(--Ultimate)     (+MAX MP, "
          << wholeText(100 * comboMultiplier + 600) << moves->feralEnding << "\n";
    return;
  }
  setTextColor(15);
  out() << "] " << nameField(moves->ultimateName) << "(--Ultimate)     " << ultimateDetails(*moves)
        << "\n";
}
