#pragma once

// The three panels that show an event's outcome: eventMessage under a picture, then a key
// pause; each returns to the event.

// Favourable: the green "!" (the same panel as the event header notice).
void showGoodOutcome();
// Unfavourable: the "GIncorrect" sound and a red sword.
void showBadOutcome();
// Neither: a white sword, no sound.
void showNeutralOutcome();
