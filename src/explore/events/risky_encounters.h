#pragma once

// Six risky acts on the road: a stranger, a pit, a gladiator, a shrine, an orb and some
// goo. Each ends with the jump to the hub, a loot chain of its own or a fight.
void runUnknownStrangerEvent();
void runBottomlessPitEvent();
void runArenaGladiatorEvent();
void runStickyGooEvent();
void runMysteriousShrineEvent();
void runGlowingOrbEvent();
