#pragma once
#include <string>
extern std::string enemyName;
