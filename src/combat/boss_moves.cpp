/*
 * Holds the special boss moves that replace an ordinary enemy action. tryBossMove walks kBossMoves
 * in table order and runs the first move whose enabling flag and trigger are both 1, then reports
 * whether one ran, so at most one move happens per call. Every move clears its own trigger, and
 * the meter moves also clear their meter, so a move repeats only after those are set again. Damage
 * goes through takeFromPlayer, except decimate, which subtracts directly. Each move ends with a
 * printEnemyMessage line.
 */
#include <algorithm>
#include <iterator>

#include "combat/combat_dice.h"
#include "combat/combat_state.h"
#include "combat/enemy_messages.h"
#include "combat/enemy_turn_steps.h"
#include "runtime/delays.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/rules.h"

namespace {
void takeFromPlayer(double damage) {
  playerHp -= damage;
  // HP below 1 becomes 0. lastHitTaken keeps the full damage even when it exceeded the HP that was
  // left.
  if (playerHp < 1) playerHp = 0;
  lastHitTaken = damage;
}

void doom() {
  // Halves current HP with no floor, so a player at 1 HP drops to 0.5.
  playerHp *= 0.5;
  doomTrigger = 0;
  printEnemyMessage(" has ", "[DOOMED]", 12, " you, halving your HP!");
}

void thresh() {
  threshTrigger = 0;
  // The +MP buff of the ultimate wards off the threshing.
  if (mpBuff > 0) {
    printEnemyMessage(" has FAILED at ", "[THRESHING]", 15, " your MANA!");
    return;
  }
  // Damage is half the MP, scaled by 20·level/(level+30) and capped at 75% of max HP. At level 30
  // with 100 MP and 400 max HP: 100 × 0.5 × 10 = 500, capped to 300. MP then halves to 50.
  const double damage = truncated(
      std::min(playerMp * 0.5 * (playerLevel * 20 / (playerLevel + 30)), playerMaxHp * 0.75));
  takeFromPlayer(damage);
  playerMp = truncated(playerMp * 0.5);
  printEnemyMessage(" has ", "[THRESHED]", 12,
                    " your MANA, dealing " + wholeText(damage) + " damage!");
}

void divine() {
  // Heals half of max HP, never past the maximum.
  enemyHp = std::min(enemyMaxHp, enemyHp + enemyMaxHp * 0.5);
  divinationMeter = 0;
  divinationTrigger = 0;
  printEnemyMessage(" has ", "[HEALED]", 14, "!");
}

void lacerate() {
  // A player who already bleeds is punished far harder.
  const bool bleeding = playerBleed > 0;
  // Deals 60% of max HP if the player already bleeds, otherwise 15%. Either way 7 bleed is added.
  const double damage = playerMaxHp * (bleeding ? 0.6 : 0.15);
  takeFromPlayer(damage);
  playerBleed += 7;
  lacerationMeter = 0;
  lacerationTrigger = 0;
  if (bleeding) {
    printEnemyMessage(" has ", "[PUNISHED]", 12,
                      " you for BLEEDING with " + wholeText(damage) + " damage!");
  } else {
    printEnemyMessage(" has ", "[BUTCHERED]", 12, " you for " + wholeText(damage) + " damage!");
  }
}

void translocate() {
  takeFromPlayer(playerMaxHp * 0.35);
  playerWounded = 1;
  translocationMeter = 0;
  translocationTrigger = 0;
  printEnemyMessage(" has ", "[WOUNDED]", 13, " you with a MISSILE!");
}

struct TramplingTag {
  const char* tag;
  int color;
  void (*inflict)();
};
const TramplingTag kTramplingTags[] = {
    {"[CURSED]", 8, setCursedUnlessSestarne},
    {"[BLED]", 12, [] { playerBleed += 7; }},
    {"[WOUNDED]", 13, [] { playerWounded = 1; }},
    {"[ENSNARED]", 10, [] { playerSnared = 1; }},
    {"[POISONED]", 10, [] { playerPoison = std::min(playerPoison + 1, 4.0); }},
    {"[SLOWED]", 15, [] { playerSlowed = 1; }},
};
static_assert(std::size(kTramplingTags) == 6);

void decimate() {
  // A share of the player's current HP, not mitigated by armour.
  double damage = drawRandomMod(25, 25) + playerHp * (raceName == "Sonite" ? 0.45 : 0.55);
  if (armorWeight == "Heavy") {
    damage /= 2;
  } else if (armorWeight == "Medium") {
    damage /= 1.5;
  }
  // Picks one of the six tags in kTramplingTags; its effect lands before the damage.
  const TramplingTag& tag = kTramplingTags[drawRandomMod(6, 1) - 1];
  tag.inflict();
  playerHp -= damage;
  lastHitTaken = damage;
  decimationMeter = 0;
  decimationTrigger = 0;
  printEnemyMessage(" has ", tag.tag, tag.color,
                    " you, TRAMPLING for " + wholeText(damage) + " damage!");
}

struct BossMove {
  bool (*due)();
  void (*run)();
};
// Table order is priority. When several triggers are set at once, doom runs first and the others
// wait for later calls.
const BossMove kBossMoves[] = {
    {[] { return doomcasterEnemy == 1 && doomTrigger == 1; }, doom},
    {[] { return manathreshEnemy == 1 && threshTrigger == 1; }, thresh},
    {[] { return divinationMeterOn == 1 && divinationTrigger == 1; }, divine},
    {[] { return lacerationMeterOn == 1 && lacerationTrigger == 1; }, lacerate},
    {[] { return translocationMeterOn == 1 && translocationTrigger == 1; }, translocate},
    {[] { return decimationMeterOn == 1 && decimationTrigger == 1; }, decimate},
};
static_assert(std::size(kBossMoves) == 6);
}  // namespace

bool tryBossMove() {
  for (const BossMove& move : kBossMoves) {
    if (move.due()) {
      move.run();
      return true;
    }
  }
  return false;
}
