#pragma once

// Eleven short encounters on the road; each option is a coin between two fixed outcomes,
// and each event ends with the jump to the hub.
void runRiverEvent();
void runGiantTurtleEvent();
void runWallOfFireEvent();
void runWallOfWaterEvent();
void runRingingNoiseEvent();
void runBrokenWeaponEvent();
void runSomeRandomOnionsEvent();
void runSleepingManEvent();
void runCircleEvent();
void runBrokenArmorEvent();
void runStrangeWomanEvent();
