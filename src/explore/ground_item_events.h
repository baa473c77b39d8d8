#pragma once

// Three events of things left on the ground; each ends with the jump to the hub.

// Bread: eating it heals fully.
void runBreadEvent();
// Potion: two in three heal fully, one in three halves the hit points.
void runPotionEvent();
// Syringe: one in ten gives a raw hide, the rest leave 1 hit point.
void runSyringeEvent();
