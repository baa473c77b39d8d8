/*
 * Side-area walks. A d10 picks a name for the offer, which the player accepts with 1 or declines
 * with A. The walk has six spots, each tied to a zone-walk flag. runSubAreaKey marks a spot and
 * explores it, exploreSubAreaSpot picks an item, enemy or event, and endFinishedSubAreaWalk clears
 * all six flags and subAreaWalk once every spot is marked. subAreaWalk is the shared state: the
 * offer sets it, the exploration step reads it, and the end clears it.
 */
#include "explore/sub_area.h"

#include <array>
#include <cstdint>
#include <string>

#include "enemies/battle_music.h"
#include "enemies/elite_battles.h"
#include "explore/event_dispatcher.h"
#include "explore/walking_animation.h"
#include "items/loot_drops.h"
#include "runtime/banners.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/hub_state.h"

namespace {

constexpr std::array<const char*, 10> kNames = {
    "Cave Exploration",    "River Exploration",  "Lake Exploration",   "Mountain Exploration",
    "Hill Exploration",    "Valley Exploration", "Cavern Exploration", "Tunnel Exploration",
    "Hideout Exploration", "Cliff Exploration"};

// Key 1 maps to the first flag, key 6 to the sixth.
const std::array<std::int32_t*, 6> kSpots = {&zoneWalkFlag1, &zoneWalkFlag2, &zoneWalkFlag3,
                                             &zoneWalkFlag4, &zoneWalkFlag5, &zoneWalkFlag6};

void drawOffer(const char* name) {
  runConsoleCommand("CLS");
  printFrameLine();
  setTextColor(15);
  printCentered(std::string(">> ") + name + " <<");
  printFrameLine();
  setTextColor(11);
  printBanner();
  setTextColor(15);
  printFrameLine();
  out() << std::string(29, ' ') << "[";
  setTextColor(11);
  out() << "1";
  setTextColor(15);
  out() << "] Yes  -or-  [";
  setTextColor(12);
  out() << "A";
  setTextColor(15);
  out() << "] No" << std::string(28, ' ') << "\n";
  out() << kFrameLine << "\n"
        << ">";
}

}  // namespace

const char* subAreaName(int roll) {
  // Out-of-range rolls fall back to the first name, so 0 or 11 both give "Cave Exploration".
  if (roll < 1 || roll > 10) roll = 1;
  return kNames[roll - 1];
}

void offerSubAreaExploration() {
  rollD10();
  const char* name = subAreaName(static_cast<int>(lastRoll));
  // Starts as a space so the loop draws the offer at least once; a lowercase a also declines, and
  // any other answer redraws.
  std::string answer = " ";
  while (answer != "1" && answer != "a" && answer != "A") {
    drawOffer(name);
    answer = firstWord(terminal.readLine());
  }
  // A decline also jumps to the hub and leaves subAreaWalk unchanged.
  if (answer == "1") subAreaWalk = 1;
  jumpToHub();
}

void exploreSubAreaSpot() {
  const int spot = uniformInt(diceEngine, 1, 3);
  // Also stored in lastRoll, the shared roll value.
  lastRoll = spot;
  if (spot == 1) {
    showNotice("You have stumbled upon an ITEM!");
    rollLootDrop();
  } else if (spot == 2) {
    showNotice("You have stumbled upon an ENEMY!");
    playBattleMusic();
    startSubAreaBattle();
  } else {
    showNotice("You have stumbled upon an EVENT!");
    // Set before rollRandomEvent; the exploration step reads a value of 2 to choose the footsteps
    // transition.
    eventMarkerShown = 2;
    rollRandomEvent();
  }
}

void runSubAreaKey(int key) {
  // Keys outside 1 to 6 are ignored.
  if (key < 1 || key > 6) return;
  std::int32_t& mark = *kSpots[key - 1];
  if (mark != 0) return;
  playWalkingAnimation();
  // Marked before it is explored, so a lost or fled fight does not reopen it.
  mark = 1;
  exploreSubAreaSpot();
}

void endFinishedSubAreaWalk() {
  if (subAreaWalk != 1) return;
  // Any unmarked spot keeps the walk going and leaves every flag as it is.
  for (const std::int32_t* mark : kSpots)
    if (*mark == 0) return;
  for (std::int32_t* mark : kSpots) *mark = 0;
  subAreaWalk = 0;
}
