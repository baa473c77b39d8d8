#pragma once

// What the tavern offers besides its business: drinking, entertaining the patrons, talking,
// bounties, and Lyssa's story (the Rose, and the Stranger's contract on her life). Each
// handler runs from the tavern's key table and comes back to it, unless an item offer ends
// it by entering the tavern afresh.

// The Rose errand is open, one Rose is carried and Lyssa still keeps the bar.
bool canGiveLyssaRose();
// The Stranger's syringe is carried and Lyssa still keeps the bar.
bool lyssaContractOpen();

void drinkBeer();
void entertainPatrons();
void talkAtTavern();
void runBounty();
void giveLyssaRose();
void stabLyssa();
void warnLyssa();

// Lyssa's thanks for the Rose, alone.
void showLyssaRoseThanks();
