/*
 * Rolls enemy affix tags into up to three slots and applies each tag's stat set-up. A roll from 1
 * to 55 picks a row of kAffixRolls. rollAffixTag writes that row's tag to rolledAffix, applies its
 * SetUp to the shared battle globals and refills enemyHp from enemyMaxHp. The slot routines copy
 * rolledAffix into enemyAffix1 to enemyAffix3, and the first slot takes a fixed tag in zones 19 to
 * 24 instead of rolling. The count routines decide how many slots to fill. Because set-ups run
 * before a repeated tag is cleared, the number and order of slot calls decide the enemy's final
 * numbers.
 */
#include "enemies/affixes.h"

#include <iterator>
#include <string>

#include "enemies/current_enemy.h"
#include "runtime/delays.h"
#include "runtime/random.h"
#include "state/battle_state.h"
#include "state/story.h"

namespace {

// What a tag does to the enemy the moment it is drawn.
enum class SetUp {
  // None leaves every number untouched; 33 of the 55 faces use it, so their tags are only text
  // here.
  None,
  Fast,
  FastPlus,
  Desecrator,
  DesecratorPlus,
  Shielding,
  ShieldingPlus,
  Healthy,
  HealthyPlus,
  Vicious,
  ViciousPlus,
  Molten,
  MoltenPlus,
  Vampiric,
  VampiricPlus,
  Champion,
  ChampionPlus,
  Sapper,
  SapperPlus,
  Shrouded,
  ShroudedPlus,
  Immune,
};

// tag is printed and compared in full; setUp runs once each time this row is drawn.
struct AffixRoll {
  const char* tag;
  SetUp setUp;
};

// One row per face of the 1..55 roll.
constexpr AffixRoll kAffixRolls[] = {
    {"<FAST> ", SetUp::Fast},
    {"<FAST+> ", SetUp::FastPlus},
    {"<DESECRATOR> ", SetUp::Desecrator},
    {"<DESECRATOR+> ", SetUp::DesecratorPlus},
    {"<SHIELDING> ", SetUp::Shielding},
    {"<SHIELDING+> ", SetUp::ShieldingPlus},
    {"<INSIDIOUS> ", SetUp::None},
    {"<INSIDIOUS+> ", SetUp::None},
    {"<HEALTHY> ", SetUp::Healthy},
    {"<HEALTHY+> ", SetUp::HealthyPlus},
    {"<VICIOUS> ", SetUp::Vicious},
    {"<VICIOUS+> ", SetUp::ViciousPlus},
    {"<MOLTEN> ", SetUp::Molten},
    {"<MOLTEN+> ", SetUp::MoltenPlus},
    {"<VAMPIRIC> ", SetUp::Vampiric},
    {"<VAMPIRIC+> ", SetUp::VampiricPlus},
    {"<CHAMPION> ", SetUp::Champion},
    {"<CHAMPION+> ", SetUp::ChampionPlus},
    {"<SAPPER> ", SetUp::Sapper},
    {"<SAPPER+> ", SetUp::SapperPlus},
    {"<SHROUDED> ", SetUp::Shrouded},
    {"<SHROUDED+> ", SetUp::ShroudedPlus},
    {"<IMMUNE> ", SetUp::Immune},
    {"<IMMUNE> ", SetUp::Immune},
    {"<IMPOSING> ", SetUp::None},
    {"<WRANGLER> ", SetUp::None},
    {"<CURSING> ", SetUp::None},
    {"<OBSTINATE> ", SetUp::None},
    {"<NOXIOUS> ", SetUp::None},
    {"<SMITER> ", SetUp::None},
    {"<RESILIENT> ", SetUp::None},
    {"<PUNISHER> ", SetUp::None},
    {"<UNSTABLE> ", SetUp::None},
    {"<IRONCLAD> ", SetUp::None},
    {"<NIMBLE> ", SetUp::None},
    {"<RESISTANT> ", SetUp::None},
    {"<SILENCER> ", SetUp::None},
    {"<FOCUSED> ", SetUp::None},
    {"<NUMBING> ", SetUp::None},
    {"<BARBED> ", SetUp::None},
    {"<GIGANTIC> ", SetUp::None},
    {"<CRIPPLING> ", SetUp::None},
    {"<VENGEFUL> ", SetUp::None},
    {"<AFFLUENT> ", SetUp::None},
    {"<ALPHA> ", SetUp::None},
    {"<BLINDING> ", SetUp::None},
    {"<BLOODRUSH> ", SetUp::None},
    {"<CAUSTIC> ", SetUp::None},
    {"<DANGEROUS> ", SetUp::None},
    {"<DEMONIC> ", SetUp::None},
    {"<PUNISHING> ", SetUp::None},
    {"<MASOCHIST> ", SetUp::None},
    {"<MIRRORING> ", SetUp::None},
    {"<OPPORTUNE> ", SetUp::None},
    {"<RANGED> ", SetUp::None},
};
// Face n reads row n - 1, so the table must have exactly one row per face.
static_assert(std::size(kAffixRolls) == kAffixRollSides);

// Counts each row whose tag matches no earlier row. The two IMMUNE rows (faces 23 and 24) count
// once, which gives 54.
constexpr int countDistinctTags() {
  int distinct = 0;
  for (std::size_t i = 0; i < std::size(kAffixRolls); ++i) {
    bool seen = false;
    for (std::size_t j = 0; j < i; ++j) {
      if (std::string_view(kAffixRolls[i].tag) == kAffixRolls[j].tag) seen = true;
    }
    if (!seen) ++distinct;
  }
  return distinct;
}
static_assert(countDistinctTags() == kAffixTagCount);

// zone is compared with zoneId using ==, so the values are whole numbers.
struct ZoneAffix {
  double zone;
  const char* tag;
};

// The fixed first affix of each act-4 path.
constexpr ZoneAffix kZoneAffixes[] = {
    {19, "<CURSING> "}, {20, "<IRONCLAD> "}, {21, "<OBSTINATE> "},
    {22, "<NIMBLE> "},  {23, "<MOLTEN> "},   {24, "<BLINDING> "},
};
static_assert(std::size(kZoneAffixes) == 6);

// True only while zoneId is one of the six zones in kZoneAffixes (19 to 24).
bool isPathZone() {
  for (const ZoneAffix& row : kZoneAffixes) {
    if (zoneId == row.zone) return true;
  }
  return false;
}

// hp and attack are references into the enemy globals, so every change writes through. Some cases
// add (bleed, enrageRollBonus) and stack across slots, while level flags are overwritten. With
// enemyMaxHp 400: Healthy gives 500 + 125 = 625, HealthyPlus gives 600 + 300 = 900, Champion gives
// 450 + 112.5 = 562.5, ShroudedPlus gives 440, and Vicious halves it to 200 while attack 40
// becomes 60.
void applySetUp(SetUp setUp) {
  double& hp = enemyMaxHp;
  double& attack = enemyAttack;
  switch (setUp) {
    case SetUp::None:
      break;
    case SetUp::Fast:
      fastAffixBonus = 30;
      break;
    case SetUp::FastPlus:
      fastAffixBonus = 60;
      break;
    case SetUp::Desecrator:
      desecratorLevel = 1;
      // Both Desecrator levels add the same 7 player bleed the moment the tag is drawn.
      playerBleed += 7;
      break;
    case SetUp::DesecratorPlus:
      desecratorLevel = 2;
      playerBleed += 7;
      break;
    case SetUp::Shielding:
      enrageRollBonus += 30;  // the enemy's guard roll bonus
      break;
    case SetUp::ShieldingPlus:
      enrageRollBonus += 40;
      break;
    case SetUp::Healthy:
      hp = (hp + 100) + (hp + 100) * 0.25;
      break;
    case SetUp::HealthyPlus:
      hp = (hp + 200) + (hp + 200) * 0.5;
      break;
    case SetUp::Vicious:
      attack = attack + attack * 0.5;
      hp = hp * 0.5;
      break;
    case SetUp::ViciousPlus:
      attack = attack + attack * 0.75;
      hp = hp * 0.5;
      break;
    case SetUp::Molten:
      moltenLevel = 1;
      break;
    case SetUp::MoltenPlus:
      moltenLevel = 2;
      break;
    case SetUp::Vampiric:
      vampiricLevel = 1;
      break;
    case SetUp::VampiricPlus:
      vampiricLevel = 2;
      break;
    case SetUp::Champion:
      hp = (hp + 50) + (hp + 50) * 0.25;
      fightId = 111;
      championLevel = 1;
      break;
    case SetUp::ChampionPlus:
      hp = (hp + 100) + (hp + 100) * 0.5;
      fightId = 111;
      championLevel = 2;
      break;
    case SetUp::Sapper:
      sapperLevel = 1;
      break;
    case SetUp::SapperPlus:
      sapperLevel = 2;
      break;
    case SetUp::Shrouded:
      enemyHpHidden = 1;
      break;
    case SetUp::ShroudedPlus:
      hp = hp + hp * 0.1;
      enemyHpHidden = 1;
      break;
    case SetUp::Immune:
      enrageRollBonus += 10;
      break;
  }
}

// Fill the first one, two or three slots, always in slot order.
void rollOne() {
  rollFirstAffix();
}
void rollTwo() {
  rollFirstAffix();
  rollSecondAffix();
}
void rollThree() {
  rollFirstAffix();
  rollSecondAffix();
  rollThirdAffix();
}

}  // namespace

// The view points into the static table, so it stays valid. A roll outside 1 to 55 gives an empty
// view.
std::string_view affixTagForRoll(int roll) {
  if (roll < 1 || roll > kAffixRollSides) return {};
  return kAffixRolls[roll - 1].tag;
}

// The row is read as roll - 1, so the die must return 1 to 55. The refill at the end restores full
// HP and applies any HP change from the set-up, so call it only after enemyMaxHp is set.
void rollAffixTag() {
  const int roll = rollDie(kAffixRollSides);
  const AffixRoll& row = kAffixRolls[roll - 1];
  rolledAffix = row.tag;
  applySetUp(row.setUp);
  enemyHp = enemyMaxHp;
}

// Applies no set-up and does not refill HP. Zone 23's MOLTEN tag gets its moltenLevel here by
// hand. A zone outside the table changes nothing.
void setZoneAffix() {
  for (const ZoneAffix& row : kZoneAffixes) {
    if (zoneId != row.zone) continue;
    enemyAffix1 = row.tag;
    if (row.zone == 23) moltenLevel = 1;
  }
}

// In a path zone, no roll happens, so the first slot adds no random set-up.
void rollFirstAffix() {
  if (isPathZone()) {
    setZoneAffix();
    return;
  }
  rollAffixTag();
  enemyAffix1 = rolledAffix;
}

// A repeat is cleared only after its set-up has run. Drawing HEALTHY twice from enemyMaxHp 400
// gives 625, then (725) × 1.25 = 906.25, while only one tag shows.
void rollSecondAffix() {
  rollAffixTag();
  enemyAffix2 = rolledAffix;
  if (enemyAffix2 == enemyAffix1) enemyAffix2.clear();
}

void rollThirdAffix() {
  rollAffixTag();
  enemyAffix3 = rolledAffix;
  if (enemyAffix3 == enemyAffix2) enemyAffix3.clear();
  if (enemyAffix3 == enemyAffix1) enemyAffix3.clear();
}

// Half the time no slot is filled at all.
void rollUpToOneAffix() {
  if (uniformInt(diceEngine, 1, 2) == 1) rollOne();
}

void rollOneOrTwoAffixes() {
  if (uniformInt(diceEngine, 1, 2) == 1) {
    rollOne();
  } else {
    rollTwo();
  }
}

// On a 1-to-5 roll, 3 or 4 always gives two slots (2 in 5). In the normal tier, 5 gives three
// slots and 1 or 2 gives one. In a harder tier, 1 or 2 gives three slots and 5 gives one.
void rollEnemyAffixes() {
  const int roll = uniformInt(diceEngine, 1, 5);
  // A harder world turns the odds around: three slots become the likely outcome.
  const bool harder = difficultyTier != 0;
  if (roll >= 3 && roll <= 4) {
    rollTwo();
  } else if ((roll <= 2) == harder) {
    rollThree();
  } else {
    rollOne();
  }
}

// Only a roll of 2 (1 in 4) adds a slot. The rewards triple only then, so they must already be set
// when this runs.
void rollEliteAffix() {
  if (uniformInt(diceEngine, 1, 4) != 2) return;
  rollOne();
  enemyXpReward *= 3;
  enemyGoldReward *= 3;
}
