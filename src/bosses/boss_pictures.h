#pragma once

// The story bosses' pictures. Each routine sets its own colour, prints its rows at the cursor
// (one line each) and leaves white set. An intro picture and a portrait print the same 18
// rows; a top part prints the first 15 rows, above a meter explanation box.

// The optional boss's "BOSS ENCOUNTER" picture: two empty rows, then the drawing (cyan).
void drawBossEncounterArt();

// Act 1.
void drawBlueSlimeIntroPortrait();  // cyan
void drawBlueSlimePortrait();       // grey
void drawTerminalBossIntroPortrait();
void drawTerminalBossIntroPortraitTop();
void drawTerminalBossPortrait();
void drawDoctorIntroPortrait();
void drawDoctorIntroPortraitTop();
void drawDoctorPortrait();
void drawReaperIntroPortrait();
void drawReaperIntroPortraitTop();
void drawReaperPortrait();
void drawMysticGuardianIntroPortrait();
void drawMysticGuardianPortrait();
void drawFallenIntroPortrait();
void drawFallenIntroPortraitTop();
void drawFallenPortrait();

// Act 2.
void drawAdamIntroPortrait();
void drawAdamPortrait();
void drawSeekerIntroPortrait();
void drawSeekerPortrait();
void drawCrusherIntroPortrait();
void drawCrusherPortrait();
void drawMachinistIntroPortrait();
void drawMachinistPortrait();
void drawCynIntroPortrait();
void drawCynPortrait();
void drawKeeperIntroPortrait();
void drawKeeperPortrait();

// Act 3.
void drawAdam2IntroPortrait();
void drawAdam2Portrait();
void drawPenitentIntroPortrait();
void drawPenitentPortrait();
void drawTribunalIntroPortrait();
void drawTribunalPortrait();
void drawMegalithIntroPortrait();
void drawMegalithPortrait();
void drawRevenantIntroPortrait();
void drawRevenantPortrait();

// Act 4.
void drawLegionWarriorIntroPortrait();
void drawLegionWarriorPortrait();
void drawInfernalGuardianIntroPortrait();
void drawInfernalGuardianPortrait();
