#pragma once

// Marks of the scripted boss phases and of the Blue Slime tutorial; all cleared by the
// battle-state reset.
extern double& bossPhase25Done;        // a boss's third event has run (bossPhaseDamage)
extern double& tutorialHpDropPending;  // the slime's blow sets the HP to 25% (tutorialCoachState)

// The per-turn scripted rules, chosen by the enemy's name: the training robot's full health,
// the Blue Slime's tutorial and non-tutorial rules, and each story boss's phase events at
// its HP fractions with their lasting effects. May show phase screens; always returns.
void runBossPhaseEvents();
