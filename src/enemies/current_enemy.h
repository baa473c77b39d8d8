#pragma once

#include <string>

// The name of the enemy being fought (or fought last).
extern std::string enemyName;
