/*
 * Runs the game's main hub as an endless series of passes, each refreshing state, drawing the hub
 * and acting on one typed word. runHubPass fixes the order: derived state and upkeep first, then
 * both halves of the screen, then the read and dispatchHubWord. dispatchHubWord maps each word to
 * a command, a zone key or a location screen. It gates locations on story flags and drops the
 * tavern and market in survival mode. cheatMode is toggled here by a word, lets developer words
 * through, and is read by the hub screen's bottom bar.
 */
#include "town/hub_loop.h"

#include <stdexcept>

#include "activities/colosseum.h"
#include "front/build_info.h"
#include "front/front_menus.h"
#include "progression/campground.h"
#include "progression/character_screen.h"
#include "progression/unlocks.h"
#include "progression/visit_upkeep.h"
#include "runtime/audio.h"
#include "runtime/notices.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/abilities.h"
#include "state/character.h"
#include "state/equipment.h"
#include "state/rules.h"
#include "state/settings.h"
#include "state/story.h"
#include "story/zone_list.h"
#include "town/blacksmith.h"
#include "town/developer_words.h"
#include "town/hub_commands.h"
#include "town/hub_screen.h"
#include "town/hub_upkeep.h"
#include "town/library.h"
#include "town/location_screens.h"
#include "town/market.h"
#include "town/temple.h"
#include "town/walking.h"
#include "town/zone_keys.h"

std::uint8_t cheatMode = 0;
std::string locationInput = "null";

namespace {

void playIncorrect() {
  effectChannel.playEffect("GIncorrect", soundEffectsOff);
}

void runHubPass() {
  // Bows and crossbows count as ranged; any other weapon type, including an empty one, sets the
  // melee flag.
  meleeWeapon = weaponType == "Bow" || weaponType == "Crossbow" ? 0 : 1;
  if (difficultyTier == 2) announceModeUnlocks();
  deriveCurrentAct();
  floorAttributes();
  // Upkeep runs before drawing, so the screen shows this pass's clock cells, labels and derived
  // values.
  refreshHubTurn();
  runVisitUpkeep();
  checkUnlocks();
  runHubUpkeep();
  updateZoneList();
  drawHubScreen();
  printHubBottomBar();
  hubInput = firstWordOr(terminal.readLine(), hubInput);
  dispatchHubWord(hubInput);
}

}  // namespace

void dispatchHubWord(const std::string& word) {
  // In game mode "3" the tavern and market keys are not matched, so D and W fall through to the
  // checks below.
  const bool notSurvival = gameModeCode != "3";
  if (word == "1") {
    runZoneKey(1);
  } else if (word == "g" || word == "G") {
    playFootstepsTransition();
    showCampground();
  } else if (word == "x" || word == "X") {
    runBackgroundEvent();
  } else if (word == "2" || word == "3" || word == "4" || word == "5" || word == "6") {
    // word[0] - '0' turns the digit character into its number, so "4" runs zone key 4.
    runZoneKey(word[0] - '0');
  } else if (word == "8") {
    openOneDoorChest();
  } else if (word == "77" || word == "88" || word == "99") {
    openThreeDoorChest(word);
  } else if (word == "q" || word == "Q") {
    // A locked location key does nothing at all, unlike an unknown word, which plays the incorrect
    // cue.
    if (ultUnlocked == 1) {
      playFootstepsTransition();
      showBlacksmith();
    }
  } else if (notSurvival && (word == "d" || word == "D")) {
    if (terminalDefeated == 1) {
      playFootstepsTransition();
      showTavern();
    }
  } else if (notSurvival && (word == "w" || word == "W")) {
    if (terminalDefeated == 1) {
      playFootstepsTransition();
      showMarket();
    }
  } else if (word == "z" || word == "Z") {
    if (terminalDefeated == 1) {
      playFootstepsTransition();
      showLibrary();
    }
  } else if (word == "e" || word == "E") {
    if (terminalDefeated == 1) {
      playFootstepsTransition();
      showTemple();
    }
  } else if (word == "f" || word == "F") {
    if (townUnlocked == 1) {
      playFootstepsTransition();
      showColosseum();
    }
  } else if (word == "p" || word == "P") {
    confirmQuitGame();
  } else if (word == "0") {
    confirmExitToTitle();
  } else if (word == "r" || word == "R") {
    healOrBuyCharge();
  } else if (word == "s" || word == "S") {
    saveFromHub();
  } else if (word == "c" || word == "C") {
    showCharacterScreen();
  } else if (word == "kq") {
    cheatMode = cheatMode == 0 ? 1 : 0;
  } else if (word == "mute") {
    muteAll();
  } else if (word == "unmute") {
    unmuteAll();
  } else if ((cheatMode == 1 || debugMode == 1) && runDeveloperWord(word)) {
    // The developer word did its work.
  } else {
    playIncorrect();
  }
}

void runHubLoop() {
  // hubEntryCount is a reference to hubCallCount, so each call of the loop is counted there.
  hubEntryCount += 1;
  // The lambda never returns by itself. Control reaches the throw only if runAnchored returns, and
  // the throw keeps the noreturn promise.
  runAnchored<HubJump>(hubAnchorDepth, [] {
    for (;;) runHubPass();
  });
  throw std::logic_error("the hub loop never ends");
}
