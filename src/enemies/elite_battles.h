#pragma once

// Three Skeleton fights outside the zone rosters, their numbers grown from the player's level.
// Each caller has reset the battle state and started the battle music; none returns.

// A titled elite: on the zone keys' high roll, after some ordinary victories, from a crate.
[[noreturn]] void startEliteBattle();
// The red minion that follows the defeat of an ALPHA enemy.
[[noreturn]] void startAlphaMinionBattle();
// The enemy met while walking a sub-area; it ambushes one time in two.
[[noreturn]] void startSubAreaBattle();

// The experience an elite or a minion adds for the player's level.
double eliteExperienceBonus(double level);
