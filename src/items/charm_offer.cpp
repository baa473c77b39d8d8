/*
 * Builds and offers a randomly rolled charm. rollCharmDrop picks a quality on a d3 and a generated
 * name. offerCharm then rolls bonuses, rarity and DEF into the newCharm globals, shows them
 * against the worn charm, and equips or salvages it, saving both files either way. Quality divides
 * the DEF and multiplies the bonuses, and the d46 prefix is applied last. Greater, Lesser and
 * Blessed take the same effect and description as on armour, while Fire, Ice and Lightning get
 * their own colours on the offer lines.
 */
#include "items/charm_offer.h"

#include <iterator>

#include "activities/crafting_materials.h"
#include "items/armour_offer.h"
#include "items/charm_names.h"
#include "items/equip.h"
#include "items/equip_screens.h"
#include "items/item_model.h"
#include "items/item_rolls.h"
#include "items/offer_screen.h"
#include "loot/charm_shield_reveal.h"
#include "loot/item_drop_roll.h"
#include "manual/item_pages.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/hub_state.h"
#include "state/main_save.h"
#include "state/story.h"

namespace {
struct PrefixRow {
  const char* word;
  const char* description;  // nullptr: the armour's description of the same word
};
// Faces 1 to 23 of the d46; the faces above give "Normal".
constexpr PrefixRow kPrefixes[] = {
    {"Fire", "5% chance to BURN enemy each turn."},
    {"Ice", "5% chance to FREEZE enemy each turn."},
    {"Lightning", "5% chance to SHOCK enemy each turn."},
    {"Greater", nullptr},
    {"Lesser", nullptr},
    {"Blessed", nullptr},
    {"Mending", "Heals 1% of current HP per turn."},
    {"Deflecting", "Reduces incoming damage by 5%."},
    {"Enraging", "Increases RAGE meter by 1 per turn."},
    {"Marking", "25% chance to MARK enemy per turn."},
    {"Cloaking", "Reduces EXPOSED status by 1 per turn."},
    {"Marveling", "If HP is less than 25%, ATK is doubled."},
    {"Redeeming", "If MP is < 33%, Restore 5% Max MP per turn."},
    {"Meditative", "Regain 1% of current MP per turn."},
    {"Holy", "10% chance to clear all debuffs on you each turn."},
    {"Hopeful", "Heal for a bonus 15% of your current HP on Heal."},
    {"Hunter", "Enemies start battle at 90% health."},
    {"Jinxing", "While CURSED, has a 10% chance to BLEED enemy each turn."},
    {"Spudly", "66% Bonus Damage when using a weapon named Potato."},
    {"Tetra", "Gain 2% FREEZE, 2% BURN, 2% SHOCK, 2% BLEED chance."},
    {"Vamp", "20% lifesteal on hit, but drains 1% of MAX HP per turn."},
    {"Vile", "Gain 33% bonus damage when poisoned or bleeding."},
    {"Voodoo", "All damage taken is also dealt to enemy each turn."},
};
static_assert(std::size(kPrefixes) == 23);

// Divisor of the DEF and factor of the bonuses by quality.
struct Quality {
  const char* word;
  double defenseDivisor;
  double bonusFactor;
};
// Listed in d3 face order, Dull on 1 to Shiny on 3. Example: when Dull, a DEF of 24 becomes 2 and
// a bonus of 5 becomes 8.
constexpr Quality kQualities[] = {{"Dull", 12, 1.6}, {"Plain", 10, 1.8}, {"Shiny", 8, 2}};

// Rows are completed acts 0 to 4; the columns are normal and difficulty tier 2. The values equal
// the armour's 20 per act plus its extra 100 on tier 2.
constexpr double kDefenseBase[5][2] = {{0, 100}, {20, 120}, {40, 140}, {60, 160}, {80, 180}};

void drawCharmOffer() {
  const ItemLine offered{"  New Charm: ",
                         nullptr,
                         newCharmPrefix,
                         charmPrefixColor(newCharmPrefix),
                         newCharmName,
                         rarityColor(newCharmRarity, false),
                         newCharmQuality,
                         " [DEF: ",
                         newCharmDefense,
                         newCharmDefense > charmDefense,
                         "",
                         newCharmBonus1,
                         newCharmStat2,
                         newCharmBonus2,
                         newCharmStat1};
  // The worn line takes its name colour from charmRarity and shows charmType where the offer line
  // shows its quality.
  const ItemLine worn{"  Old Charm: ",
                      nullptr,
                      charmPrefix,
                      charmPrefixColor(charmPrefix),
                      charmName,
                      rarityColor(charmRarity, false),
                      charmType,
                      " [DEF: ",
                      charmDefense,
                      charmDefense > newCharmDefense,
                      "",
                      charmBonus1,
                      charmBonus1Kind,
                      charmBonus2,
                      charmBonus2Kind};
  printOfferHead(describeCharmPrefix, revealNewCharm, offered, worn);
  printEquipSalvageKeys();
}
}  // namespace

std::string charmPrefixDescription(const std::string& word) {
  for (const PrefixRow& row : kPrefixes) {
    if (word != row.word) continue;
    // The stat prefixes say on a charm what they say on armour and shields.
    return row.description != nullptr ? row.description : armourPrefixDescription(word);
  }
  // Normal, and any word outside the table, yields an empty description.
  return "";
}

void describeCharmPrefix() {
  setTextColor(7);
  printCentered(charmPrefixDescription(newCharmPrefix));
  setTextColor(15);
}

int charmPrefixColor(const std::string& word) {
  if (word == "Fire") return 12;
  if (word == "Ice") return 11;
  if (word == "Lightning") return 14;
  // Every other prefix, Normal included, stays at 15, the colour these screens restore after grey
  // text.
  return 15;
}

void rollCharmDrop() {
  if (inBlacksmith != 1 && inCraftingMenu != 1) playItemDropRoll();
  rollSides = 3;
  rollConfiguredDie();
  // d3 faces 1 to 3 pick Dull, Plain or Shiny.
  newCharmQuality = kQualities[static_cast<int>(lastRoll) - 1].word;
  buildCharmName();
  newCharmName = generatedCharmName;
  offerCharm();
}

void rollOfferedCharm() {
  runConsoleCommand("CLS");
  rollBonusStats(newCharmBonus1, newCharmStat2, newCharmBonus2, newCharmStat1);
  newCharmRarity = rollItemRarity(kCraftableRarity, zoneTier, newCharmBonus1, newCharmBonus2);
  rollItemBonus();
  addPremiumItemBonus();
  if (craftingCharm == 1) addCraftedShardBonus(newCharmBonus1);
  // Unlike armour, the bonuses gain nothing per player level, and the doubling acts on the DEF
  // before it is divided by quality.
  newCharmDefense = charmDefenseBeforeQuality();
  if (mightOfChampions == 2) {
    newCharmDefense *= 2;
    newCharmBonus1 *= 2;
    newCharmBonus2 *= 2;
  }
  applyCharmQuality();
  addSurvivalBonuses(newCharmBonus1, newCharmBonus2);
  // The prefix comes last, on a d46 whose faces 24 and up give Normal, so Greater and Lesser scale
  // the DEF already divided by quality.
  applyCharmPrefix(randomMod(46, 1));
}

double charmDefenseBeforeQuality() {
  const bool inferno = difficultyTier == 2;
  double defense = truncated((10 * zoneTier + lastRoll + newItemBonus +
                              kDefenseBase[completedActsInOrder()][inferno ? 1 : 0]) *
                             0.25);
  if (inferno) defense += playerLevel;
  return defense;
}

void applyCharmQuality() {
  for (const Quality& quality : kQualities) {
    // A quality word that matches no row leaves DEF and bonuses unscaled, but the bonuses are
    // still lifted to 1.
    if (newCharmQuality != quality.word) continue;
    newCharmDefense = truncated(newCharmDefense / quality.defenseDivisor);
    newCharmBonus1 = truncated(quality.bonusFactor * newCharmBonus1);
    newCharmBonus2 = truncated(quality.bonusFactor * newCharmBonus2);
  }
  raiseToOne(newCharmBonus1);
  raiseToOne(newCharmBonus2);
}

void applyCharmPrefix(int face) {
  // Faces 1 to 23 index the table from 0, so face 1 gives Fire and face 4 gives Greater.
  newCharmPrefix = face <= 23 ? kPrefixes[face - 1].word : "Normal";
  if (newCharmPrefix == "Greater") newCharmDefense = truncated(1.2 * newCharmDefense);
  if (newCharmPrefix == "Lesser") newCharmDefense = truncated(0.8 * newCharmDefense);
  if (newCharmPrefix == "Blessed") newCharmBonus1 = truncated(1.5 * newCharmBonus1);
  // Dividing by 8 to 12 can leave a small DEF, such as 6 / 12 = 0.5, which this lifts to 1.
  raiseToOne(newCharmDefense);
}

void offerCharm() {
  rollOfferedCharm();
  if (askEquipOrSalvage(drawCharmOffer, showCharmsPage) == OfferChoice::Equip) {
    // This is read before the worn fields are overwritten. Replacing an empty slot gives no
    // material; salvaging the offer always gives one.
    markOldItemSalvaged(kWornCharm);
    showItemEquipped();
    if (oldItemSalvaged == 1) giveRandomMaterial();
    wearOfferedItem(kOfferedCharm, kWornCharm);
  } else {
    showItemSalvaged();
    giveRandomMaterial();
  }
  saveMainFile();
  saveCharacterFile();
  if (slotJustLoaded == 1) returnToLocation(kCharmOfferReturn);
}
