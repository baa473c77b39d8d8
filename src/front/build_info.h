#pragma once

#include <string>

// The build's version text, shown after "Build " and in the window title.
extern std::string buildVersion;
