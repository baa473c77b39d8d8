// Stand-ins for services whose own code lands with their subsystems.
#include "state/hub_state.h"
#include "story/stranger_gift.h"

void showStrangerGift() { slotJustLoaded = 1; }
