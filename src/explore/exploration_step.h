#pragma once

// One step on the road into a zone, before its fight: the walk, the wandering quests, a
// treasure roll, an event roll and a d30 of chance meetings. Returns only when nothing on
// the way jumped to the hub; the caller then starts the zone's fight.
void takeExplorationStep();
