#pragma once

// The race passives that act once per upkeep pass, in their three places in the pass.
void applyRacePassivesA();  // Lodunia, Brauthir, Sestarne
void applyRacePassivesB();  // Grokarn, Marselon, Slavas, Vassian, Slythin
// Huskian, Kraste, Goern, Jotunnar, Silian, Human. A Kraste drain that downs the enemy
// announces the kill and goes on to the victory without returning.
void applyRacePassivesC();
