#pragma once

#include "town/town_music.h"

#include <string>

// The current objective line of the hub; "null" until the zone list first sets it.
extern std::string objectiveText;

// Derives the six zone rows (zoneMenuRow1..6, 32 characters each) and the objective from the
// story progress. When the last act-4 path has just been cleared it starts the act-4
// completion, which does not return.
void updateZoneList();
