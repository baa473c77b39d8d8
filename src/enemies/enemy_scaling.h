#pragma once

// Turns the raw numbers a set-up has just written (enemyBaseHp, enemyBaseAttack and both
// rewards) into the fight's numbers: the reward cut, the INFERNO tiers, Monster Power and
// the stat factor. Call it exactly once per enemy: it overwrites the base values.
void scaleEnemyStats();
