/*
 * Picks the creature of a zone fight from fixed roster tables, one row per die face, and applies
 * that row's outcome on top of the already scaled enemy. runRoster rolls the face with the engine
 * the caller names, and applyOutcome reshapes attack and HP, sets monsterKind and names the enemy.
 * Then the appear sound plays and the encounter screen shows the row's sentence and picture.
 * Ambush rosters also set closeRangeStart; plain ones leave it as it is. Each exported rollZone
 * function only binds a table and a draw engine.
 */
#include "enemies/zone_rosters.h"

#include <iterator>
#include <span>

#include "enemies/current_enemy.h"
#include "enemies/encounter_screen.h"
#include "enemies/encounter_text.h"
#include "enemies/enemy_names.h"
#include "enemies/monster_art.h"
#include "runtime/delays.h"
#include "runtime/random.h"
#include "state/battle_state.h"
#include "state/story.h"

namespace {

enum class Line { Sighted, Ambush };

enum class Outcome {
  Ordinary,            // factors, then a name of the kind
  Empowered,           // a boss meter, factors, doubled rewards, a higher drop level
  EmpoweredKeepStats,  // the same without the factors
  Tavrek,              // a named robot that keeps the set-up's numbers
};

// attack and hp are multipliers on the current enemyAttack and enemyMaxHp, not fixed values; 1
// leaves them as they are.
struct RosterRow {
  const char* kind;
  double attack;
  double hp;
  Line line;
  Outcome outcome;
};

constexpr RosterRow sighted(const char* kind, double attack, double hp) {
  return {kind, attack, hp, Line::Sighted, Outcome::Ordinary};
}
constexpr RosterRow ambush(const char* kind, double attack, double hp) {
  return {kind, attack, hp, Line::Ambush, Outcome::Ordinary};
}
// Every Empowered row raises both attack and HP by 30 percent.
constexpr RosterRow empowered(const char* kind) {
  return {kind, 1.3, 1.3, Line::Ambush, Outcome::Empowered};
}
// A Human boss that keeps the rolled numbers but still gets the meter, doubled rewards and the
// higher level.
constexpr RosterRow empoweredHuman() {
  return {"Human", 1, 1, Line::Ambush, Outcome::EmpoweredKeepStats};
}
// Factors are ignored; only the kind and the fixed name change, so rewards and level stay as
// rolled.
constexpr RosterRow tavrek() {
  return {"Robot", 1, 1, Line::Ambush, Outcome::Tavrek};
}

// Every table holds one row per face of its roster's roll, so every roll has an outcome.
// clang-format off
constexpr RosterRow kZone1Plain[] = {
    sighted("Beast", 0.6, 1.4), sighted("Beast", 1.4, 0.6), sighted("Beast", 1.2, 0.8),
    sighted("Slime", 0.8, 0.8), sighted("Beast", 0.4, 1.0), sighted("Bird", 0.8, 0.8),
    sighted("Slime", 1.2, 0.8),
};
constexpr RosterRow kZone2Plain[] = {
    sighted("Human", 1.2, 0.8), sighted("Human", 1.4, 0.6), sighted("Human", 0.6, 1.4),
    sighted("Human", 1.2, 0.8), sighted("Human", 0.8, 1.2), sighted("Human", 0.8, 1.2),
};
constexpr RosterRow kZone3Plain[] = {
    sighted("Beast", 1.4, 0.6), sighted("Human", 0.6, 1.4), sighted("Bird", 0.6, 1.4),
    sighted("Human", 0.6, 1.4), sighted("Beast", 1.4, 0.6), sighted("Beast", 1.2, 0.8),
};
// A 3 had no outcome of its own; it takes the Beast that 2, 5 and 6 share.
constexpr RosterRow kZone4Plain[] = {
    ambush("Dragon", 0.5, 3.0), sighted("Beast", 0.6, 1.4), sighted("Beast", 0.6, 1.4),
    sighted("Insect", 1.2, 0.8), sighted("Beast", 0.6, 1.4), sighted("Beast", 0.6, 1.4),
};
// Zones 7 and 9 share this table; its middle face shows the ambush sentence although a plain
// roster leaves closeRangeStart alone.
constexpr RosterRow kZone7And9Plain[] = {
    sighted("Robot", 1.4, 0.6), ambush("Human", 1.0, 1.0), sighted("Robot", 1.4, 0.6),
};
constexpr RosterRow kZone8And10Plain[] = {
    sighted("Robot", 1.2, 0.8), ambush("Human", 1.0, 1.0), sighted("Robot", 1.2, 0.8),
};
constexpr RosterRow kZone11Plain[] = {
    sighted("Giant Robot", 0.6, 1.4), ambush("Human", 1.0, 1.0), sighted("Giant Robot", 0.6, 1.4),
};
constexpr RosterRow kZone13Plain[] = {sighted("Bat", 1.4, 0.6), sighted("Insect", 1.4, 0.6)};
constexpr RosterRow kZone14Plain[] = {sighted("Demon", 0.8, 1.2), sighted("Bat", 1.2, 0.8)};
constexpr RosterRow kZone15Plain[] = {sighted("Demon", 1.4, 0.6), sighted("Demon", 1.4, 0.6)};
constexpr RosterRow kZone16Plain[] = {sighted("Demon", 0.6, 1.4), sighted("Demon", 0.6, 1.4)};
constexpr RosterRow kZone17Plain[] = {sighted("Titan", 0.8, 1.2), sighted("Titan", 0.8, 1.2)};

constexpr RosterRow kZone1Ambush[] = {
    ambush("Insect", 1.2, 0.8), ambush("Insect", 1.2, 0.8), empowered("Bird"),
    ambush("Bird", 0.4, 1.0), ambush("Dragon", 0.5, 3.0), ambush("Beast", 1.2, 0.8),
    ambush("Insect", 1.2, 0.8),
};
constexpr RosterRow kZone2Ambush[] = {
    ambush("Human", 0.8, 1.2), ambush("Human", 0.8, 1.2), ambush("Human", 0.8, 1.2),
    ambush("Human", 0.8, 1.2), ambush("Human", 0.8, 1.2), empowered("Bird"),
};
constexpr RosterRow kZone3Ambush[] = {
    ambush("Bat", 1.2, 0.8), ambush("Human", 0.6, 1.4), ambush("Beast", 1.2, 0.8),
    ambush("Insect", 1.2, 0.8), ambush("Insect", 1.2, 0.8), empoweredHuman(),
};
constexpr RosterRow kZone4Ambush[] = {
    ambush("Dragon", 1.4, 0.6), ambush("Beast", 0.6, 1.4), ambush("Insect", 0.6, 1.4),
    ambush("Insect", 1.4, 0.6), empoweredHuman(),
};
// Zones 7, 9 and 10 share this table, while zone 10's plain roster is the one it shares with zone
// 8.
constexpr RosterRow kZone7And9And10Ambush[] = {
    ambush("Robot", 1.4, 0.6), ambush("Robot", 1.4, 0.6), empowered("Giant Robot"),
    ambush("Human", 1.0, 1.0),
};
// Face 2 gives the named robot.
constexpr RosterRow kZone8Ambush[] = {
    ambush("Robot", 0.8, 1.2), tavrek(), empowered("Giant Robot"), ambush("Human", 1.0, 1.0),
};
constexpr RosterRow kZone11Ambush[] = {
    ambush("Giant Robot", 0.6, 1.4), ambush("Giant Robot", 0.6, 1.4),
    ambush("Giant Robot", 1.4, 0.6), ambush("Human", 1.0, 1.0),
};
constexpr RosterRow kZone13Ambush[] = {
    ambush("Bat", 1.2, 0.8), ambush("Insect", 1.2, 0.8), empowered("Demon"),
};
constexpr RosterRow kZone14Ambush[] = {
    ambush("Demon", 0.8, 1.2), ambush("Bat", 1.2, 0.8), empowered("Demon"),
};
constexpr RosterRow kZone15Ambush[] = {
    ambush("Demon", 0.6, 1.4), ambush("Demon", 0.6, 1.4), empowered("Demon"),
};
constexpr RosterRow kZone16Ambush[] = {
    ambush("Demon", 0.8, 1.2), ambush("Demon", 0.8, 1.2), empowered("Demon"),
};
constexpr RosterRow kZone17Ambush[] = {ambush("Titan", 0.8, 1.2), ambush("Titan", 0.8, 1.2)};
// clang-format on

static_assert(std::size(kZone1Plain) == 7);
// The die has as many faces as the table has rows, so these counts also fix each roster's odds:
// every row of zone 1's plain table is one chance in seven.
static_assert(std::size(kZone2Plain) == 6);
static_assert(std::size(kZone3Plain) == 6);
static_assert(std::size(kZone4Plain) == 6);
static_assert(std::size(kZone7And9Plain) == 3);
static_assert(std::size(kZone8And10Plain) == 3);
static_assert(std::size(kZone11Plain) == 3);
static_assert(std::size(kZone13Plain) == 2);
static_assert(std::size(kZone14Plain) == 2);
static_assert(std::size(kZone15Plain) == 2);
static_assert(std::size(kZone16Plain) == 2);
static_assert(std::size(kZone17Plain) == 2);
static_assert(std::size(kZone1Ambush) == 7);
static_assert(std::size(kZone2Ambush) == 6);
static_assert(std::size(kZone3Ambush) == 6);
static_assert(std::size(kZone4Ambush) == 5);
static_assert(std::size(kZone7And9And10Ambush) == 4);
static_assert(std::size(kZone8Ambush) == 4);
static_assert(std::size(kZone11Ambush) == 4);
static_assert(std::size(kZone13Ambush) == 3);
static_assert(std::size(kZone14Ambush) == 3);
static_assert(std::size(kZone15Ambush) == 3);
static_assert(std::size(kZone16Ambush) == 3);
static_assert(std::size(kZone17Ambush) == 2);

// Which engine draws the outcome: the older rosters step randomEngine, the rest use dice.
enum class Draw { RandomEngine, Dice };

// The ordinary case multiplies current, not base, attack and HP, then refills enemyHp so the fight
// starts at full health: HP 2000 with factor 1.4 becomes 2800.
void applyOutcome(const RosterRow& row) {
  switch (row.outcome) {
    case Outcome::Ordinary:
      enemyAttack *= row.attack;
      enemyMaxHp *= row.hp;
      enemyHp = enemyMaxHp;
      // monsterKind must be set before makeEnemyName, which names by the current kind.
      monsterKind = row.kind;
      enemyName = makeEnemyName();
      break;
    case Outcome::Empowered:
    case Outcome::EmpoweredKeepStats:
      rollEnemyMeter();
      monsterKind = row.kind;
      if (row.outcome == Outcome::Empowered) {
        enemyAttack *= row.attack;
        enemyMaxHp *= row.hp;
      }
      enemyHp = enemyMaxHp;
      enemyGoldReward *= 2;
      enemyXpReward *= 2;
      // The level is set outright, replacing whatever the set-up wrote, including the 0 that zone
      // 1 gives past level 5.
      enemyLevel = zoneLevel + 30 + enemyLevelBonus;
      enemyName = makeEmpoweredName();
      break;
    case Outcome::Tavrek:
      // Attack, HP, rewards and level stay as the set-up made them; the Robot kind only picks the
      // sound and picture.
      monsterKind = row.kind;
      enemyName = "Tavrek";
      break;
  }
}

void pictureColor() {
  pickRandomTextColor();
}

void runRoster(std::span<const RosterRow> rows, Draw draw, bool ambushRoster) {
  // Set before the roll, whatever the face turns out to be; plain rosters leave the flag
  // untouched.
  if (ambushRoster) closeRangeStart = 1;
  const int sides = static_cast<int>(rows.size());
  // Both engines yield a face from 1 to sides, so face n picks row n - 1; the two rows of
  // kZone13Plain make this a coin flip.
  const int roll =
      draw == Draw::RandomEngine ? randomMod(sides, 1) : uniformInt(diceEngine, 1, sides);
  const RosterRow& row = rows[roll - 1];
  applyOutcome(row);
  // The appear sound plays before the screen and stays silent for a kind outside the art table.
  playMonsterAppearSound();
  // The row, not the roster, picks the sentence: an ambush row in a plain table still shows the
  // ambush line.
  showEncounterScreen(row.line == Line::Sighted ? encounterSightedLine : encounterAmbushLine,
                      pictureColor, drawEnemyArt);
}

void runPlain(std::span<const RosterRow> rows, Draw draw) {
  runRoster(rows, draw, false);
}
void runAmbush(std::span<const RosterRow> rows, Draw draw) {
  runRoster(rows, draw, true);
}

}  // namespace

// Draws a fresh name, so the prefix comes with a new d6 into lastRoll.
std::string makeEmpoweredName() {
  return "[Empowered] " + makeEnemyName();
}

void rollZone1Enemy() {
  runPlain(kZone1Plain, Draw::RandomEngine);
}
void rollZone2Enemy() {
  runPlain(kZone2Plain, Draw::RandomEngine);
}
void rollZone3Enemy() {
  runPlain(kZone3Plain, Draw::RandomEngine);
}
void rollZone4Enemy() {
  // Zone 4's creatures hit a little softer and last a little longer before any outcome.
  enemyAttack *= 0.9;
  enemyMaxHp *= 1.1;
  enemyHp = enemyMaxHp;
  // The outcome multiplies on top: a Beast row at 0.6 and 1.4 leaves 0.54 of the scaled attack and
  // 1.54 of the HP.
  runPlain(kZone4Plain, Draw::RandomEngine);
}
void rollZone7Enemy() {
  runPlain(kZone7And9Plain, Draw::Dice);
}
void rollZone8Enemy() {
  runPlain(kZone8And10Plain, Draw::Dice);
}
void rollZone9Enemy() {
  runPlain(kZone7And9Plain, Draw::Dice);
}
void rollZone10Enemy() {
  runPlain(kZone8And10Plain, Draw::Dice);
}
// For zones 11 and 17 the B functions are the plain rosters and the A functions the ambush ones.
void rollZone11EnemyB() {
  runPlain(kZone11Plain, Draw::Dice);
}
void rollZone13Enemy() {
  runPlain(kZone13Plain, Draw::Dice);
}
void rollZone14Enemy() {
  runPlain(kZone14Plain, Draw::Dice);
}
void rollZone15Enemy() {
  runPlain(kZone15Plain, Draw::Dice);
}
void rollZone16Enemy() {
  runPlain(kZone16Plain, Draw::Dice);
}
void rollZone17EnemyB() {
  runPlain(kZone17Plain, Draw::Dice);
}

void rollZone1EmpoweredEnemy() {
  runAmbush(kZone1Ambush, Draw::RandomEngine);
}
void rollZone2EmpoweredEnemy() {
  runAmbush(kZone2Ambush, Draw::RandomEngine);
}
void rollZone3EmpoweredEnemy() {
  runAmbush(kZone3Ambush, Draw::RandomEngine);
}
// Zone 4's ambush roster rolls with the dice engine, while its plain roster steps randomEngine.
void rollZone4EmpoweredEnemy() {
  runAmbush(kZone4Ambush, Draw::Dice);
}
void rollZone7EmpoweredEnemy() {
  runAmbush(kZone7And9And10Ambush, Draw::Dice);
}
void rollZone8EmpoweredEnemy() {
  runAmbush(kZone8Ambush, Draw::Dice);
}
void rollZone9EmpoweredEnemy() {
  runAmbush(kZone7And9And10Ambush, Draw::Dice);
}
void rollZone10EmpoweredEnemy() {
  runAmbush(kZone7And9And10Ambush, Draw::Dice);
}
void rollZone11EnemyA() {
  runAmbush(kZone11Ambush, Draw::Dice);
}
void rollZone13EmpoweredEnemy() {
  runAmbush(kZone13Ambush, Draw::Dice);
}
void rollZone14EmpoweredEnemy() {
  runAmbush(kZone14Ambush, Draw::Dice);
}
void rollZone15EmpoweredEnemy() {
  runAmbush(kZone15Ambush, Draw::Dice);
}
void rollZone16EmpoweredEnemy() {
  runAmbush(kZone16Ambush, Draw::Dice);
}
void rollZone17EnemyA() {
  runAmbush(kZone17Ambush, Draw::Dice);
}
