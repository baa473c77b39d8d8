/*
 * One exploration step: the walk animation, counters updated per step, the wandering quest and
 * visitor rolls, a treasure roll and an event roll, then a d30 whose values 25 to 28 start a
 * chance meeting. Some of these calls can jump to the hub instead of returning, and the later
 * calls run only when the earlier ones return.
 */
#include "explore/exploration_step.h"

#include <array>

#include "explore/event_dispatcher.h"
#include "explore/events/good_news_pamphlet.h"
#include "explore/sub_area.h"
#include "explore/treasure_finds.h"
#include "explore/visitors.h"
#include "explore/walking_animation.h"
#include "runtime/notices.h"
#include "runtime/random.h"
#include "state/abilities.h"
#include "state/character_file.h"
#include "state/hub_state.h"
#include "state/story.h"
#include "state/town.h"
#include "story/stranger_contract.h"
#include "story/turncoat_quest.h"
#include "town/walking.h"

namespace {

// Indexed by lastRoll minus 1 after rollD3, so a d3 of 2 picks the MEDIUM sentence.
constexpr std::array<const char*, 3> kPotatoSentences = {
    "A SMALL POTATO has decided to follow you around!",
    "A MEDIUM POTATO has decided to follow you around!",
    "A LARGE POTATO has decided to follow you around!",
};

// The one meeting after which the step goes on to the fight.
void welcomePotato() {
  potatoFollower = 1;
  rollD3();
  showNotice(kPotatoSentences[static_cast<int>(lastRoll) - 1]);
  saveCharacterFile();
}

}  // namespace

void takeExplorationStep() {
  // A waiting event gets the quick walk.
  if (eventMarkerShown == 2) {
    playFootstepsTransition();
  } else {
    playWalkingAnimation();
  }
  guardianEnergy += 1;
  if (ultUnlocked == 1) rollMercenaryArrival();
  if (zone2Victories >= 2 && strangerQuestState != 3) runStrangerContract();
  // Drinking wears off by one each step and stops at zero here.
  if (drunkenness > 0) drunkenness -= 1;
  rollTreasureFind();
  rollRandomEvent();
  advanceTurncoatQuest();
  rollD30();
  // Values 1 to 24, 29 and 30 do nothing. Of the four meetings, 26 needs the ultimate unlocked, 27
  // needs no walk in progress, and 28 happens only while no potato follows.
  switch (static_cast<int>(lastRoll)) {
    case 25:
      runGoodNewsPamphletEvent();
      break;
    case 26:
      if (ultUnlocked == 1) runTownsfolkEncounter();
      break;
    case 27:
      if (subAreaWalk != 1) offerSubAreaExploration();
      break;
    case 28:
      if (potatoFollower != 1) welcomePotato();
      break;
    default:
      break;
  }
}
