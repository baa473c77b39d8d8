#pragma once

// A weapon, armour, charm or shield after a Survival victory, with its item screens.
void rollBattleLootDrop();
