/*
 * Six risky road events, each built on the dispatcher's screen for its roll number. Each asks one
 * option, then a coin (evenOdds here, or the shared flipEventCoin) picks a good or bad outcome
 * panel and its effect. The stranger and the pit chain into loot and material drops. The goo is a
 * table handed to runCoinFlipEvent. The gladiator sets gladiatorEvent and starts an arena fight
 * instead of jumping to the hub.
 */
#include "explore/events/risky_encounters.h"

#include "activities/arena.h"
#include "enemies/battle_music.h"
#include "explore/event_dispatcher.h"
#include "explore/event_screens.h"
#include "explore/events/event_outcomes.h"
#include "items/charm_offer.h"
#include "items/loot_drops.h"
#include "loot/material_drops.h"
#include "runtime/jumps.h"
#include "runtime/random.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/town.h"

namespace {

// Title and pad come from eventCase for the roll; the description and the options are the
// caller's, and the options vector is moved into the screen.
EventScreen screenFor(int roll, const char* description, std::vector<std::string> options) {
  const EventCase& c = eventCase(roll);
  return {c.title, c.pad, description, std::move(options)};
}

// Values 1 to 50 of a d100 win, so exactly half of the hundred outcomes succeed.
bool evenOdds() {
  return uniformInt(diceEngine, 1, 100) <= 50;
}

}  // namespace

void runUnknownStrangerEvent() {
  askEventOption(screenFor(7, "> (It looks like a strange man is up ahead, but you're not sure.) ",
                           {"Punch him in the face. "}));
  if (evenOdds()) {
    showOutcome(Panel::Good, "You punch him, mug him, then run away.");
    rollLootDrop();
  } else {
    // Sets hit points to 1 whatever they were, so the loss never kills.
    playerHp = 1;
    showOutcome(Panel::Bad, "You punch him in the face. He stabs you in the heart.");
  }
  jumpToHub();
}

void runBottomlessPitEvent() {
  EventScreen screen = screenFor(8, "> (It seems like a very deep pit.) ", {"Jump in. "});
  // Set on the copy before askEventOption, which receives the finished screen.
  screen.noGapRow = true;
  askEventOption(screen);
  if (evenOdds()) {
    showOutcome(Panel::Good, "You land in mud. You grab a small item and climb out.");
    rollCraftingMaterialDrop();
  } else {
    playerHp = 1;
    showOutcome(Panel::Bad, "You fall gracefully into a pit of spikes.");
  }
  jumpToHub();
}

void runArenaGladiatorEvent() {
  askEventOption(screenFor(9, "> (Arena Gladiator has punched you in the face.) ", {"Fight!"}));
  playBattleMusic();
  // The victory reads this to send the player back to the hub, not to the colosseum.
  gladiatorEvent = 1;
  // There is no jumpToHub here; control passes to startArenaBattle.
  startArenaBattle();
}

void runMysteriousShrineEvent() {
  askEventOption(screenFor(16, "> (It appears to be a glowing shrine.) ", {"Touch it."}));
  // Only a result of 1 counts as good; any other value takes the bad branch.
  if (flipEventCoin() == 1) {
    showOutcome(Panel::Good, "An item has dropped from the sky!");
    rollCraftingMaterialDrop();
  } else {
    showOutcome(Panel::Bad, "You don't feel very well.");
    applyEffect(Effect::HpHalf);
  }
  jumpToHub();
}

void runGlowingOrbEvent() {
  askEventOption(screenFor(17, "> (It appears to be a glowing orb.) ", {"Smash!"}));
  if (flipEventCoin() == 1) {
    showOutcome(Panel::Good,
                "You smash the orb, and begin glowing. The blacksmith will like this.");
    // The three stock flags are set together on the good side.
    blacksmithStock1 = blacksmithStock2 = blacksmithStock3 = 1;
  } else {
    showOutcome(Panel::Bad, "You don't feel very well.");
    applyEffect(Effect::HpHalf);
  }
  jumpToHub();
}

void runStickyGooEvent() {
  constexpr Panel G = Panel::Good, N = Panel::Neutral, B = Panel::Bad;
  // Roll 13, three live options; each option has a pair of outcomes (text, panel, effect), and the
  // coin picks one of the two. Being static, the table is built on the first call only.
  static const CoinFlipEvent goo{
      13,
      "> (Some sticky goo is on the floor.) ",
      3,
      {"Say hello to it.", "Jump on it.", "Taste it."},
      {{{{{"You say hello to the goo. It animates and greets you.", N, Effect::None},
          {"You say hello to the goo. It does not reply.", N, Effect::None}}},
        {{{"You jump on the goo and find a charm.", G, Effect::Charm},
          {"You jump on the goo and get stuck. It hurts.", B, Effect::HpHalf}}},
        {{{"You taste it. Not bad.", N, Effect::None},
          {"You taste it. Your stomach hurts.", B, Effect::HpHalf}}}}}};
  runCoinFlipEvent(goo);
}
