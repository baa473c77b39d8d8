/*
 * Prints the character header at the top of the town and character screens. It clears the screen
 * and recomputes the maximum HP, then prints the act and faction-bonus line, the name line, one
 * row per worn item and the five attribute rows. Colours come from small lookups that turn mode,
 * rarity and prefix words into console colour numbers. Each public attribute-line printer builds
 * an AttributeRow of references to the character's total and the four items' shares and passes it
 * to printAttributeRow. printAttributeRows pairs each printer with an explanation that appears
 * only while detailed stats are on, and floorAttributes runs just before those rows.
 */
#include "progression/character_header.h"

#include <string>

#include "progression/print_pieces.h"
#include "progression/status_panel.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/rules.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/story.h"

namespace {
// Tests the completion flags in order, each only for exactly 0 or 1. For example, act 1 done with
// acts 2 to 4 at 0 gives "[ACT 2]", and acts 2 and 3 done with act 4 at 0 gives "[ACT 4]". A flag
// holding any other value, or act 4 set while act 3 is 0, gives an empty tag.
std::string actTag() {
  if (act1Complete == 0) return "[ACT 1]";
  if (act1Complete != 1) return "";
  if (act2Complete == 0 && act3Complete == 0 && act4Complete == 0) return "[ACT 2]";
  if (act2Complete != 1) return "";
  if (act3Complete == 0 && act4Complete == 0) return "[ACT 3]";
  if (act3Complete == 1 && act4Complete == 0) return "[ACT 4]";
  if (act3Complete == 1 && act4Complete == 1) return "[ACT 5]";
  return "";
}

int modeColor(const std::string& mode) {
  if (mode == "Softcore") return 12;
  if (mode == "Classic" || mode == "Survival") return 10;
  return 15;
}

// Only the weapon row passes orangeAllowed as true, so an "orange" armour, shield or charm prints
// in white 15 like any unknown rarity.
int rarityColor(const std::string& rarity, bool orangeAllowed) {
  if (rarity == "white") return 15;
  if (rarity == "yellow") return 14;
  if (rarity == "blue") return 11;
  if (rarity == "green") return 10;
  if (rarity == "purple") return 13;
  if (orangeAllowed && rarity == "orange") return 16;
  return 15;
}

int weaponPrefixColor(const std::string& prefix) {
  if (prefix == "Burning") return 12;
  if (prefix == "Freezing") return 11;
  if (prefix == "Shocking") return 14;
  if (prefix == "Legendary" || prefix == "Ascendant") return 16;
  return 15;
}

int charmPrefixColor(const std::string& prefix) {
  if (prefix == "Fire") return 12;
  if (prefix == "Ice") return 11;
  if (prefix == "Lightning") return 14;
  return 15;
}

// " [+b1 kind1, +b2 kind2]" in white.
void printBonuses(double bonus1, const std::string& kind1, double bonus2,
                  const std::string& kind2) {
  printIn(15, " [+" + numberText(bonus1) + " " + kind1 + ", +" + numberText(bonus2) + " " + kind2 +
                  "]");
}

// The part of an item row after the name: " [value] (kind) [+bonuses]".
void printPlainItemTail(const std::string& value, const std::string& kind, double bonus1,
                        const std::string& kind1, double bonus2, const std::string& kind2) {
  printIn(7, " [");
  printIn(11, value);
  printIn(7, "]");
  printIn(7, " (" + kind + ")");
  printBonuses(bonus1, kind1, bonus2, kind2);
  out() << "\n";
}

void printWeaponRow(bool factionMatch) {
  printIn(15, "   WEAP: ");
  printIn(weaponPrefixColor(weaponPrefix), weaponPrefix);
  printIn(rarityColor(weaponColor, true), " " + weaponName);
  // On a faction match the damage sits in green angle brackets instead of grey square ones, and
  // the faction tag at the end of the row takes the same colour.
  const int bracketColor = factionMatch ? 10 : 7;
  printIn(bracketColor, factionMatch ? " <" : " [");
  // An imbued weapon (the save table's weaponValue) shows its damage in orange.
  printIn(weaponValue != 0 ? 16 : 11, numberText(weaponDamage));
  printIn(bracketColor, factionMatch ? ">" : "]");
  printIn(7, " (" + weaponType + ")");
  printBonuses(weaponBonus1, weaponBonus1Kind, weaponBonus2, weaponBonus2Kind);
  printIn(bracketColor, " " + weaponFactionTag);
  out() << "\n";
}

void printArmorRow() {
  printIn(15, "   ARMR: ");
  printIn(15, armorPrefix);
  printIn(rarityColor(armorColor, false), " " + armorName);
  printPlainItemTail(numberText(armorDefense), armorWeight, armorBonus1, armorBonus1Kind,
                     armorBonus2, armorBonus2Kind);
}

void printShieldRow() {
  printIn(15, "   SHLD: ");
  printIn(15, shieldPrefix);
  printIn(rarityColor(shieldColor, false), " " + shieldName);
  // A block of 0 prints as a bare "0" with no percent sign.
  const std::string block = numberText(shieldBlock) + (shieldBlock > 0 ? "%" : "");
  printPlainItemTail(block, shieldWeightLabel, shieldBonus1, shieldBonus1Kind, shieldBonus2,
                     shieldBonus2Kind);
}

void printCharmRow() {
  printIn(15, "   CHRM: ");
  printIn(charmPrefixColor(charmPrefix), charmPrefix);
  printIn(rarityColor(charmRarity, false), " " + charmName);
  printPlainItemTail(numberText(charmDefense), charmType, charmBonus1, charmBonus1Kind, charmBonus2,
                     charmBonus2Kind);
}

std::string leadingZeros(int n) {
  if (n < 10) return "00";
  if (n < 100) return "0";
  return "";
}

// Pads to three digits, so 7 gives "007", 42 gives "042" and 150 gives "150".
std::string padded(int n) {
  return leadingZeros(n) + std::to_string(n);
}

// Holds references into the character's globals, so a row reads the values at print time. Each
// print*Line builds one as a temporary for a single call.
struct AttributeRow {
  const char* label;
  const double& attribute;
  const double& weapon;
  const double& shield;
  const double& charm;
  const double& armor;
};

void printAttributeRow(const AttributeRow& row) {
  // The attribute global already includes the item shares, so base is the total minus their sum.
  // With VIT 17 and items adding 5, base is 12. The short form prints "[017]" and the detailed
  // form prints "[012] + [005]"; an item sum of 0 shows three spaces instead of "000".
  const int item = toInt32(row.weapon + row.shield + row.charm + row.armor);
  const int base = toInt32(row.attribute - item);
  std::string text = std::string("    ") + row.label + ": [";
  if (detailedCharStatsOn != 1) {
    // The sum of two saturated parts can itself pass the 32-bit range.
    text += padded(toInt32(static_cast<double>(base) + item)) + "]";
  } else {
    text += padded(base) + "] + [" + (item == 0 ? std::string("   ") : padded(item)) + "]";
  }
  out() << text;
}

// Percentages of the detailed DEX row; the battle rules apply their own.
std::string dexterityExplanation() {
  const double d = dexterity;
  // Worked case with DEX 100: critical is (50+1)*100/(50+100) = 34, and evasion is about 1766.7/90
  // ≈ 19.6 before conversion. Swords and daggers then add 10 to critical, bows and crossbows add
  // 10 to evasion, and maces and mauls show 0 critical.
  const int critical = toInt32((d * 0.5 + 1) * 100 / (d * 0.5 + 100));
  const int evasion = toInt32((d / 6 + 1) * 100 / (d / 5 + 70));
  // A huge DEX makes both infinite, saturated at the 32-bit top: the bonus must not pass it.
  if (weaponType == "Sword" || weaponType == "Dagger") {
    return " --> " + std::to_string(saturatingAdd(critical, 10)) + "% Critical Chance, " +
           std::to_string(evasion) + "% Evasion";
  }
  if (weaponType == "Mace" || weaponType == "Maul") {
    return " --> 0% Crit (Mace/Maul), " + std::to_string(evasion) + "% Evasion";
  }
  if (weaponType == "Bow" || weaponType == "Crossbow") {
    return " --> " + std::to_string(critical) + "% Critical Chance, " +
           std::to_string(saturatingAdd(evasion, 10)) + "% Evasion";
  }
  return " --> " + std::to_string(critical) + "% Critical Chance, " + std::to_string(evasion) +
         "% Evasion";
}

// Each row pairs an attribute line with its explanation text. The colour is reset to 15 before
// every row, and the explanation prints in grey only while detailedCharStatsOn is 1.
void printAttributeRows() {
  struct Row {
    void (*print)();
    std::string (*explain)();
  };
  const Row rows[] = {
      {printVitalityLine,
       [] {
         // Vitality 50 gives 50 * 0.002 * 100 = 10% extra health.
         return " --> " + numberText(healthPerVitality) + " Health Per Point, " +
                wholeText(vitality * 0.002 * 100) + "% Extra Health";
       }},
      {printStrengthLine,
       [] {
         return " --> " + numberText(attackPerStrength) + " Attack Per Point, " +
                wholeText(strength) + " Health Heal On Hit";
       }},
      {printIntelligenceLine, [] { return std::string(" --> 0.5 Maximum Mana Pool Per Point"); }},
      {printDexterityLine, dexterityExplanation},
      {printWisdomLine,
       [] { return " --> " + wholeText(wisdom / 5) + " Health and Mana Regenerated Per Turn"; }},
  };
  for (const Row& row : rows) {
    setTextColor(15);
    row.print();
    if (detailedCharStatsOn == 1) {
      printIn(7, row.explain());
      setTextColor(15);
    }
    out() << "\n";
  }
}
}  // namespace

void printVitalityLine() {
  printAttributeRow(
      {"VIT", vitality, weaponVitality, shieldVitality, charmVitality, armorVitality});
}

void printStrengthLine() {
  printAttributeRow(
      {"STR", strength, weaponStrength, shieldStrength, charmStrength, armorStrength});
}

void printIntelligenceLine() {
  printAttributeRow({"INT", intelligence, weaponIntelligence, shieldIntelligence, charmIntelligence,
                     armorIntelligence});
}

void printDexterityLine() {
  printAttributeRow(
      {"DEX", dexterity, weaponDexterity, shieldDexterity, charmDexterity, armorDexterity});
}

void printWisdomLine() {
  printAttributeRow({"WIS", wisdom, weaponWisdom, shieldWisdom, charmWisdom, armorWisdom});
}

void printCharacterHeader() {
  recomputeMaxHp();
  runConsoleCommand("CLS");
  // Compares the character's faction tag with the weapon's. The result drives the "+20% ATK" tag,
  // the green faction tag and the weapon row's brackets.
  const bool factionMatch = factionTag == weaponFactionTag;

  // "[+20% ATK]" is ten characters wide, so the ten spaces printed without a match keep the act
  // tag in the same column.
  printIn(15, std::string(62, ' '));
  if (factionMatch) {
    printIn(10, "[+20% ATK]");
  } else {
    out() << std::string(10, ' ');
  }
  printIn(8, actTag());
  out() << "\n";

  // Tracks the level only while HP is above 0, so after a death the name line keeps showing the
  // level the character died at.
  if (playerHp > 0) levelAtDeath = playerLevel;
  printIn(15, "   NAME: " + characterName + " >> Lvl ");
  printIn(7, "[");
  printIn(11, numberText(levelAtDeath));
  printIn(7, "]");
  printIn(15, " " + raceName + " " + disciplineName);
  printIn(modeColor(gameModeName), " <" + gameModeName + "> ");
  printIn(factionMatch ? 10 : 7, factionTag);
  out() << "\n";

  printWeaponRow(factionMatch);
  printArmorRow();
  printShieldRow();
  printCharmRow();

  // Runs before the rows so they print the adjusted attribute values.
  floorAttributes();
  printAttributeRows();
  out() << "\n";
  setTextColor(15);
}

void showCharacterSheet() {
  runConsoleCommand("CLS");
  printCharacterHeader();
  updateStatusPanel();
  // Ten blank lines follow the status panel before the key pause.
  for (int i = 0; i < 10; ++i) out() << "\n";
  pauseForKey();
}
