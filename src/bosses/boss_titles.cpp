/*
 * Picks a boss title and a boss meter at random from two fixed tables. Each die result, minus one,
 * indexes its table, and the static asserts tie each table's size to its die.
 */
#include "bosses/boss_titles.h"

#include <iterator>

#include "runtime/random.h"
#include "state/battle_state.h"
#include "state/conversions.h"

namespace {

struct BossTitle {
  const char* tag;
  double* flag;
};
const BossTitle kTitles[] = {
    {"[CHARGELOT] ", &chargelotEnemy},
    {"[THORNGUARD] ", &thornguardEnemy},
    {"[MANATHRESH] ", &manathreshEnemy},
};
static_assert(std::size(kTitles) == 3);

// In the order of the d4.
double* const kMeters[] = {&translocationMeterOn, &decimationMeterOn, &lacerationMeterOn,
                           &divinationMeterOn};
static_assert(std::size(kMeters) == 4);

}  // namespace

// Only the drawn title's flag is set; the other two are left untouched.
void rollBossTitle() {
  rollD3();
  const BossTitle& title = kTitles[toInt32(lastRoll) - 1];
  enemyTitle = title.tag;
  *title.flag = 1;
}

// All four meters are cleared first, so exactly one is 1 afterwards. A roll of 3 turns on
// laceration.
void rollBossMeter() {
  for (double* meter : kMeters) *meter = 0;
  rollSides = 4;
  rollConfiguredDie();
  *kMeters[toInt32(lastRoll) - 1] = 1;
}
