#pragma once
#include <string>
std::string makeEnemyName();
