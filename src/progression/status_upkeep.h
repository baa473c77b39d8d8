#pragma once

#include <string>

// Values of the per-refresh upkeep; none is saved.

// 1 when a class passive acted on this refresh (the save state's lowHpPassiveState).
extern double& classPassiveActive;
// Divides the heals of the Barbarian, Paladin and Druid passives; grows by 0.25 per heal
// within a fight (the save state's panelRegenFactor, set to 1 by every battle-state reset).
extern double& passiveHealDivisor;
// While above 0 with the Guardian active, the HP bar is drawn as healing; 7 after a reset.
extern double guardianDuration;
// The player's 20-character HP bar; keeps its text when a refresh does not rebuild it.
extern std::string playerHpBar;
// "<n>" for the current combo count, "< >" without one.
extern std::string comboLabel;

// The rules that run every time the status panel is shown: meter, HP, MP and gold limits,
// the enemy's reward growth, bleeding, the class passives, the HP bar and combo label, the
// rule for a player and enemy who fall together, and a fresh damage roll.
void runStatusPanelUpkeep();
