// Stand-ins for services whose own code lands with their subsystems.
#include "enemies/current_enemy.h"
#include "enemies/encounter_hints.h"
#include "enemies/encounter_text.h"
#include "enemies/enemy_names.h"
#include "explore/backgrounds.h"
#include "explore/random_events.h"
#include "explore/walking_animation.h"
#include "items/loot_drop.h"
#include "progression/character_header.h"
#include "progression/character_screen.h"
#include "progression/death.h"
#include "progression/levels.h"
#include "progression/status_panel.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "state/hub_state.h"
#include "story/zone_list.h"

std::string objectiveText = "null";
std::string makeEnemyName() {
  return "Enemy Soldier";
}
void drawExploreBackground() {
  for (int i = 0; i < 10; ++i) out() << "    ~~~ Divadezoz ~~~\n";
}
void rollRandomEvent() {}
void playWalkingAnimation() {}
void rollLootDrop() {}
void printCharacterHeader() {
  runConsoleCommand("CLS");
}
void showCharacterSheet() {
  pauseForKey();
}
void showCharacterScreen() {}
void handlePlayerDeath() {}
void checkLevelUp() {}
void assignStatPoints() {}
void updateStatusPanel() {
  for (int i = 0; i < 5; ++i) out() << " [status]\n";
}
void updateZoneList() {}
#include "activities/crafting_materials.h"
#include "state/hub_state.h"
#include "story/stranger_gift.h"
void showStrangerGift() {
  slotJustLoaded = 1;
}
void giveRandomMaterial() {}
double randomEventForced = 0;
