#pragma once

// The shared stash behind the tavern's counter: Silver Keys and Gift Boxes for every
// character of the account (their counts live in the main save). Entered by
// showSharedStash (town/location_screens.h).

// One entry into the stash: its entry steps, then screen passes until "1", "2" or "3" has
// been typed (the caller then enters it anew) or "A" goes back to the tavern.
void runSharedStashVisit();

// Moves one Silver Key from the character to the stash, or back. Each writes first the
// file that gains the key, so a stop between the two writes can never lose it. Returns
// false, changing nothing, when no key is there to move.
bool depositSilverKey();
bool withdrawSilverKey();

// Called between the two writes of a key's move; tests stop the program there.
extern void (*betweenStashWrites)();
