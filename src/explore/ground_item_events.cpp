/*
 * Three ground-item events. Each draws the dispatcher's screen for its roll with one option, sets
 * eventMessage, shows an outcome panel and ends with the jump to the hub.
 */
#include "explore/ground_item_events.h"

#include "activities/crafting_materials.h"
#include "explore/event_dispatcher.h"
#include "explore/event_screens.h"
#include "explore/outcome_panels.h"
#include "runtime/jumps.h"
#include "runtime/random.h"
#include "state/character.h"
#include "state/hub_state.h"

namespace {

// Roll numbers passed to eventCase, which supplies each screen's title and pad.
constexpr int kPotionRoll = 2;
constexpr int kSyringeRoll = 3;
constexpr int kBreadRoll = 14;

EventScreen screenFor(int roll, const char* description, const char* option) {
  const EventCase& event = eventCase(roll);
  return {event.title, event.pad, description, {option}};
}

}  // namespace

void runBreadEvent() {
  askEventOption(screenFor(kBreadRoll, "> (It's a loaf of bread. On the floor.) ", "Eat!"));
  // eventMessage is set before the panel is shown.
  eventMessage = "You are fully healed!";
  showGoodOutcome();
  playerHp = playerMaxHp;
  jumpToHub();
}

void runPotionEvent() {
  askEventOption(
      screenFor(kPotionRoll, "> (A potion can be found lying on the ground.) ", "Chug it."));
  // Values 1 and 2 of a d3 heal, so the chance is two in three.
  if (uniformInt(diceEngine, 1, 3) < 3) {
    eventMessage = "You feel good. Real good.";
    showGoodOutcome();
    playerHp = playerMaxHp;
  } else {
    // In this branch hit points are changed before the panel; the heal branch shows the panel
    // first.
    playerHp = playerHp * 0.5;
    eventMessage = "You suddenly feel sick.";
    showBadOutcome();
  }
  jumpToHub();
}

void runSyringeEvent() {
  askEventOption(screenFor(kSyringeRoll, "> (A syringe can be found lying on the ground.) ",
                           "Inject yourself. "));
  // Only a roll of exactly 5 out of 1 to 10 gives the hide.
  if (uniformInt(diceEngine, 1, 10) == 5) {
    eventMessage = "You feel uneasy and vomit out a raw hide.";
    showGoodOutcome();
    giveRawHide();
  } else {
    playerHp = 1;
    eventMessage = "You suddenly don't feel so well.";
    showBadOutcome();
  }
  jumpToHub();
}
