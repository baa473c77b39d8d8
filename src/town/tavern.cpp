#include "town/tavern.h"

#include <algorithm>

#include "runtime/random.h"
#include "state/conversions.h"
#include "state/town.h"

void rerollTavernBusiness() {
  if (tavernLevel == 0) tavernLevel = 1;
  const double level = tavernLevel;
  const int e1 = randomMod(atLeastOne(level));
  const int e2 = randomMod(190);
  const int e3 = randomMod(100);
  patronsWaiting += rollDie(4) + 2 * (e1 + 1);
  patronsWaiting = std::min({patronsWaiting, 2 * level + 30, 999.0});
  beerRestockPrice = std::max(truncated(e2 + 10 - 5 * level), 10.0);
  beerPrice = e3 + 100 + 10 * level;
}
