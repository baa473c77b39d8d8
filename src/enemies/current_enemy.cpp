/*
 * Holds the shared enemyName, which starts empty until an enemy set-up assigns it.
 */
#include "enemies/current_enemy.h"

std::string enemyName;
