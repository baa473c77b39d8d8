#include "activities/ranked_win.h"

#include "runtime/random.h"
#include "state/battle_state.h"
#include "state/story.h"
#include "state/town.h"

namespace {

// A won game after the placements gains less the higher the win tier.
int gainAfterPlacement(double tier) {
  if (tier < 10) return randomMod(40, 10);
  if (tier < 20) return randomMod(35, 10);
  if (tier < 30) return randomMod(30, 10);
  if (tier < 40) return randomMod(25, 10);
  return randomMod(15, 10);
}

double monsterPowerBonus() {
  if (monsterPowerLevel == 2) return 1.25;
  if (monsterPowerLevel == 3) return 1.5;
  if (monsterPowerLevel == 4) return 1.75;
  if (monsterPowerLevel == 5) return 2;
  return 1;
}

}  // namespace

// The save table's rankedWins line holds the win tier.
void gainRankedRating() {
  if (rankedMatch != 1) return;
  rankedGamesPlayed += 1;
  const bool placement = rankedGamesPlayed <= 5;
  const double gain = placement ? randomMod(35, 70) : gainAfterPlacement(rankedWins);
  rankedRating += gain * monsterPowerBonus();
  rankedWins += placement ? 3 : 1;
}
