#include "activities/arena.h"

#include "runtime/jumps.h"
#include "runtime/notices.h"

// The colosseum's fights open in a later release; a Survival run goes back to the title.
void startArenaBattle() {
  showNotice("The arena is not open yet.");
  throw ReturnToTitle{};
}
