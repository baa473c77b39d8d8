#pragma once

// The wardrobe screen, opened from the campground; returns to it on "A".
void showWardrobe();
// Takes off the worn garb: every unlocked slot back to 0.
void deselectWardrobes();

// The garb lines (name in the colour in force, the rest in white), also on the detailed page.
void printBearGarb();
void printTurtleGarb();
void printPantherGarb();
void printLizardGarb();
