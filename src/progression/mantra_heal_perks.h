#pragma once

// The level-20 Mantra: its notice, the choice of its type, the flag and the save.
void unlockMantra();
// The heal perk after The Fallen: the choice, the flag and the save.
void unlockHealPerk();

// The choice lines, also shown by the detailed character page.
void printReckoningMantraLine();
void printImmolationMantraLine();
void printInvigorationMantraLine();
void printInnervatePerkLine();
void printBloodPactPerkLine();
void printAetherGraspPerkLine();
