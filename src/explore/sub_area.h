#pragma once

// Offers a six-spot side area; ends with the jump to the hub.
void offerSubAreaExploration();
// One spot of a walk: an item, an enemy or a forced event. Returns when the screens it
// starts give control back.
void exploreSubAreaSpot();
// A zone key (1 to 6) during a walk: an unexplored spot is walked to, marked and explored;
// an explored one does nothing.
void runSubAreaKey(int key);
// The walk is over once all six spots are explored: clears the marks and the walk.
void endFinishedSubAreaWalk();
// The side area's name for a d10 of 1 to 10.
const char* subAreaName(int roll);
