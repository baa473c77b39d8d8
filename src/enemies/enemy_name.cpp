/*
 * Defines the shared enemyName, which is "Enemy Soldier" until an enemy set-up replaces it.
 */
#include "enemies/enemy_name.h"

std::string enemyName = "Enemy Soldier";
