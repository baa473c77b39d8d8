#pragma once

// Random loot: a weapon, armour, a charm, a shield or a crafting-material chest (d5).
void rollLootDrop();
// A Survival victory's loot: one of the four item slots (d4).
void rollBattleLootDrop();
// Reward loot (keystone chests, the blacksmith's delivery, faction milestones): closes any
// open blacksmith delivery, then one of the four item slots (d4).
void rollRewardDrop();
