#include "progression/visit_upkeep.h"

#include "state/character.h"
#include "state/story.h"

// The factions' standing and milestones come with their own pages; the late-game quest
// states are kept here on every pass.
void runVisitUpkeep() {
  if (playerLevel >= 30 || difficultyTier == 2) {
    if (!(lyssaQuestState == 1 && strangerQuestState == 3)) {
      lyssaQuestState = 1;
      strangerQuestState = 3;
    }
  }
}
