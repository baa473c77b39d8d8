#pragma once

// Ten small oddities on the path; each option is a coin between two fixed outcomes, and
// each event ends with the jump to the hub.
void runTwoPassagesEvent();
void runFloatingGhostEvent();
void runFlyingPotatoEvent();
void runStrangeSoundsEvent();
void runTangledVinesEvent();
void runStrangeBookEvent();
void runMetalPieceEvent();
void runBananaEvent();
void runBoulderEvent();
void runBunnyEvent();
