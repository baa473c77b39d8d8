#pragma once

// The battle's reference pages; each returns after its pauses.
void showAffixesPage();
void showBossMetersPage();
void showStatusEffectsPage();
