#pragma once

// One row per unlockable augment: its key digit, name and what it does. Each leaves white set.
void printFieryCrossAugment();
void printDivineRelicAugment();
void printDarkEffigyAugment();
void printCrustedIdolAugment();
void printGustyTrophyAugment();
void printFrozenOrbAugment();
