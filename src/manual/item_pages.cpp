/*
 * Prints the equipment reference pages: rarities, weapons with masteries and factions, armors,
 * shields, charms and the mitigation formula. Most of the text sits in constant tables that are
 * walked row by row through the shared page helpers. Every screen is closed by finishPageScreen,
 * which waits for a key and clears, so a page made of several screens prints each one in turn. The
 * prefix lists go through printList, which pads each name with dashes to a width so the colons
 * line up; each width passed here equals the longest name in its table.
 */
#include "manual/item_pages.h"

#include <iterator>
#include <string>

#include "manual/page_layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace {

// A name and its meaning, printed by printList as one dashed list row.
struct ListEntry {
  const char* name;
  const char* meaning;
};

// The array is taken by reference, so a table of any length works. The width goes to pageListRow
// unchanged, and names already that long or longer get no dashes.
template <std::size_t N>
void printList(const ListEntry (&entries)[N], int width) {
  for (const ListEntry& entry : entries) pageListRow(entry.name, width, entry.meaning);
}

// field is already padded to the chance column and is printed in color; chance follows on the same
// row in colour 15.
struct Rarity {
  const char* field;
  int color;
  const char* chance;
};
// Listed from most to least common. The two bracketed rarities share colour 16, and the last one
// gives a source instead of a percentage.
constexpr Rarity kRarities[] = {
    {"     Common      ", 15, "- 45%"},
    {"     Uncommon    ", 14, "- 25%"},
    {"     Rare        ", 11, "- 20%"},
    {"     Exotic      ", 10, "- 5%"},
    {"     Mythic      ", 13, "- 4%"},
    {"     [Legendary] ", 16, "- 1%"},
    {"     [Ascendant] ", 16, "- Keystone Bosses Only"},
};
static_assert(std::size(kRarities) == 7);

// First weapon screen, printed at width 10, the length of its longest names such as Dragonslay and
// Titancrush.
constexpr ListEntry kWeaponPrefixes1[] = {
    {"Ascendant", "10% Bonus Experience Gain."},
    {"Bountiful", "Salvages for 400% value."},
    {"Burning", "5% Chance to BURN on hit."},
    {"Cursed", "Rolls higher STATS, but 10% to bleed player."},
    {"Demonbleed", "Deal 33% bonus damage to Demons."},
    {"Dragonslay", "Deal 33% bonus damage to Dragons."},
    {"Enchanted", "Rolls higher STATS."},
    {"Energized", "Regenerate Guardian energy on hit."},
    {"Freezing", "5% Chance to FREEZE on hit."},
    {"Furious", "RAGE meter increases by 3 on critical hits."},
    {"Icetoad", "10% chance to freeze enemies on hit."},
    {"Leeching", "Grants 2% lifesteal on hit."},
    {"Legendary", "5% Bonus Experience Gain."},
    {"Metalwarp", "Deal 33% bonus damage to Robots."},
    {"Reinforced", "Rolls higher DAMAGE."},
    {"Sapping", "Grants 5% of Max MP on hit."},
    {"Shocking", "5% Chance to SHOCK on hit."},
    {"Skellybane", "Deal 33% bonus damage to Skeletons."},
    {"Titancrush", "Deal 33% bonus damage to Titans."},
};
// weaponsScreen's parameter is a 19-element array, so this table must keep exactly 19 rows for the
// call to compile.
static_assert(std::size(kWeaponPrefixes1) == 19);

// Second weapon screen, printed at width 9 to match Executing, Opportune and the other nine-letter
// names; it is also fixed at 19 rows.
constexpr ListEntry kWeaponPrefixes2[] = {
    {"Bashing", "Grants 3% chance to STUN on hit."},
    {"Cleaving", "Deal damage equal to 1% of your current HP per turn."},
    {"Coldheart", "When enemy is FROZEN, 10% to FREEZE again each turn."},
    {"Confirmed", "If combo count is 3, deal TRIPLE damage."},
    {"Deceptive", "Grants 25% chance to shock enemy when you're bleeding."},
    {"Executing", "Deal 50% bonus damage to enemies below 50% health."},
    {"Gashing", "Enemy takes 4x bleed damage when bleeding."},
    {"Lunar", "Deal 33% bonus damage during nighttime."},
    {"Onus", "Regenerate HP equal to your current MP every turn."},
    {"Opportune", "Deal 33% bonus damage, but missed grapple will hurt you."},
    {"Parrying", "Deal 50% of your ATK as damage when you're blocking."},
    {"Seeker", "Grants 10% chance to BLEED both self and enemy on hit."},
    {"Serrated", "Grants 10% chance to BLEED on Critical Hits."},
    {"Smashing", "Deal 50% bonus damage when CLOSEST to enemy."},
    {"Solar", "Deal 33% bonus damage during daytime."},
    {"Swift", "Deal 50% bonus damage if not using HEAVY armor or shield."},
    {"Umbral", "Greatly reduces BLEED damage, down to 50%."},
    {"Unholy", "Drain 5% of your HP per turn, but bleeds enemy each turn."},
    {"Unstable", "Gain 50% chance to BLEED you or enemy every turn."},
};
static_assert(std::size(kWeaponPrefixes2) == 19);

// One weapon class with three texts. showMasteriesPage walks the table three times, one column per
// pass, so a new row appears in all three lists.
struct MasteryRow {
  const char* name;
  const char* scaling;
  const char* innate;
  const char* mastered;
};
// Names are padded to width 12, the length of Sword/Dagger and Bow/Crossbow.
constexpr MasteryRow kMasteries[] = {
    {"Sword/Dagger", "Extra damage equal to 15% of STR and 15% of DEX.",
     "Increases Crit Chance (10%)", "10% Chance to BLEED."},
    {"Axe/Polearm", "Extra damage equal to 30% of STR.", "Bonus damage on Crit (Heavy Mastery x 4)",
     "10% Chance to deal 1% of enemy max HP."},
    {"Mace/Maul", "Extra damage equal to 15% of STR and 15% of INT.",
     "Cannot Crit, +(Blunt Mastery)% bonus damage", "10% Chance to DAZE."},
    {"Bow/Crossbow", "Extra damage equal to 30% of DEX.", "Cannot Block, bonus Dodge chance (10%)",
     "10% Chance to MARK, and deal 1% of enemy HP."},
    {"Wand/Staff", "Extra damage equal to 30% of INT.", "Bonus MP Regeneration (Magic Mastery x 1)",
     "10% Chance to CONFUSE."},
};
static_assert(std::size(kMasteries) == 5);

// Printed at width 9, the length of Barbarian.
constexpr ListEntry kArmorClasses[] = {
    {"Barbarian", "HEAVY armor grants +5% damage mitigation."},
    {"Paladin", "HEAVY armor grants +5% damage mitigation."},
    {"Druid", "HEAVY armor grants +5% damage mitigation."},
    {"Assassin", "LIGHT armor grants +5% dodge chance."},
    {"Wizard", "LIGHT armor grants +5% dodge chance."},
    {"Ranger", "LIGHT armor grants +5% dodge chance."},
};
static_assert(std::size(kArmorClasses) == 6);

// Shown on the second armor screen and on the closing screens of the shields and charms pages,
// always through printSharedPrefixes at width 10 (Deflecting and Meditative).
constexpr ListEntry kSharedPrefixes[] = {
    {"Cloaking", "Reduces EXPOSED status by 1 per turn."},
    {"Deflecting", "Reduces incoming damage by 5%."},
    {"Enraging", "Increases RAGE meter by 1 per turn."},
    {"Marking", "25% chance to MARK enemy per turn."},
    {"Marveling", "If HP is less than 25%, ATK is doubled."},
    {"Meditative", "Regain 1% of current MP per turn."},
    {"Mending", "Heals 1% of current HP per turn."},
    {"Redeeming", "If MP is < 33%, Restore 5% Max MP per turn."},
};
static_assert(std::size(kSharedPrefixes) == 8);

// Printed at width 7, the length of Greater and Blessed.
constexpr ListEntry kShieldPrefixes[] = {
    {"Greater", "Bonus defense roll."},
    {"Lesser", "Reduced defense roll."},
    {"Blessed", "Bonus stat roll."},
};
static_assert(std::size(kShieldPrefixes) == 3);

// Printed at width 9, the length of Lightning.
constexpr ListEntry kCharmPrefixes[] = {
    {"Fire", "5% chance to BURN enemy each turn."},
    {"Ice", "5% chance to FREEZE enemy each turn."},
    {"Lightning", "5% chance to SHOCK enemy each turn."},
    {"Holy", "10% chance to clear all debuffs on you each turn."},
    {"Hopeful", "Heal for a bonus 15% of your current HP on Heal."},
    {"Hunter", "Enemies start battle at 90% health."},
    {"Jinxing", "While CURSED, has a 10% chance to BLEED enemy each turn."},
    {"Spudly", "66% Bonus Damage when using a weapon named Potato."},
    {"Tetra", "Gain 2% FREEZE, 2% BURN, 2% SHOCK, 2% BLEED chance."},
    {"Vamp", "20% lifesteal on hit, but drains 1% MAX HP per turn."},
    {"Vile", "Gain 33% bonus damage when poisoned or bleeding."},
    {"Voodoo", "All damage taken is also dealt to enemy each turn."},
};
static_assert(std::size(kCharmPrefixes) == 12);

// name plus its trailing blanks spans 12 columns. rows[0] follows it on the same line, and rows[1]
// to rows[4] are indented 12 blanks so they sit beneath it.
struct GearType {
  const char* name;  // with the blanks that line up the first stat
  const char* rows[5];
};

void printSharedPrefixes() {
  pageRow(10, "    Prefixes that can roll on all Armors/Shields/Charms:");
  printList(kSharedPrefixes, 10);
}

// The reference-to-array parameter fixes the table length at 19, so both prefix tables qualify and
// a table of any other size will not compile here.
void weaponsScreen(const ListEntry (&prefixes)[19], int width) {
  pageBlank();
  pageRow(10, std::string(37, ' ') + "Weapons" + std::string(15, ' '));
  pageBlank();
  pageRow(10, "    Some Weapons have quite interesting properties.");
  printList(prefixes, width);
  finishPageScreen();
}

// The second screen of the shields and charms pages.
void prefixOnlyScreen(const char* heading) {
  pageBlank();
  pageCentredHeading(heading);
  pageBlank(2);
  printSharedPrefixes();
  finishPageScreen();
}

}  // namespace

// One screen: each rarity's padded field in its own colour, followed by its chance in white on the
// same row.
void showRaritiesPage() {
  pageBlank();
  pageRow(10, std::string(39, ' ') + "Rarities" + std::string(15, ' '));
  pageBlank();
  pageRow(15, "    Rarities increase the range of stat rolls on an item.");
  pageBlank();
  for (const Rarity& rarity : kRarities)
    pagePieces({{rarity.color, rarity.field}, {15, rarity.chance}});
  finishPageScreen();
}

// Four screens in order: the two prefix tables, then masteries, then weapon factions. Each ends
// with its own key prompt and clear.
void showWeaponsPage() {
  weaponsScreen(kWeaponPrefixes1, 10);
  weaponsScreen(kWeaponPrefixes2, 9);
  showMasteriesPage();
  showWeaponFactionsPage();
}

void showMasteriesPage() {
  pageBlank();
  pageRow(10, "    Points in MASTERIES grant BONUS DAMAGE (Mastery Skill x 2).");
  pageBlank();
  pageRow(10, "    However, all weapons will deal BONUS damage, scaling with STATS.");
  // The first of three passes over kMasteries; each pass prints one column under its own green
  // introduction.
  for (const MasteryRow& row : kMasteries) pageListRow(row.name, 12, row.scaling);
  pageBlank();
  pageRow(10, "    Equipping different weapon types will also grant innate bonuses.");
  for (const MasteryRow& row : kMasteries) pageListRow(row.name, 12, row.innate);
  pageBlank();
  pageRow(10, "    There are EFFECTS on hit when using a FULLY MASTERED weapon type:");
  for (const MasteryRow& row : kMasteries) pageListRow(row.name, 12, row.mastered);
  pageBlank();
  finishPageScreen();
}

void showWeaponFactionsPage() {
  pageBlank(2);
  pageRow(10, "    Weapon Factions");
  pageRow(15, "     - All weapons found are forged by a certain faction (RES, NEU, BRO).");
  pageRow(15, "     - Gain 20% BONUS DAMAGE if the faction type aligns with your own.");
  pageRow(15, "     - Your \"Character\" page displays: [YOUR_FACTION][WEAPON_FACTION]");
  pageBlank();
  pageRow(10, "    Legendary/Ascendant Weapons");
  pageRow(15, "     - Equipping Legendary weapons will grant you a +5% EXP bonus.");
  pageRow(15, "     - Equipping Ascendant weapons will grant you a +10% EXP bonus.");
  finishPageScreen();
}

// Two screens: first the three armor types with their five stats each, then the shared prefixes
// and the class bonuses.
void showArmorsPage() {
  // Static, so the table is built once and kept between calls.
  static const GearType kTypes[] = {
      {"    Light   ",
       {"DODGE WHEN MOVE: 75% Chance", "BLEED REDUCTION: Reduces 0 stacks per turn",
        "TRAMPLE DEFENSE: +10% Damage reduction", "REPOSITION MP--: +20 Bonus MP",
        "HIT CONFIRM----: 20% Chance"}},
      {"    Medium  ",
       {"DODGE WHEN MOVE: 50% Chance", "BLEED REDUCTION: Reduces 0 stack per turn",
        "TRAMPLE DEFENSE: +50% Damage reduction", "REPOSITION MP--: +10 Bonus MP",
        "HIT CONFIRM----: 10% Chance"}},
      {"    Heavy   ",
       {"DODGE WHEN MOVE: 25% Chance", "BLEED REDUCTION: Reduces 1 stack per turn",
        "TRAMPLE DEFENSE: +66% Damage reduction", "REPOSITION MP--: +00 Bonus MP",
        "HIT CONFIRM----: 05% Chance"}},
  };
  pageBlank();
  pageCentredHeading("Armors");
  pageBlank();
  pageRow(10, "    Your Armor value provides damage reduction.");
  pageRow(10, "    Different armor types convey different benefits.");
  pageBlank();
  for (const GearType& type : kTypes) {
    const std::string name = type.name;
    // Splits the padded name into the label and its trailing blanks. For "    Light   " the last
    // non-blank is at index 8, so label is "    Light" (9 chars, printed green) and gap is the 3
    // remaining blanks (printed white). That makes 12 columns, matching the 12-blank indent of the
    // following rows.
    const std::string label = name.substr(0, name.find_last_not_of(' ') + 1);
    const std::string gap = name.substr(label.size());
    // The c_str pointers stay valid because label and gap live until the end of this iteration,
    // which is past the pagePieces call.
    pagePieces({{10, label.c_str()}, {15, gap.c_str()}, {15, type.rows[0]}});
    for (int i = 1; i < 5; ++i) pageRow(15, std::string(12, ' ') + type.rows[i]);
    pageBlank();
  }
  finishPageScreen();

  // Second screen: the shared prefixes, then the armor bonuses by class.
  pageBlank();
  pageCentredHeading("Armors");
  pageBlank(2);
  printSharedPrefixes();
  pageBlank();
  pageRow(10, "    Different classes gain extra bonuses with certain armor types.");
  printList(kArmorClasses, 9);
  finishPageScreen();
}

// Two screens: first the shield types and shield-specific prefixes, then the shared prefixes
// through prefixOnlyScreen.
void showShieldsPage() {
  // Unlike GearType, label and gap are stored already split. Together they fill 12 columns; for
  // example, "    Medium" is 10 chars plus a 2-blank gap.
  struct ShieldType {
    const char* label;
    const char* gap;
    const char* defence;
    const char* reposition;
  };
  static const ShieldType kTypes[] = {
      {"    Light", "   ", "DEFENSE:         +00% Bonus TOTAL DEF",
       "REPOSITION MP:   +20  Bonus MP"},
      {"    Medium", "  ", "DEFENSE:         +05% Bonus TOTAL DEF",
       "REPOSITION MP:   +10  Bonus MP"},
      {"    Heavy", "   ", "DEFENSE:         +10% Bonus TOTAL DEF",
       "REPOSITION MP:   +00  Bonus MP"},
  };
  pageBlank();
  pageCentredHeading("Shields");
  pageBlank();
  pageRow(10, "    Your Shield value provides additional BLOCK chance.");
  pageRow(10, "    Different Shield types convey different benefits.");
  pageBlank();
  for (const ShieldType& type : kTypes) {
    pagePieces({{10, type.label}, {15, type.gap}, {15, type.defence}});
    // Indented 12 blanks so the reposition text lines up under the defence text.
    pageRow(15, std::string(12, ' ') + type.reposition);
    pageBlank();
  }
  pageBlank();
  pageRow(10, "    Armor/Shield-specific prefixes:");
  printList(kShieldPrefixes, 7);
  finishPageScreen();

  prefixOnlyScreen("Shields");
}

// Two screens: the charm-specific prefixes, then the shared ones on the same closing screen the
// shields page uses.
void showCharmsPage() {
  pageBlank();
  pageCentredHeading("Charms");
  pageBlank();
  pageRow(10, "    Your Charm value provides damage reduction.");
  pageBlank();
  pageRow(10, "    Charm-specific prefixes:");
  printList(kCharmPrefixes, 9);
  finishPageScreen();

  prefixOnlyScreen("Charms");
}

// Prints the formula as white text rows and computes nothing itself. Rows of bare blanks act as
// spacers, and the longer formulas are continued on the following row.
void showMitigationPage() {
  pageBlank();
  pageCentredHeading("Damage Mitigation Details");
  pageBlank(2);
  for (const char* row :
       {"     HEAVY  SHIELD --> SHIELD_VALUE = 2", "     MEDIUM SHIELD --> SHIELD_VALUE = 1",
        "     LIGHT  SHIELD --> SHIELD_VALUE = 0", "     ",
        "     STEP_ONE = (CHARM_DEF + ARMOR_PASSIVE + SHIELD_VALUE*5)*",
        "     (1+0.05*SHIELD_VALUE)", "     ", "     STEP_TWO = STEP_ONE/(STEP_ONE+200)", "     ",
        "     TOTAL_MITIGATION = (1 - ((1-ARMOR_DEF/200)*(1-STEP_TWO)*",
        "     (1-(1.5*BARRIER_STACK_COUNT/(BARRIER_STACK_COUNT+5)))))*(.75)", "     ",
        "     TOTAL_MITIGATION IS CAPPED AT 70% AS BASE VALUE"}) {
    pageRow(15, row);
  }
  finishPageScreen();
}
