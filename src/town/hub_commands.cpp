/*
 * Carries out the hub's one-shot commands: the background event, the two kinds of chest, healing
 * or buying a heal charge, saving and muting. Each public command checks its own unlock flag or
 * state first, and either plays the incorrect cue or returns quietly when that check fails. The
 * two chest commands share one path. disarmChests clears both chest flags and saves the character
 * file before anything is rolled. The unlock cue, the open-chest screen and the drops follow from
 * the anonymous helpers.
 */
#include "town/hub_commands.h"

#include "activities/crafting_materials.h"
#include "explore/backgrounds.h"
#include "explore/event_dispatcher.h"
#include "front/front_menus.h"
#include "items/loot_drops.h"
#include "loot/chest_art.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "town/walking.h"

namespace {

void playGeneral(const char* id) {
  effectChannel.playEffect(id, soundEffectsOff);
}

// Clears the screen, frames the open-chest art and the message in the given colour, resets to
// colour 15 and waits for a key before returning.
void showChestScreen(const std::string& message, int color) {
  runConsoleCommand("CLS");
  printFrameLine();
  drawOpenChestArt();
  printFrameLine();
  setTextColor(color);
  out() << message << "\n";
  setTextColor(15);
  printFrameLine();
  pauseForKey();
}

// Opening any chest disarms both kinds and saves before anything is rolled.
void disarmChests() {
  singleDoorChestShown = 0;
  threeDoorChestShown = 0;
  saveCharacterFile();
}

void playChestUnlock() {
  stopAndForgetMusic();
  playGeneral("GIChestUnlock");
}

// Both outcomes of the three doors: on a d2 of 2 the drawn amount is given.
void rollBonusGold() {
  const int roll = rollDie(2);
  // The amount is drawn before the d2 decides. For example, at level 10 with zero drift it is
  // randomMod(3000) plus 1500.
  const double amount = randomMod(3000) + 1000 + priceDrift + 50 * playerLevel;
  if (roll != 2) return;
  std::ostringstream message;
  message << "  Chest Opened: " << amount << " Gold Found!";
  showChestScreen(message.str(), 10);
  gold += amount;
}

}  // namespace

void runBackgroundEvent() {
  if (randomEventUnlocked != 1) {
    playGeneral("GIncorrect");
    return;
  }
  // The flag is cleared first so the event runs once per unlock; a second X before the next unlock
  // only plays the incorrect cue.
  randomEventUnlocked = 0;
  eventsExplored += 1;
  eventMarkerShown = 2;
  playFootstepsTransition();
  rollRandomEvent();
}

void openOneDoorChest() {
  if (singleDoorChestShown != 1) return;
  disarmChests();
  playChestUnlock();
  showChestScreen("  Chest Opened: Item Found!", 10);
  rollNewBackground();
  chestLoot = 1;
  rollLootDrop();
}

void openThreeDoorChest(const std::string& door) {
  if (threeDoorChestShown != 1) return;
  disarmChests();
  static const char* const kDoors[] = {"77", "88", "99"};
  // rollDie(3) gives a face from 1 to 3, and the minus one turns it into an index; a roll of 2
  // makes "88" the winning door.
  const std::string winner = kDoors[rollDie(3) - 1];
  playChestUnlock();
  if (door == winner) {
    showChestScreen("  Chest Opened: Item Found!", 10);
    rollBonusGold();
    rollNewBackground();
    chestLoot = 1;
    rollLootDrop();
    return;
  }
  // A losing door still pays out: a crafting material, then the same bonus-gold chance as a
  // winning door.
  showChestScreen("  Chest Opened: Crafting Material Found!", 10);
  rollNewBackground();
  giveRandomMaterial();
  rollBonusGold();
}

void healOrBuyCharge() {
  // Fatigue is reset on every R, even when the unlock check below turns the command away.
  fatigue = 0;
  if (blueSlimeDefeated != 1) return;
  // With no charge left, R buys one for 999 gold instead of healing; at 998 gold it only plays the
  // incorrect cue.
  if (healCharges < 1) {
    if (gold >= 999) {
      playGeneral("GIItemBuy");
      gold -= 999;
      healCharges += 1;
    } else {
      playGeneral("GIncorrect");
    }
    return;
  }
  // At full health no charge is spent.
  if (playerHp == playerMaxHp) {
    playGeneral("GIncorrect");
    return;
  }
  playGeneral("GHeal");
  healCharges -= 1;
  playerHp = playerMaxHp;
}

void saveFromHub() {
  playGeneral("GISave");
  // A failed write of either file shows the notice; the hub's save label reports it on the next
  // pass.
  if (!saveBothFiles()) showSaveFailedNotice();
}

void muteAll() {
  // Music is stopped before the flags are set, so nothing keeps playing once both channels are
  // off.
  stopAndForgetMusic();
  musicOff = 1;
  soundEffectsOff = 1;
  playSelectionEffect();
}

void unmuteAll() {
  musicOff = 0;
  soundEffectsOff = 0;
  playSelectionEffect();
}
