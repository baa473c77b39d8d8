/*
 * Decides on each call whether a random event starts, and which one. rollRandomEvent first checks
 * eventLock, the event marker and playerLevel. It then resets the hub art and rolls a new
 * background before choosing anything. A d10 of 5 starts a curiosity. Otherwise a 1 to 55 roll
 * picks a row of kEventCases through eventCase, and startEvent runs that row's function behind the
 * splash.
 */
#include "explore/event_dispatcher.h"

#include <array>

#include "bosses/optional_bosses.h"
#include "explore/backgrounds.h"
#include "explore/event_screens.h"
#include "explore/events/coin_flip_finds.h"
#include "explore/events/curiosity.h"
#include "explore/events/loot_events.h"
#include "explore/events/pamphlet.h"
#include "explore/events/path_oddities.h"
#include "explore/events/risky_encounters.h"
#include "explore/events/wayside_events.h"
#include "explore/ground_item_events.h"
#include "front/build_info.h"
#include "runtime/random.h"
#include "state/character.h"
#include "state/hub_state.h"

namespace {

// Rolls 10 to 12 are the three mystery boss screens, which come with the optional bosses;
// 51 to 55 all give the pamphlet.
constexpr std::array<EventCase, kEventRollSides> kEventCases = {{
    {"Item Drop", 33, runItemDropEvent},
    {"Potion", 33, runPotionEvent},
    {"Syringe", 34, runSyringeEvent},
    {"Wooden Crate", 32, runWoodenCrateEvent},
    {"Locked Chest", 31, runLockedChestEvent},
    {"Explosive Mine", 29, runExplosiveMineEvent},
    {"Unknown Stranger", 29, runUnknownStrangerEvent},
    {"Bottomless Pit", 29, runBottomlessPitEvent},
    {"Arena Gladiator", 30, runArenaGladiatorEvent},
    {"??????", 37, showMysteryBossEvent},
    {"??????", 37, showMysteryBossEvent},
    {"??????", 37, showMysteryBossEvent},
    {"Sticky Goo", 32, runStickyGooEvent},
    {"Bread", 35, runBreadEvent},
    {"Crafting Material", 29, runCraftingMaterialEvent},
    {"Mysterious Shrine", 29, runMysteriousShrineEvent},
    {"Glowing Orb", 32, runGlowingOrbEvent},
    {"Two Passages", 31, runTwoPassagesEvent},
    {"Piles of Gold", 31, runPilesOfGoldEvent},
    {"Fruit", 34, runFruitEvent},
    {"Beggar", 34, runBeggarEvent},
    {"Skull", 34, runSkullEvent},
    {"Hot Spring", 32, runHotSpringEvent},
    {"Sleeping Man", 32, runSleepingManEvent},
    {"Circle", 34, runCircleEvent},
    {"River", 35, runRiverEvent},
    {"Floating Ghost", 31, runFloatingGhostEvent},
    {"Flying Potato", 31, runFlyingPotatoEvent},
    {"Broken Weapon", 31, runBrokenWeaponEvent},
    {"Broken Armor", 31, runBrokenArmorEvent},
    {"Some Random Onions", 29, runSomeRandomOnionsEvent},
    {"A Giant Turtle", 31, runGiantTurtleEvent},
    {"Strange Sounds", 31, runStrangeSoundsEvent},
    {"Tangled Vines", 31, runTangledVinesEvent},
    {"Wall of Fire", 31, runWallOfFireEvent},
    {"Wall of Water", 31, runWallOfWaterEvent},
    {"Card", 35, runCardEvent},
    {"Ringing Noise", 31, runRingingNoiseEvent},
    {"Strange Woman", 31, runStrangeWomanEvent},
    {"Strange Hobo", 31, runStrangeHoboEvent},
    {"Strange Book", 31, runStrangeBookEvent},
    {"Lemon", 36, runLemonEvent},
    {"Cow", 36, runCowEvent},
    {"Severed Arm", 33, runSeveredArmEvent},
    {"Bundle of Fruits", 33, runBundleOfFruitsEvent},
    {"Metal Piece", 33, runMetalPieceEvent},
    {"A Banana", 34, runBananaEvent},
    {"Boulder", 35, runBoulderEvent},
    {"Bunny", 35, runBunnyEvent},
    {"Glowing Crystal", 31, runGlowingCrystalEvent},
    {"Pamphlet", 32, runPamphletEvent},
    {"Pamphlet", 32, runPamphletEvent},
    {"Pamphlet", 32, runPamphletEvent},
    {"Pamphlet", 32, runPamphletEvent},
    {"Pamphlet", 32, runPamphletEvent},
}};
// The array's length is kEventRollSides, so this pins that constant at 55. A smaller value would
// reject the list above, and a larger one would pad the table with empty cases.
static_assert(kEventCases.size() == 55);

// A null function starts nothing: no lock and no splash. Otherwise eventLock becomes 1 before the
// splash, so it is already set while the event runs.
void startEvent(void (*event)()) {
  if (event == nullptr) return;
  eventLock = 1;
  showNewEventSplash();
  event();
}

}  // namespace

const EventCase& eventCase(int roll) {
  // Out-of-range rolls fall back to case 1, so a roll of 0 or 56 gives Item Drop.
  if (roll < 1 || roll > kEventRollSides) roll = 1;
  return kEventCases[roll - 1];
}

void rollRandomEvent() {
  // An eventLock of 9999 stops every random event, forced ones included.
  if (eventLock == 9999) return;
  // An event is forced when the hub last drew background 7 or 8, for which drawExploreBackground
  // sets eventMarkerShown to 2.
  const bool forced = eventMarkerShown == 2;
  if (playerLevel < 5) {
    if (!forced) return;
  } else {
    // Drawn straight from the engine: this chance leaves lastRoll alone.
    const int chance = uniformInt(diceEngine, 1, 100);
    // From level 5 up, only chances 98, 99 and 100 let an unforced event through. Below level 5,
    // only a forced event gets past.
    if (chance < 98 && !forced) return;
  }
  // Whatever follows, the hub shows a new background afterwards.
  artDrawn = 0;
  // The background changes even when the case roll below ends up starting nothing.
  rollNewBackground();
  rollD10();
  if (lastRoll == 5) {
    startEvent(runCuriosityEvent);
    return;
  }
  // The case roll is drawn before the level check, so the engine advances even when nothing
  // starts.
  const int roll = uniformInt(diceEngine, 1, kEventRollSides);
  // Below level 2, only the curiosity above can start, unless debugMode is 1.
  if (playerLevel < 2 && debugMode != 1) return;
  // Rolls 10 to 12 run showMysteryBossEvent, and a row with a null run starts nothing.
  startEvent(eventCase(roll).run);
}
