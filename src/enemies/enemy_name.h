#pragma once

#include <string>

// The current enemy's display name, set by every enemy set-up and printed in its messages.
extern std::string enemyName;
