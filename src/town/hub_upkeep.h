#pragma once

#include <cstdint>
#include <string>

// Day/night cells of the hub box, 7 characters each.
extern std::string clockBar1;
extern std::string clockBar2;
extern std::string clockBar3;
extern std::string clockBar4;
extern std::string clockBar5;
extern std::string clockBar6;
extern std::int32_t hubLevel;
extern double statPointsDeferred;

void refreshHubTurn();
void runHubUpkeep();
