#pragma once

// The Blacksmith's delivery missions, one at a time: 1 to 4 Silver Keys, 1 or 2 Diamonds, or
// one Mithril or Palladium.

// Draws a request (amount, then commodity) and opens the delivery; does nothing while one
// is open.
void rollBlacksmithQuestMaterial();

// The forge's "5": activates the mission on offer, or hands in the open delivery. Nothing
// happens (and no sound plays) when neither is there.
void runBlacksmithMission();

// How much of the requested commodity the player carries; an unknown word carries none.
double carriedQuestGoods();
