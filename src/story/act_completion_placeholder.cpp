// Stand-in until the act completion screens land: the act is recorded without its screens.
#include "runtime/jumps.h"
#include "state/story.h"
#include "state/world_clock.h"
#include "story/act_completion.h"

void completeAct4() {
  act4Complete = 1;
  victoriesSinceRefresh = 5;
  jumpToHub();
}
