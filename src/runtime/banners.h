#pragma once

// Fixed pictures that mark a moment between two frame lines.
void printLargeBanner();
void printBanner();
void printSmallBanner();
void drawScrollBanner();
void drawSmallScrollBanner();

void printGreenBanner();
void printRedBanner();
void printWhiteBanner();
void printGreySmallBanner();
void printOrangeSmallBanner();
void printArenaRankBanner();
void printSurvivalStageBanner();
