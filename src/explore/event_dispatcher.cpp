#include "explore/event_dispatcher.h"

#include <array>

#include "explore/backgrounds.h"
#include "explore/event_screens.h"
#include "explore/ground_item_events.h"
#include "front/build_info.h"
#include "runtime/random.h"
#include "state/character.h"
#include "state/hub_state.h"

namespace {

// Rolls 10 to 12 are the three mystery boss screens; 51 to 55 all give the pamphlet.
constexpr std::array<EventCase, kEventRollSides> kEventCases = {{
    {"Item Drop", 33, nullptr},
    {"Potion", 33, runPotionEvent},
    {"Syringe", 34, runSyringeEvent},
    {"Wooden Crate", 32, nullptr},
    {"Locked Chest", 31, nullptr},
    {"Explosive Mine", 29, nullptr},
    {"Unknown Stranger", 29, nullptr},
    {"Bottomless Pit", 29, nullptr},
    {"Arena Gladiator", 30, nullptr},
    {"??????", 37, nullptr},
    {"??????", 37, nullptr},
    {"??????", 37, nullptr},
    {"Sticky Goo", 32, nullptr},
    {"Bread", 35, runBreadEvent},
    {"Crafting Material", 29, nullptr},
    {"Mysterious Shrine", 29, nullptr},
    {"Glowing Orb", 32, nullptr},
    {"Two Passages", 31, nullptr},
    {"Piles of Gold", 31, nullptr},
    {"Fruit", 34, nullptr},
    {"Beggar", 34, nullptr},
    {"Skull", 34, nullptr},
    {"Hot Spring", 32, nullptr},
    {"Sleeping Man", 32, nullptr},
    {"Circle", 34, nullptr},
    {"River", 35, nullptr},
    {"Floating Ghost", 31, nullptr},
    {"Flying Potato", 31, nullptr},
    {"Broken Weapon", 31, nullptr},
    {"Broken Armor", 31, nullptr},
    {"Some Random Onions", 29, nullptr},
    {"A Giant Turtle", 31, nullptr},
    {"Strange Sounds", 31, nullptr},
    {"Tangled Vines", 31, nullptr},
    {"Wall of Fire", 31, nullptr},
    {"Wall of Water", 31, nullptr},
    {"Card", 35, nullptr},
    {"Ringing Noise", 31, nullptr},
    {"Strange Woman", 31, nullptr},
    {"Strange Hobo", 31, nullptr},
    {"Strange Book", 31, nullptr},
    {"Lemon", 36, nullptr},
    {"Cow", 36, nullptr},
    {"Severed Arm", 33, nullptr},
    {"Bundle of Fruits", 33, nullptr},
    {"Metal Piece", 33, nullptr},
    {"A Banana", 34, nullptr},
    {"Boulder", 35, nullptr},
    {"Bunny", 35, nullptr},
    {"Glowing Crystal", 31, nullptr},
    {"Pamphlet", 32, nullptr},
    {"Pamphlet", 32, nullptr},
    {"Pamphlet", 32, nullptr},
    {"Pamphlet", 32, nullptr},
    {"Pamphlet", 32, nullptr},
}};
static_assert(kEventCases.size() == 55);

// The curiosity event (seventeen odd sights on one screen); not in the game yet.
constexpr void (*kCuriosityEvent)() = nullptr;

void startEvent(void (*event)()) {
  if (event == nullptr) return;
  eventLock = 1;
  showNewEventSplash();
  event();
}

}  // namespace

const EventCase& eventCase(int roll) {
  if (roll < 1 || roll > kEventRollSides) roll = 1;
  return kEventCases[roll - 1];
}

void rollRandomEvent() {
  if (eventLock == 9999) return;
  const bool forced = eventMarkerShown == 2;
  if (playerLevel < 5) {
    if (!forced) return;
  } else {
    // Drawn straight from the engine: this chance leaves lastRoll alone.
    const int chance = uniformInt(diceEngine, 1, 100);
    if (chance < 98 && !forced) return;
  }
  // Whatever follows, the hub shows a new background afterwards.
  artDrawn = 0;
  rollNewBackground();
  rollD10();
  if (lastRoll == 5) {
    startEvent(kCuriosityEvent);
    return;
  }
  const int roll = uniformInt(diceEngine, 1, kEventRollSides);
  if (playerLevel < 2 && debugMode != 1) return;
  startEvent(eventCase(roll).run);
}
