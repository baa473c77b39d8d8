#pragma once

#include <string>

// The first word typed at the colosseum menu; "0" once the player has left with "a".
extern std::string colosseumInput;
// The gold price of the next mastery retraining, as the menu last showed it.
extern double masteryRetrainCost;

// The colosseum menu: the arena, the keystone portals, ranked matchmaking, retraining,
// training and Gladius. Leaves by the hub jump or into a fight; it returns to its caller
// only when entered with an "a" still pending. Called while it runs (from the portals, a
// finished fight or a point page), it unwinds to the running copy for a fresh visit.
void showColosseum();
