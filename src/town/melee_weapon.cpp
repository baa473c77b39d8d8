/*
 * Holds the melee flag the hub derives and the enemy's turn reads.
 */
#include "town/melee_weapon.h"

std::uint8_t meleeWeapon = 0;
