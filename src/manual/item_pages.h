#pragma once

// The equipment reference pages. None clears first; each ends every screen with the key
// prompt on the bottom row and a clear.
void showRaritiesPage();
// Two screens of prefixes, then the masteries and weapon-factions pages.
void showWeaponsPage();
void showMasteriesPage();
void showWeaponFactionsPage();
void showArmorsPage();
void showShieldsPage();
void showCharmsPage();
void showMitigationPage();
