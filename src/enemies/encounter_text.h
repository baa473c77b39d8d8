#pragma once

// The five encounter sentences (sighted and ambush as one pair), then the kill verb.
void rollEncounterLines();
// The verb of the defeat lines.
void rollKillWord();
// One of the four elite titles with its flag.
void rollEnemyTitle();
// One of the four boss meters, only while the third affix slot is empty.
void rollEnemyMeter();
