#pragma once

// Eleven finds and strangers on the road; each option is a coin between two fixed outcomes,
// and each event ends with the jump to the hub. The beggar takes a pamphlet for his gift.
void runFruitEvent();
void runBeggarEvent();
void runSkullEvent();
void runHotSpringEvent();
void runCardEvent();
void runStrangeHoboEvent();
void runLemonEvent();
void runCowEvent();
void runSeveredArmEvent();
void runBundleOfFruitsEvent();
void runGlowingCrystalEvent();
