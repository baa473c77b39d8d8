#pragma once

// The per-visit upkeep of every hub pass: faction tag, clamp and milestones, then the small
// fix-ups and records the pass needs (hammer floor, maximum-MP rebuild, closed town quests,
// Reposition MP, Frozen Orb, end-game choice, Ultimate, zone tier, slot level, trials,
// mitigation).
void runVisitUpkeep();
