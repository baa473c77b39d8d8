// Stand-ins for services whose own code lands with their subsystems.
#include "activities/crafting_materials.h"
#include "explore/backgrounds.h"
#include "explore/random_events.h"
#include "explore/walking_animation.h"
#include "items/loot_drop.h"
#include "runtime/print_stream.h"
#include "state/hub_state.h"
#include "story/stranger_gift.h"
#include "story/zone_list.h"

std::string objectiveText = "null";
double randomEventForced = 0;
void drawExploreBackground() {
  for (int i = 0; i < 10; ++i) out() << "    ~~~ Divadezoz ~~~\n";
}
void rollRandomEvent() {}
void playWalkingAnimation() {}
void rollLootDrop() {}
void updateZoneList() {}
void showStrangerGift() { slotJustLoaded = 1; }
void giveRandomMaterial() {}
