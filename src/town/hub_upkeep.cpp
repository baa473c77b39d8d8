/*
 * Holds the per-pass upkeep that runs before the hub is drawn. refreshHubTurn resets session
 * flags, names the next enemy, shows the one-time unlock at level 300, sets the six clock cells
 * from the hour and day flag, and caches the level as hubLevel. runHubUpkeep then derives
 * dexterity, prices and the enemy level bonus, resets battle state, saves the main file and checks
 * for a level-up. It hands off to the death handler when health is below 1. The hub screen and the
 * library read the clock cells and hubLevel.
 */
#include "town/hub_upkeep.h"

#include "activities/keystone_music.h"
#include "activities/ranked.h"
#include "enemies/current_enemy.h"
#include "enemies/encounter_hints.h"
#include "enemies/encounter_text.h"
#include "enemies/enemy_names.h"
#include "explore/sub_area.h"
#include "explore/walking_animation.h"
#include "progression/death.h"
#include "progression/levels.h"
#include "progression/point_screens.h"
#include "runtime/banners.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/resets.h"
#include "state/rules.h"
#include "state/session.h"
#include "state/story.h"
#include "state/town.h"
#include "state/world_clock.h"
#include "story/stranger_gift.h"
#include "town/tavern.h"
#include "town/town_music.h"

std::string clockBar1 = ".......";
std::string clockBar2 = ".......";
std::string clockBar3 = ".......";
std::string clockBar4 = ".......";
std::string clockBar5 = ".......";
std::string clockBar6 = ".......";
std::int32_t hubLevel = 0;
double statPointsDeferred = 0;

namespace {

void showMightOfChampionsUnlock() {
  stopAndForgetMusic();
  runConsoleCommand("CLS");
  printFrameLine();
  setTextColor(10);
  printCentered("You have unlocked a new passive talent: Might Of Champions");
  setTextColor(15);
  printFrameLine();
  drawScrollBanner();
  printFrameLine();
  setTextColor(7);
  printCentered("All items can now roll dramatically higher stats!");
  setTextColor(15);
  printFrameLine();
  delay(500);
  pauseForKey();
  saveCharacterFile();
}

void clearChainFlags() {
  chainStarterUsed1 = chainLinkerUsed1 = chainFinisherUsed1 = 0;
  chainStarterUsed2 = chainLinkerUsed2 = chainFinisherUsed2 = 0;
}

}  // namespace

void refreshHubTurn() {
  anyCharacterSaved = 1;
  characterInPlay = 1;
  monsterKind = "Human";
  enemyName = makeEnemyName();
  pickKeystoneMusic();
  // This fires only at exactly level 300. mightOfChampions is set before the screen so the screen
  // shows once, and the screen then saves the character file.
  if (playerLevel == 300 && mightOfChampions != 2) {
    mightOfChampions = 2;
    showMightOfChampionsUnlock();
  }
  // A side-area walk lasts until every one of its six spots is explored.
  endFinishedSubAreaWalk();
  // Three cells show how much of the day or night is left, four hours each.
  const std::string dots = " ..... ";
  const std::string blank(7, ' ');
  clockBar6 = hourOfDay <= 4 ? dots : blank;
  clockBar5 = hourOfDay <= 8 ? dots : blank;
  clockBar4 = hourOfDay <= 12 ? dots : blank;
  clockBar3 = blank;
  clockBar2 = isDaytime == 1 ? "  DAY  " : " NIGHT ";
  clockBar1 = blank;
  // A level of 0 or below has no residence name, so the level is raised to 1.
  if (houseLevel < 1) houseLevel = 1;
  sumAttackTotal();
  hubLevel = toInt32(playerLevel);
}

void runHubUpkeep() {
  setRankedLeagueName();
  if (armorWeight == "Light") {
    // Dexterity 50 gives 60 in light armour and 55 in medium; any other weight leaves
    // effectiveDexterity at its last value.
    effectiveDexterity = dexterity * 1.2;
  } else if (armorWeight == "Medium") {
    effectiveDexterity = dexterity * 1.1;
  } else if (armorWeight == "Heavy") {
    effectiveDexterity = dexterity;
  }
  // The tavern reroll, walking animation and stranger gift run only when a slot was not just
  // loaded.
  if (slotJustLoaded == 0) {
    rerollTavernBusiness();
    playWalkingAnimation();
    showStrangerGift();
  }
  lastRoll = 0;
  rollSides = 0;
  if (guardianEnergy > 10) guardianEnergy = 10;
  rollEncounterLines();
  if (rankedGamesPlayed == 0) {
    rankedWins = 1;
    rankedRating = 1200;
  }
  resetBattleState();
  statPointsDeferred = 1;
  silverKeyPrice = silverKeyBasePrice * silverKeyPriceFactor;
  diamondPrice = diamondBasePrice * diamondPriceFactor;
  mithrilPrice = mithrilBasePrice * mithrilPriceFactor;
  palladiumPrice = palladiumBasePrice * palladiumPriceFactor;
  // The enemy level bonus is 0 outside tier 2. In tier 2 it is 10, or 20 with inferno plus, or 30
  // with both plus modes; any other value of infernoPlusOn leaves the bonus unchanged.
  if (difficultyTier != 2) {
    enemyLevelBonus = 0;
  } else if (infernoPlusOn == 0) {
    enemyLevelBonus = 10;
  } else if (infernoPlusOn == 1) {
    enemyLevelBonus = infernoPlusPlusOn == 1 ? 30 : 20;
  }
  // The main file is written every pass, ahead of the death check.
  saveMainFile();
  resetBattleState();
  chooseEncounterHint();
  checkLevelUp();
  clearChainFlags();
  if (act1Complete == 1) chaosOrbs = 0;
  deriveGameModeName();
  if (playerHp < 1) {
    // Modes 2, 3 and 4 save both files before the death handler runs.
    if (gameModeCode == "2" || gameModeCode == "3" || gameModeCode == "4") {
      saveMainFile();
      saveCharacterFile();
    }
    handlePlayerDeath();
  }
  if (statPoints > 1 && statPointsDeferred == 0) assignStatPoints();
  townDark = 0;
}
