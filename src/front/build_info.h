#pragma once

#include <string>

// The run-time developer switch: the build's debug flag at start-up (0 in this build),
// changed during play only by developer commands.
extern double debugMode;
// The version of this build, shown on the title, the character screen and the backstory.
extern std::string buildVersion;
