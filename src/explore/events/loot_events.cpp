/*
 * Six ground events share one shape. Each builds a screen from the dispatcher's case for a fixed
 * roll number and offers one or two options. A random draw then picks a panel and a reward or a
 * hurt. Rewards come from the loot, weapon, artifact, soul shard and material helpers, and the
 * crate may instead start an elite battle. Each function calls jumpToHub as its last step.
 */
#include "explore/events/loot_events.h"

#include <sstream>

#include "activities/crafting_materials.h"
#include "enemies/battle_music.h"
#include "enemies/elite_battles.h"
#include "explore/event_dispatcher.h"
#include "explore/event_screens.h"
#include "explore/events/event_outcomes.h"
#include "items/loot_drops.h"
#include "items/weapon_drop.h"
#include "loot/artifact_pieces.h"
#include "loot/soul_shards.h"
#include "runtime/jumps.h"
#include "runtime/random.h"
#include "state/character.h"
#include "state/inventory.h"
#include "state/town.h"

namespace {

// The roll selects the title and pad from the dispatcher's table; the options are moved into the
// screen rather than copied.
EventScreen screenFor(int roll, const char* description, std::vector<std::string> options) {
  const EventCase& c = eventCase(roll);
  return {c.title, c.pad, description, std::move(options)};
}

}  // namespace

void runItemDropEvent() {
  EventScreen screen =
      screenFor(1, "> (A strange box can be found lying on the ground.) ", {"Smash! "});
  screen.promptless = true;
  askEventOption(screen);
  if (uniformInt(diceEngine, 1, 2) == 1) {
    showOutcome(Panel::Good, "An item is found inside!");
    rollLootDrop();
  } else {
    showOutcome(Panel::Good, "Another piece of the puzzle.");
    giveArtifactPiece();
  }
  // The box is smashed: should a loot screen come back, it cannot be opened again.
  jumpToHub();
}

void runWoodenCrateEvent() {
  askEventOption(
      screenFor(4, "> (A gigantic crate can be found lying on the ground.) ", {"Break it open."}));
  // Half the time a fight starts. Otherwise a second coin splits the rest, so loot and a relic
  // each come out a quarter of the time.
  if (uniformInt(diceEngine, 1, 100) <= 50) {
    showOutcome(Panel::Bad, "An enemy leaps from the crate!");
    playBattleMusic();
    startEliteBattle();
  } else if (uniformInt(diceEngine, 1, 2) == 1) {
    showOutcome(Panel::Good, "An item is found inside!");
    rollLootDrop();
  } else {
    showOutcome(Panel::Good, "A mysterious relic is found inside!");
    giveArtifactPiece();
  }
  jumpToHub();
}

void runLockedChestEvent() {
  for (;;) {
    std::ostringstream open;
    // The label is rebuilt on each pass so it shows the current key count.
    open << "Open with THREE Silver Keys. [" << silverKeys << " left]";
    askEventOption(
        screenFor(5, "> (A locked chest can be found lying on the ground.) ", {open.str()}));
    // Without three keys the chest stays shut and nothing is said.
    if (silverKeys >= 3) break;
  }
  // Keys are taken only after the loop has seen at least three, so 5 keys leave 2.
  silverKeys -= 3;
  if (uniformInt(diceEngine, 1, 2) == 1) {
    showOutcome(Panel::Good, "A Soul Shard is found inside!");
    giveSoulShard();
  } else {
    showOutcome(Panel::Good, "A mysterious relic is found inside!");
    giveArtifactPiece();
  }
  jumpToHub();
}

void runExplosiveMineEvent() {
  EventScreen screen = screenFor(
      6, "> (It looks like a huge, and possibly explosive half-sphere.) ", {"Jump on it. "});
  screen.promptless = true;
  askEventOption(screen);
  if (uniformInt(diceEngine, 1, 2) == 1) {
    showOutcome(Panel::Good, "It crumples like paper. There is a weapon inside.");
    rollWeaponDrop();
  } else {
    // HP drops to 1 before the panel shows, whatever it was.
    playerHp = 1;
    showOutcome(Panel::Bad, "It explodes and tears you apart.");
  }
  jumpToHub();
}

void runCraftingMaterialEvent() {
  askEventOption(
      screenFor(15, "> (It appears to be some kind of crafting material.) ", {"Pick it up!"}));
  showOutcome(Panel::Good, "You have obtained a crafting material!");
  giveRandomMaterial();
  jumpToHub();
}

void runPilesOfGoldEvent() {
  const int key = askEventOption(
      screenFor(19, "> (Looks like a few piles of gold.) ", {"Pick up gold.", "Attack the gold."}));
  rollSides = 2;
  rollConfiguredDie();
  const bool first = lastRoll == 1;
  // Any key other than 1 takes the attack branch.
  if (key == 1) {
    // The engine steps whatever the die showed.
    const int found = randomMod(3000, 1000);
    if (first) {
      showOutcome(Panel::Good, "You find a good amount of gold!");
      // At level 3 the level term adds 150 to the random amount and the drift.
      gold += found + priceDrift + 50 * playerLevel;
    } else {
      showOutcome(Panel::Bad, "A bat attacks you, making you drop 1-500 gold.");
      // The loss is 1 to 500, and the clamp below means gold never ends below 0.
      gold -= uniformInt(diceEngine, 1, 500);
      if (gold < 0) gold = 0;
    }
  } else if (first) {
    showOutcome(Panel::Neutral, "You attack the gold, destroying it!");
  } else {
    showOutcome(Panel::Bad, "A rock falls on you, wounding you.");
    // A third of HP is kept with the fraction dropped, so 8 HP becomes 2.
    applyEffect(Effect::HpThird);
  }
  jumpToHub();
}
