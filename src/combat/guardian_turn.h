#pragma once

// One hit of the Guardian: 9 x (2 x level + d6), twice that for a Druid's Guardian.
void attackWithGuardian();

// The Guardian's crystal orb between two frame lines, in a random colour.
void drawOrbArt();

// A turn the Guardian fights in the player's place: its hit, then the kill and the victory,
// or the upkeep, the enemy's turn, the status panel and the orb for half a second.
void runGuardianTurn();

// The "g" key: with full energy the Guardian heals the player and takes the next turns;
// with less it is out of energy (and drained); without a Guardian the key is refused,
// though not counted as a wrong key.
void summonGuardian();
