#pragma once

// What a class is about: its four-line blurb, its two starting perks and its full perk pages.
// Each reads className only where stated; all print at the cursor.

// A blank row, the class's four lines and a blank row; nothing for a word that is no class
// with a blurb (the Battlemage has none).
void printClassBlurb();
// The starting-perk block of the class in className, then one blank row.
void printStartingPerks();

// One class's starting-perk block (six rows), whatever className holds; ends in white.
void printBarbarianStartingPerks();
void printPaladinStartingPerks();
void printAssassinStartingPerks();
void printWizardStartingPerks();
void printDruidStartingPerks();
void printRangerStartingPerks();
void printBattlemageStartingPerks();

// A class's fourteen perks over two screens, each ended by a key and a clear.
void printBarbarianPerks();
void printPaladinPerks();
void printAssassinPerks();
void printWizardPerks();
void printDruidPerks();
void printRangerPerks();
void printBattlemagePerks();
