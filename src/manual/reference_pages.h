#pragma once

// The combat reference pages and the affix legend. Each starts at the cursor of a cleared
// screen and returns with the screen cleared and colour 15, except the ult/rage page, which
// leaves its last screen for the caller to clear.
void showUltRageMetersPage();
void showStatusEffectsPage();
void showBossMetersPage();
void showDistancesPage();
void showCombatPage();

// The centred green header of the affix page: the current enemy's tags during a battle.
void printAffixesHeader();
void showAffixesPage();
