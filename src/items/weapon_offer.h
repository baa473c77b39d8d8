#pragma once

#include <string>

#include "town/return_rule.h"

// Where a weapon offer sends the player back to (no crafting menu: weapons are not made
// there); with none set come the Survival steps and the hub.
inline constexpr Location kWeaponOfferReturn[] = {
    Location::Forge,   Location::Mining,  Location::Gift,    Location::Colosseum,
    Location::KitsOne, Location::KitsTwo, Location::Portals, Location::Tavern,
    Location::Camp,    Location::Library, Location::Temple,  Location::Market};

// The weapon slot's offer screen: rolls the rest of the weapon that rollWeaponDrop began,
// shows it against the worn one, equips or salvages it, saves and returns the player.
void offerWeapon();

// The offer's rolls alone (the screen is cleared first).
void rollOfferedWeapon();

// Pieces the shop offer shares.
// The ATK before its bonuses: the zone, the small roll, the item bonus and the act term,
// by difficulty.
double weaponDamageFormula();
// The mastery of the weapon type's family.
double weaponMastery(const std::string& type);
// The screen down to the worn weapon's line.
void drawWeaponOfferHead();
// Copies the offered weapon into the worn set (a new imbue price, not imbued).
void wearOfferedWeapon();
// Equip with its confirmation and the salvage of the worn weapon (four materials for a
// worn "Bountiful" weapon).
void equipOfferedWeapon();
