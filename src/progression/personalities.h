#pragma once

// The personality a voice asks for after The Doctor: the class's menu with its default face;
// the choice trades points between two attributes. The caller saves afterwards.
void choosePersonality();

void chooseBarbarianPersonality();
void chooseAssassinPersonality();
void choosePaladinPersonality();
void chooseWizardPersonality();
void chooseDruidPersonality();
void chooseRangerPersonality();
void chooseBattlemagePersonality();

// The frame line and two empty lines.
void printFrameLineAndBlanks();

// The classes' default faces, as character creation first shows them.
void drawBarbarianFemaleFace();
void drawBarbarianMaleFace();
void drawAssassinFemaleFace();
void drawAssassinMaleFace();
void drawPaladinFemaleFace();
void drawPaladinMaleFace();
void drawWizardFemaleFace();
void drawWizardMaleFace();
void drawDruidFemaleFace();
void drawDruidMaleFace();
void drawRangerFemaleFace();
void drawRangerMaleFace();
