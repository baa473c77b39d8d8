#pragma once
#include <string>
extern std::string objectiveText;
void updateZoneList();
