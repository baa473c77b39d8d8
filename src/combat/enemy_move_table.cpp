/*
 * Picks and runs one enemy move from a table of inclusive roll ranges over enemyActionRoll.
 * tryMoveTable walks kMoveTable from the top, and the first row whose range holds the roll and
 * whose condition passes runs its effect. That effect changes the battle state and prints one
 * message block. Hit moves set enemyHitBonus, recompute enemyHitDamage, then land the mitigated
 * hit through the shared helpers. When no row fits, tryMoveTable returns false and the caller
 * falls back to its plain attack.
 */
#include <algorithm>
#include <iterator>
#include <string>

#include "combat/combat_dice.h"
#include "combat/combat_state.h"
#include "combat/enemy_hits.h"
#include "combat/enemy_messages.h"
#include "combat/enemy_turn_steps.h"
#include "combat/exchange_rules.h"
#include "runtime/delays.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/rules.h"

namespace {
// Words that change with the enemy's kind, one row per move that uses them.
struct KindWords {
  const char* robot;
  const char* human;
  const char* insect;
  const char* other;
};
const KindWords kCuredWords{"REFRESHED", "MENDED", "REVITALIZED", "CURED"};
const KindWords kSnareWords{"IMPRISONED", "TRAPPED", "WEBBED", "ENSNARED"};
const KindWords kShockWords{"ELECTROCUTED", "STABBED", "STUNG", "IMMOLATED"};
const KindWords kPierceWords{"DRILLED", "GASHED", "IMPALED", "IMMOLATED"};
const KindWords kRegainWords{"RECOVERED", "REGAINED", "REGENERATED", "RESTORED"};
const KindWords kCutWords{"SAWED AT", "GASHED", "PUNCTURED", "SLICED"};

// Checked in this order; any kind other than Robot, Human or Insect gets the fourth word.
const char* kindWord(const KindWords& words) {
  if (monsterKind == "Robot") return words.robot;
  if (monsterKind == "Human") return words.human;
  if (monsterKind == "Insect") return words.insect;
  return words.other;
}

// "bonus R" and "bonus R + 1": the hit's random extra, then the hit itself.
void drawBonus(int range, int base = 0) {
  // The bonus must be set before computeEnemyHitDamage, which builds enemyHitDamage from it.
  enemyHitBonus = drawRandomMod(range, base);
  computeEnemyHitDamage();
}

// Only a frenzy above 1 adds bleed, 7 per hit. Callers run it before the bonus is drawn.
void frenzyBleed() {
  if (enemyFrenzy > 1) playerBleed += 7;
}

void printHit(const std::string& word, int color, double damage) {
  printEnemyMessage(" has ", word, color, damageText(damage));
}

void printPlain(const std::string& text) {
  beginEnemyMessage();
  printWhite(text);
  endEnemyMessage();
}

void drainPlayerMp(double amount) {
  playerMp = std::max(playerMp - amount, 0.0);
}

void printMissed() {
  printEnemyMessage(" has ", "MISSED", 11, "!");
}

// Gates the cure row. enemyEnraged and enemyMark do not count here, although that row clears them
// too.
bool enemyHasStatus() {
  return enemyBleed > 0 || enemyConfuse > 0 || enemyFreeze > 0 || enemyStun > 0 || enemyShock > 0;
}

// True only when MP sits at exactly 0. An enemy with no MP pool (max 0) never qualifies, and
// neither does one pushed below 0 by the MP-costly hits.
bool enemyMpSpentDry() {
  return enemyMp == 0 && enemyMaxMp != 0;
}

// Needs strictly under a third of max HP plus some MP left. With a max of 300, HP must be below
// 100.
bool enemyBelowThird() {
  return enemyHp < enemyMaxHp / 3 && enemyMp > 0;
}

// Shared by two rows. It spends 10 MP with no floor, lands the mitigated hit and raises healCount
// by 0.5.
void crushWillpower() {
  enemyMp -= 10;
  const double damage = landMitigatedHit();
  healCount += 0.5;
  printPlain(" has CRUSHED YOUR WILLPOWER for " + wholeText(damage) + " damage.");
}

const char* const kHeavyWords[] = {"EVISCERATED", "DEMOLISHED", "OBLITERATED"};
const char* const kFireWords[] = {"INCINERATED", "SCORCHED", "COMBUSTED"};

// low and high are inclusive. condition gates the row, and effect does the whole move including
// its message.
struct MoveRow {
  int low;
  int high;
  bool (*condition)();
  void (*effect)();
};

// The gate for rows that depend on the roll alone.
bool always() {
  return true;
}

// Tried from the top; a roll in a row whose condition fails goes on down.
const MoveRow kMoveTable[] = {
    {321, 420, [] { return fightId == 0 && enemyHasStatus(); },
     [] {
       // Every status is zeroed at once, so a cured enemy also loses ENRAGED and its marks.
       enemyEnraged = enemyBleed = enemyConfuse = enemyFreeze = enemyStun = enemyShock = 0;
       enemyMark = 0;
       printEnemyMessage(" has been ", kindWord(kCuredWords), 11, "!");
     }},
    {311, 320, always,
     [] {
       playerSlowed = 1;
       printEnemyMessage(" has ", "SLOWED", 16, " you!");
     }},
    {301, 310, always,
     [] {
       // Exposure rises by 3 and stops at 9, so three of these moves take it from 0 to the cap.
       playerExpose = std::min(playerExpose + 3, 9.0);
       printEnemyMessage(" has thoroughly ", "EXPOSED", 14, " you!");
     }},
    {289, 300, [] { return fightId == 0; },
     [] {
       enemyEnraged += 6;
       printEnemyMessage(" is now ", "ENRAGED", 12, "!");
     }},
    {280, 289, always,
     [] {
       // Poison rises by 1 per move up to 4.
       playerPoison = std::min(playerPoison + 1, 4.0);
       printEnemyMessage(" has ", "POISONED", 10, " you!");
     }},
    {270, 279, always,
     [] {
       setCursedUnlessSestarne();
       printEnemyMessage(" has ", "CURSED", 8, " you!");
     }},
    {250, 269, [] { return raceName == "Wyspera"; },
     [] {
       // For a Wyspera this roll counts as a miss: the CHARGE wind-up is cancelled and the Ranger
       // bonus applies.
       chargeArmed = 0;
       chargeStage = 0;
       rangerMissBonus();
       printMissed();
     }},
    {240, 249, [] { return enemyHp < enemyMaxHp * 0.5 && enemyMp > 0; },
     [] {
       // Heals half the current HP, capped at max; 40 of 100 becomes 60. Emptying MP keeps this
       // row shut until MP returns.
       enemyHp = std::min(enemyMaxHp, enemyHp * 1.5);
       enemyMp = 0;
       printPlain(" has HEALED!");
     }},
    {230, 239, always,
     [] {
       playerSnared = 1;
       printEnemyMessage(" has ", kindWord(kSnareWords), 10, " you!");
     }},
    {220, 229, [] { return desecratorLevel == 2; },
     [] {
       frenzyBleed();
       drawBonus(40);
       printHit("HYPER DESECRATED", 12, landMitigatedHit());
     }},
    {210, 219, enemyMpSpentDry,
     [] {
       // Only reachable at exactly 0 MP, so the result is min(max, 30).
       enemyMp = std::min(enemyMaxMp, enemyMp + 30);
       printPlain(" has recharged MP by 30!");
     }},
    {200, 209, always,
     [] {
       // A d10 showing 5 also enrages the enemy: a 1 in 10 chance on top of the miss.
       if (rollCombatDie(10) == 5) enemyEnraged += 6;
       chargeArmed = 0;
       chargeStage = 0;
       rangerMissBonus();
       if (raceName == "Human") healOnAvoid(intelligence);
       printMissed();
     }},
    {190, 199, [] { return enemyMp > 2; },
     [] {
       frenzyBleed();
       enemyMp -= 30;  // no floor: an enemy may end below 0 MP
       // enemyMp may already be below 30 here, since the gate only asks for more than 2.
       drawBonus(150);
       printHit(kindWord(kShockWords), 12, landMitigatedHit());
     }},
    {170, 189, [] { return desecratorLevel != 0; },
     [] {
       frenzyBleed();
       drawBonus(20);
       printHit("DESECRATED", 12, landMitigatedHit());
     }},
    {160, 169, always,
     [] {
       frenzyBleed();
       drawBonus(20);
       printHit(kindWord(kPierceWords), 12, landMitigatedHit());
     }},
    {150, 159, [] { return enemyGuarding == 1; },
     [] {
       // Only while the enemy is guarding. The +1 base is passed to drawBonus.
       drawBonus(60, 1);
       printPlain(" has GUARD-BASHED you for " + wholeText(landMitigatedHit()) + " damage.");
     }},
    {140, 149, [] { return enemyHp <= enemyMaxHp / 3 && enemyMp > 5 && fightId == 0; },
     [] {
       enemyEnraged += 6;
       enemyMp -= 6;
       drawBonus(20, 1);
       printEnemyMessage(" has ", "ENRAGED", 12,
                         " and has BASHED you for " + wholeText(landMitigatedHit()) + " damage.");
     }},
    {130, 139, [] { return enemyMp >= 6; },
     [] {
       frenzyBleed();
       // The gate asks for 6 MP but 60 is spent with no floor; an enemy with 10 MP ends at -50.
       enemyMp -= 60;
       drawBonus(240);
       printHit("DECIMATED", 12, landMitigatedHit());
     }},
    {120, 129, enemyMpSpentDry,
     [] {
       // MP refills fully and HP grows by 1%. The printed figure is 1% of the already raised HP,
       // so 200 HP becomes 202 and the text is built from 2.02.
       enemyMp = enemyMaxMp;
       enemyHp = std::min(enemyMaxHp, enemyHp + enemyHp * 0.01);
       printEnemyMessage(" has ", kindWord(kRegainWords), 11,
                         " " + wholeText(enemyHp * 0.01) + " HP!");
     }},
    {110, 119, always,
     [] {
       frenzyBleed();
       drawBonus(60);
       printHit(kindWord(kCutWords), 12, landMitigatedHit());
     }},
    {100, 109, always,
     [] {
       // A graze: half the unmitigated hit, and the figure shown is half the raw attack.
       drawBonus(20, 1);
       // With enemyHitDamage 40 and mitigation 0.25, the player loses 20, but lastHitTaken records
       // the full mitigated 30.
       const double shown = truncated((enemyAttack + enemyHitBonus) * 0.5);
       playerHp -= enemyHitDamage * 0.5;
       lastHitTaken = mitigatedHit();
       printPlain(" has GRAZED you for " + wholeText(shown) + " damage.");
     }},
    {90, 99, always,
     [] {
       playerWounded = 1;
       drawBonus(20, 1);
       const double raw = enemyAttack + enemyHitBonus;
       const double wound = raw - raw * 0.01;  // no mitigation, no floor, no cap
       playerHp -= wound;
       // lastHitTaken keeps the mitigated figure, not the wound actually taken.
       lastHitTaken = mitigatedHit();
       printEnemyMessage(" has ", "WOUNDED", 13, damageText(truncated(wound)));
     }},
    {80, 89, always,
     [] {
       drawBonus(40);
       const double damage = mitigatedHit();
       playerHp -= damage;  // the turn's damage is left as it was
       // MP is floored at 0.
       drainPlayerMp(10);
       printPlain(" has SAPPED your MP and has HIT you for " + wholeText(damage) + " damage.");
     }},
    {70, 79, [] { return enemyHp <= enemyMaxHp * 0.5 && enemyMp > 2; },
     [] {
       // Only while the enemy is at half HP or less with more than 2 MP; it costs 3.
       playerWounded = 1;
       enemyMp -= 3;
       printHit("WOUNDED", 13, landMitigatedHit());
     }},
    {60, 69, [] { return playerHp < playerMaxHp * 0.5; },
     [] {
       // The extra curse happens only under a frenzy above 1. The CURSED word prints in every
       // case.
       if (enemyFrenzy > 1) setCursedUnlessSestarne();
       drawBonus(60, 1);
       printEnemyMessage(" has ", "CURSED", 8,
                         " you with " + wholeText(landMitigatedHit()) + " damage.");
     }},
    {50, 59, enemyBelowThird,
     [] {
       enemyMp -= 10;
       // A plain 1..20 draw instead of drawBonus, so computeEnemyHitDamage is called here
       // directly.
       enemyHitBonus = drawDiceUniform(1, 20);
       computeEnemyHitDamage();
       const double damage = landMitigatedHit();
       drainPlayerMp(10);
       // Every Starter and Linker now acts as a Reposition until a Finisher clears them.
       chainStarterUsed1 = chainLinkerUsed1 = chainStarterUsed2 = chainLinkerUsed2 = 1;
       printPlain(" has SAP-STUNNED you for " + wholeText(damage) + " damage.");
     }},
    {40, 49, always,
     [] {
       const double damage = landMitigatedHit();
       // A smaller healCount step than the 0.5 of crushWillpower.
       healCount += 0.08;
       printPlain(" has SAPPED your HEAL and has HIT you for " + wholeText(damage) + " damage.");
     }},
    {30, 39, [] { return playerHp < playerMaxHp / 3 && enemyMp > 0; }, crushWillpower},
    {20, 29, enemyBelowThird, crushWillpower},
    {10, 19, [] { return enemyMp > 0; },
     [] {
       frenzyBleed();
       enemyMp -= 10;
       drawBonus(120);
       // A d3 gives 1..3, and the -1 turns it into an index 0..2.
       printHit(kHeavyWords[rollCombatDie(3) - 1], 12, landMitigatedHit());
     }},
    {1, 9, [] { return enemyMp >= 3; },
     [] {
       frenzyBleed();
       enemyMp -= 3;
       drawBonus(240);
       printHit(kFireWords[rollCombatDie(3) - 1], 12, landMitigatedHit());
     }},
};
// Keeps the row count fixed at 31; adding or removing a row must update it.
static_assert(std::size(kMoveTable) == 31);
}  // namespace

bool tryMoveTable() {
  for (const MoveRow& row : kMoveTable) {
    // Ranges 280..289 and 289..300 share 289. A roll of 289 in a fight whose fightId is not 0
    // fails the ENRAGED row and goes on to POISONED.
    if (enemyActionRoll >= row.low && enemyActionRoll <= row.high && row.condition()) {
      row.effect();
      return true;
    }
  }
  return false;
}
