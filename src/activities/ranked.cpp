/*
 * Turns rankedRating into the league title stored in rankedLeagueName. A rating of exactly 1200
 * and any rating below it are settled first. Every other rating walks the ascending kLeagues
 * bounds, and Grandmaster is the fall-through.
 */
#include "activities/ranked.h"

#include "state/town.h"

namespace {
struct League {
  double upTo;
  const char* title;
};

// The bounds rise row by row, so the first row whose bound is not below the rating names the
// league; 1250 stops at Wood II, and so does exactly 1300.
const League kLeagues[] = {
    {1300, "Wood II"},    {1400, "Wood I"},      {1500, "Copper III"},   {1600, "Copper II"},
    {1700, "Copper I"},   {1800, "Bronze III"},  {1900, "Bronze II"},    {2000, "Bronze I"},
    {2100, "Silver III"}, {2200, "Silver II"},   {2300, "Silver I"},     {2400, "Gold III"},
    {2500, "Gold II"},    {2600, "Gold I"},      {2700, "Platinum III"}, {2800, "Platinum II"},
    {2900, "Platinum I"}, {3000, "Diamond III"}, {3100, "Diamond II"},   {3200, "Diamond I"},
    {3300, "Master III"}, {3400, "Master II"},   {3600, "Master I"}};
}  // namespace

void setRankedLeagueName() {
  const double r = rankedRating;
  if (r == 1200) {
    rankedLeagueName = rankedGamesPlayed < 5 ? "Unranked" : "Wood III";
    return;
  }
  if (r < 1200) {
    rankedLeagueName = "Wood III";
    return;
  }
  // Master I reaches up to the Grandmaster bound, so no rating is left without a title.
  for (const League& league : kLeagues) {
    // A rating of exactly 3600 matches no row and falls through to Grandmaster, the same threshold
    // the Indisputable Champion trial tests.
    if (r <= league.upTo && !(r == 3600)) {
      rankedLeagueName = league.title;
      return;
    }
  }
  rankedLeagueName = "Grandmaster";
}
