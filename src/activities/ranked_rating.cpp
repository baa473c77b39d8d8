#include "activities/ranked_rating.h"

#include "runtime/random.h"
#include "state/battle_state.h"
#include "state/town.h"

namespace {
// The loss of a game after the placements grows with the win tier.
int lossAfterPlacement(double tier) {
  if (tier < 10) return randomMod(15, 10);
  if (tier < 20) return randomMod(25, 10);
  if (tier < 30) return randomMod(30, 10);
  if (tier < 40) return randomMod(35, 10);
  return randomMod(40, 10);
}
}  // namespace

// The save table's rankedWins line holds the win tier.
void loseRankedRating() {
  rankedGamesPlayed += 1;
  const double loss =
      rankedGamesPlayed <= 5 ? uniformInt(diceEngine, 1, 5) : lossAfterPlacement(rankedWins);
  rankedRating -= loss;
  rankedWins = rankedWins - 1 < 1 ? 1 : rankedWins - 1;
}

void loseRankedRatingIfRanked() {
  if (rankedMatch == 1) loseRankedRating();
}
