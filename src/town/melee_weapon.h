#pragma once

#include <cstdint>

// 1 unless the equipped weapon is a Bow or a Crossbow; derived at the start of every hub
// pass and read by the enemy's turn.
extern std::uint8_t meleeWeapon;
