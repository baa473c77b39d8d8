/*
 * Runs the keystone portals screen. Its four slots point into the saved portal values and draw as
 * boss room, open with enemies left, ready to activate, or inactive. Each visit reruns the entry
 * steps (music, battle reset, level-up check) and dispatches one word. A digit fights in an open
 * slot or opens one whose keystone is held; "77", "88" or "99" spends a chest key; "W" shows help;
 * "A" leaves for the colosseum. Visits run under a ReenterableScreen.
 */
#include "activities/keystone_portals.h"

#include <array>
#include <iterator>
#include <string>

#include "activities/colosseum.h"
#include "activities/keystone_battle.h"
#include "activities/keystone_music.h"
#include "activities/portal_opening.h"
#include "enemies/battle_music.h"
#include "enemies/encounter_hints.h"
#include "enemies/encounter_text.h"
#include "explore/backgrounds.h"
#include "explore/scene_pictures.h"
#include "explore/walking_animation.h"
#include "items/loot_drops.h"
#include "loot/chest_art.h"
#include "loot/soul_shards.h"
#include "manual/activity_pages.h"
#include "progression/levels.h"
#include "progression/print_pieces.h"
#include "progression/status_panel.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/inventory.h"
#include "state/resets.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "text_lists/random_text.h"
#include "town/location_reentry.h"
#include "town/walking.h"

// Written by pickPortalDungeonName and copied into a slot by fillSlot.
std::string generatedPortalName;

namespace {

// Pointers to one portal's saved name, enemy count, active flag and keystone state, so changes
// through the table reach those values.
struct Slot {
  std::string* name;
  double* enemiesLeft;
  double* active;
  double* keystoneHeld;
};

const std::array<Slot, 4> kSlots = {{
    {&portal1Name, &portal1EnemiesLeft, &portal1Active, &portal1KeystoneHeld},
    {&portal2Name, &portal2EnemiesLeft, &portal2Active, &portal2KeystoneHeld},
    {&portal3Name, &portal3EnemiesLeft, &portal3Active, &portal3KeystoneHeld},
    {&portal4Name, &portal4EnemiesLeft, &portal4Active, &portal4KeystoneHeld},
}};

// Leaves an open slot untouched. The count is doubled on tier 2 and doubled again with Inferno+,
// so a draw of 3 becomes 12.
void fillSlot(const Slot& slot) {
  if (*slot.active != 0) return;
  buildPortalName();
  *slot.name = generatedPortalName;
  double enemies = randomMod(5, 2);
  if (difficultyTier == 2) {
    enemies *= 2;
    // Inferno+ counts only on tier 2.
    if (infernoPlusOn == 1) enemies *= 2;
  }
  *slot.enemiesLeft = enemies;
  *slot.active = 1;
}

void runEntrySteps() {
  rollEncounterLines();
  replayKeystoneMusic();
  keystonePortalsVisited = 1;
  chooseEncounterHint();
  resetBattleState();
  inKeystonePortals = 1;
  checkLevelUp();
}

void printSlotLine(int number, const Slot& slot) {
  const std::string digit = std::to_string(number);
  // Tested first: an open slot with exactly one enemy shows as the boss room instead of its name,
  // the same test flagLastPortalEnemy uses.
  if (*slot.active == 1 && *slot.enemiesLeft == 1) {
    out() << " [" << digit << "] + Boss Room +\n";
  } else if (*slot.active == 1) {
    out() << " [" << digit << "] -> " << *slot.name << " [" << numberText(*slot.enemiesLeft)
          << " left]\n";
  } else if (*slot.keystoneHeld == 2) {
    printIn(15, " [" + digit + "] ");
    printIn(10, "Activate Keystone Portal");
    printIn(15, "\n");
  } else {
    printIn(8, " [" + digit + "] -Portal Inactive- ");
    printIn(15, "\n");
  }
}

void drawPortalsScreen() {
  runConsoleCommand("CLS");
  setTextColor(15);
  // Any chest key held swaps the picture for the chests.
  if (keystoneChestKeys > 0) {
    drawThreeChestsArt();
  } else {
    drawPortalRoomArt();
  }
  setTextColor(15);
  out() << "\n\n";
  updateStatusPanel();
  setTextColor(15);
  printFrameLine();
  std::string header = "| KEYSTONE PORTALS:";
  // Pads the title to 61 columns so the help key sits at the right edge.
  header.resize(61, ' ');
  printIn(15, header + "[");
  printIn(11, "W");
  printIn(15, "]hat is this?  |\n");
  printFrameLine();
  for (std::size_t i = 0; i < kSlots.size(); ++i) {
    printSlotLine(static_cast<int>(i) + 1, kSlots[i]);
  }
  out() << "\n [A] Back\n";
  printFrameLine();
  out() << ">";
}

// The slot is recorded before flagLastPortalEnemy, which reads keystoneSlot. startKeystoneBattle
// does not return.
[[noreturn]] void enterSlotFight(int number) {
  playWalkingAnimation();
  keystoneSlot = number;
  flagLastPortalEnemy();
  playBattleMusic();
  startKeystoneBattle();
}

// Fills the slot's name and count, plays the long opening, then announces the portal with its
// enemy count.
void openSlot(int number) {
  const Slot& slot = kSlots[static_cast<std::size_t>(number - 1)];
  fillSlot(slot);
  *slot.active = 1;
  playLongPortalOpening();
  runConsoleCommand("CLS");
  effectChannel.playEffect("GIPortal", soundEffectsOff);
  printFrameLine();
  drawPortalFrame();
  printFrameLine();
  printIn(10, "  Portal Opened: " + *slot.name + ", consisting of " +
                  numberText(*slot.enemiesLeft) + " enemies.");
  printIn(15, "\n");
  printFrameLine();
  pauseForKey();
}

void showChestLine(const std::string& line) {
  runConsoleCommand("CLS");
  printFrameLine();
  drawOpenChestArt();
  printFrameLine();
  printIn(10, line);
  printIn(15, "\n");
  printFrameLine();
  pauseForKey();
}

// The key is spent whatever the word. The winning chest is one of three drawn evenly, so a guess
// wins 1 time in 3. Gold comes on a 1-in-2 draw, an adornment shard when a d3 shows 2, and a soul
// shard every time. An item comes only on a win, with chestLoot and premiumDrop set before the
// roll.
void openChest(const std::string& word) {
  keystoneChestKeys -= 1;
  static const char* const kChests[] = {"77", "88", "99"};
  const bool won = word == kChests[uniformInt(diceEngine, 1, 3) - 1];
  stopAndForgetMusic();
  effectChannel.playEffect("GIChestUnlock", soundEffectsOff);
  showChestLine(won ? "  Chest Opened: Soul Shard and Item found!"
                    : "  Chest Opened: Soul Shard found!");
  const int goldDraw = uniformInt(diceEngine, 1, 2);
  const double amount = randomMod(3000, 1000) + priceDrift + 50 * playerLevel;
  if (goldDraw == 2) {
    showChestLine("  Chest Opened: " + numberText(amount) + " Gold Found!");
    gold += amount;
  }
  if (rollDie(3) == 2) {
    adornmentShards += 1;
    showChestLine("  Chest Opened: Adornment Shard Found!");
  }
  rollNewBackground();
  giveSoulShard();
  if (won) {
    chestLoot = 1;
    premiumDrop = 1;
    rollRewardDrop();
  }
}

// What a typed word does; false when the screen is left for the colosseum.
bool dispatchPortalsWord(const std::string& word) {
  // Single digits 1 to 4 pick a slot. A slot that is neither open nor ready just redraws the
  // screen.
  if (word.size() == 1 && word[0] >= '1' && word[0] <= '4') {
    const int number = word[0] - '0';
    const Slot& slot = kSlots[static_cast<std::size_t>(number - 1)];
    // enterSlotFight does not return, so the next line runs only for slots that are not open.
    if (*slot.active == 1) enterSlotFight(number);
    if (*slot.keystoneHeld == 2) openSlot(number);
    return true;
  }
  if (word == "w" || word == "W") {
    showKeystonesPage();
    return true;
  }
  if (word == "a" || word == "A") {
    playLeaveLocationTransition();
    showColosseum();
    return false;
  }
  // Chest words do nothing without a key.
  if ((word == "77" || word == "88" || word == "99") && keystoneChestKeys > 0) openChest(word);
  return true;
}

// Every handled word shows the screen again with its entry steps, as a fresh visit.
bool visitPortals() {
  runEntrySteps();
  drawPortalsScreen();
  return dispatchPortalsWord(readFirstWord());
}

// A fight's end and the point pages come back here; a running copy takes them in.
ReenterableScreen portalsScreen;

}  // namespace

void showKeystonePortals() {
  portalsScreen.runVisits(visitPortals);
}

void fillPortalSlot1() {
  fillSlot(kSlots[0]);
}
void fillPortalSlot2() {
  fillSlot(kSlots[1]);
}
void fillPortalSlot3() {
  fillSlot(kSlots[2]);
}
void fillPortalSlot4() {
  fillSlot(kSlots[3]);
}

void buildPortalName() {
  pickPortalDungeonName();
}

void pickPortalDungeonName() {
  generatedPortalName = randomText.pickDungeonName();
}

// Sets keystoneGuardianFight only when keystoneSlot names a slot with exactly one enemy left. It
// never clears the flag.
void flagLastPortalEnemy() {
  for (std::size_t i = 0; i < kSlots.size(); ++i) {
    if (keystoneSlot == static_cast<double>(i + 1) && *kSlots[i].enemiesLeft == 1) {
      keystoneGuardianFight = 1;
    }
  }
}
