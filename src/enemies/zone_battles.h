#pragma once

// The ordinary fight of a zone of acts 1 to 3: rolls the enemy from the zone's numbers,
// scales it, adjusts the rewards to the player's level, rolls affixes and hint, flips the
// coins for the opening and the roster, and hands over to the battle.
void startZone1Battle();
void startZone2Battle();
void startZone3Battle();
void startZone4Battle();
void startZone7Battle();
void startZone8Battle();
void startZone9Battle();
void startZone10Battle();
void startZone11Battle();
void startZone13Battle();
void startZone14Battle();
void startZone15Battle();
void startZone16Battle();
void startZone17Battle();

// The zone's level bands on enemyGoldReward and enemyXpReward for the current playerLevel;
// nothing on INFERNO or for a zone without battles.
void applyZoneRewardBands(int zone);
