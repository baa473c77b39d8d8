#pragma once

// One lost Ranked Matchmaking game: the games count grows, the rating drops and the win
// tier falls by one (never below 1). Callers test the ranked flag themselves.
void loseRankedRating();
// The same loss, only while the current fight is a ranked match.
void loseRankedRatingIfRanked();
