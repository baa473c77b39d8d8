#pragma once

// The strikes that only work while an earlier move left their charge open. Each one spends
// its charge, prints one line and ends the action; without its charge it is a wrong key.
void useGrapple();     // "x": grappleReady exactly 2 and the enemy at distance 2 or less
void useHitConfirm();  // "z": a hit-confirm charge left
void useFocus();       // "f": doubles the combo
void useCharge();      // "c": closes in; hits on the combo or a lucky class roll
