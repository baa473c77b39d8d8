#pragma once

#include <string>

// Fixed-width menu labels of the hub box, rewritten every pass.
extern std::string blacksmithLabel;
extern std::string marketLabel;
extern std::string templeLabel;
extern std::string tavernLabel;
extern std::string colosseumLabel;
extern std::string healLabel;
extern std::string saveLabel;

// The upper half: town music, labels, the background scene and the status panel.
void drawHubScreen();
// The lower half: objective, zone rows with the clock and the services, and the prompt.
void printHubBottomBar();
// The campground's title in capitals, without a line end.
void printHouseTitle();
void printUpperCase(const std::string& text);
void setClockColor();
// The hub cell of the residence, 16 characters (empty when the level is not a whole 1..19).
std::string houseCell();
