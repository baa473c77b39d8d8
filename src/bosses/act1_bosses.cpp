#include "bosses/act1_bosses.h"

#include "runtime/jumps.h"
#include "runtime/notices.h"

void startBlueSlimeBattle() {
  showNotice("This boss is not ready for you yet. Try again in a later release.");
  jumpToHub();
}
