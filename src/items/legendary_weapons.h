#pragma once

#include <span>

// One row of the legendary table, chosen by a d50 on the dice.
struct LegendaryWeapon {
  const char* type;
  const char* name;
  const char* word;  // the first bonus's stat word
};
std::span<const LegendaryWeapon> legendaryWeapons();

// Makes the offered purple weapon legendary: rarity "orange", prefix "Legendary", the
// row's identity and its group's damage factor and bonuses; in a keystone guardian fight a
// d4 of 3 makes it "Ascendant". Reads the stat rolls of the rollItemStats just before.
void makeOfferedWeaponLegendary();
