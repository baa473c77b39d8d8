/*
 * Runs the colosseum menu. Each visit resets fatigue, marks the player as in the colosseum,
 * refreshes the league name, grants earned league rewards and any pending level-up, then redraws
 * the menu and dispatches each typed word. dispatchColosseumWord answers Redraw to stay in the
 * visit's loop or Restart to end the visit, so that colosseumScreen begins a fresh one with the
 * entry steps run again. The arena and training choices start fights through [[noreturn]]
 * functions. The menu rows read shared character and town globals, and drawing the retrain row
 * stores the price that option 4 then charges.
 */
#include "activities/colosseum.h"

#include <initializer_list>
#include <iterator>
#include <string>

#include "activities/arena.h"
#include "activities/keystone_portals.h"
#include "activities/ranked.h"
#include "activities/training_return.h"
#include "enemies/battle_music.h"
#include "items/loot_drops.h"
#include "progression/character_header.h"
#include "progression/graveyard.h"
#include "progression/levels.h"
#include "progression/masteries.h"
#include "progression/point_screens.h"
#include "progression/print_pieces.h"
#include "progression/status_panel.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/conversions.h"
#include "state/inventory.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "talk/gladius.h"
#include "talk/townsfolk_portraits.h"
#include "town/location_reentry.h"
#include "town/walking.h"

std::string colosseumInput;
double masteryRetrainCost = 0;

namespace {

// Every effect here goes to the shared effect channel along with the player's sound-effects
// setting.
void effect(const char* id) {
  effectChannel.playEffect(id, soundEffectsOff);
}

// A league reward: its flag and whether the current title earns it.
struct LeagueReward {
  // Points at the character's claim flag for this reward: 0 while unclaimed, set to 1 once
  // granted.
  double* claimed;
  bool (*earned)(const std::string& title);
};

// Exact, case-sensitive comparison with each name; the first match returns true.
bool isOneOf(const std::string& title, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (title == name) return true;
  }
  return false;
}

bool lowerLeagues(const std::string& t) {
  return isOneOf(t, {"Wood I", "Wood II", "Wood III", "Copper I", "Copper II", "Copper III",
                     "Bronze I", "Bronze II", "Bronze III", "Silver I", "Silver II", "Silver III"});
}
bool silver(const std::string& t) {
  return isOneOf(t, {"Silver I", "Silver II", "Silver III"});
}
bool goldLeague(const std::string& t) {
  return isOneOf(t, {"Gold I", "Gold II", "Gold III"});
}
bool platinum(const std::string& t) {
  return isOneOf(t, {"Platinum I", "Platinum II", "Platinum III"});
}
bool diamond(const std::string& t) {
  return isOneOf(t, {"Diamond I", "Diamond II", "Diamond III"});
}
bool master(const std::string& t) {
  return isOneOf(t, {"Master I", "Master II", "Master III"});
}
bool grandmaster(const std::string& t) {
  return t == "Grandmaster";
}

// The tests check membership in a band, not a minimum rank: a Silver title earns rewards 1–4 in
// one pass, while a Gold title earns only reward 5 and never the lower ones.
const LeagueReward kLeagueRewards[] = {
    {&leagueReward1Claimed, lowerLeagues}, {&leagueReward2Claimed, lowerLeagues},
    {&leagueReward3Claimed, lowerLeagues}, {&leagueReward4Claimed, silver},
    {&leagueReward5Claimed, goldLeague},   {&leagueReward6Claimed, platinum},
    {&leagueReward7Claimed, diamond},      {&leagueReward8Claimed, master},
    {&leagueReward9Claimed, grandmaster},
};
// Nine entries, one for each claim flag.
static_assert(std::size(kLeagueRewards) == 9);

void grantLeagueRewards() {
  // Nothing is granted before five ranked games, the point at which the placement brackets stop
  // showing.
  if (rankedGamesPlayed < 5) return;
  for (const LeagueReward& reward : kLeagueRewards) {
    // A flag that is already claimed is skipped, so each reward is granted at most once per
    // character.
    if (*reward.claimed != 0 || !reward.earned(rankedLeagueName)) continue;
    passiveSkillPoints += 1;
    *reward.claimed = 1;
    // Saved after every single grant, so the claim flag is stored before the next reward is
    // checked.
    saveCharacterFile();
    grantRankedSkillPoint();
  }
}

double masteriesSpent() {
  // The menu treats a sum above zero as having something to retrain.
  return bluntMastery + heavyMastery + magicMastery + bladeMastery + rangeMastery;
}

// The price of the next retraining, capped where the menu's column ends.
double retrainPrice() {
  // Level 40 with two earlier retrains costs 200·40·(0.5·2 + 1) = 16000 gold; each retrain adds
  // half of the base price.
  const double price = truncated(200 * playerLevel * (0.5 * retrainCount + 1));
  return price > 999999 ? 999999 : price;
}

void printKeyCell(const char* key, int color) {
  printIn(15, " [");
  printIn(color, key);
  printIn(15, "]");
}

void printHeader() {
  printIn(15, "| COLOSSEUM:          [");
  printIn(11, "E");
  printIn(15, "] Graveyard   [");
  printIn(11, "R");
  printIn(15, "] Training   [");
  // Q is shown in colour 12 while the Garbunzo quest is taken but not yet found, and in 11
  // otherwise.
  printIn(garbunzoQuestTaken == 1 && garbunzoFound == 0 ? 12 : 11, "Q");
  printIn(15, "] Quest   [");
  printIn(11, "T");
  printIn(15, "] to Talk  |\n");
}

void printArenaRow() {
  const std::string rank = wholeText(arenaRank);
  // One extra blank for one-digit ranks keeps the bracket text in the same column as it has for
  // ranks of 10 and above.
  const std::string spacer = arenaRank < 10 ? " " : "";
  // Without a silver key the row is greyed out; the dispatch checks silverKeys again before
  // starting a fight.
  if (silverKeys > 0) {
    printKeyCell("1", 11);
    printIn(15, " Arena (Rank " + rank + ")    " + spacer + "[Use Silver Key]     ");
    if (arenaRank == 1) printIn(16, "  <-- Win Soul Shards Here");
  } else {
    printIn(8, " [1] Arena (Rank " + rank + ")    " + spacer);
    printIn(12, "[Silver Key Required]");
  }
  printIn(15, "\n");
}

bool anyPortalReady() {
  const double* held[] = {&portal1KeystoneHeld, &portal2KeystoneHeld, &portal3KeystoneHeld,
                          &portal4KeystoneHeld};
  const double* open[] = {&portal1Active, &portal2Active, &portal3Active, &portal4Active};
  for (int i = 0; i < 4; ++i) {
    // A portal lights the row when its keystone value is exactly 2 or the portal is active; the
    // first such portal ends the search.
    if (*held[i] == 2 || *open[i] == 1) return true;
  }
  return false;
}

void printKeystoneRow() {
  printKeyCell("2", 11);
  printIn(15, " ");
  const bool ready = anyPortalReady();
  printIn(ready ? 10 : 15, "Questing Keystone");
  printIn(ready ? 10 : 7, "  [Procedural Dungeons]");
  if (keystonePortalsVisited == 0) printIn(16, "  <-- Portals Appear Periodically");
  printIn(15, "\n");
}

const char* placementBracket() {
  // The text counts down from four placement matches left after one game to one left after four;
  // from five games on, null makes the row show rating and league.
  if (rankedGamesPlayed == 0) return "[Win SKILL POINTS!!!]";
  if (rankedGamesPlayed == 1) return "[4 Placement Matches Remaining]";
  if (rankedGamesPlayed == 2) return "[3 Placement Matches Remaining]";
  if (rankedGamesPlayed == 3) return "[2 Placement Matches Remaining]";
  if (rankedGamesPlayed == 4) return "[1 Placement Match Remaining]";
  return nullptr;
}

void printRankedRow() {
  // The same level bound is checked again in the dispatch, so "3" does nothing below level 30.
  if (playerLevel < 30) {
    printIn(8, " [3] Ranked Matchmaking [Unlocked @ Level 30]\n");
    setTextColor(15);
    return;
  }
  printKeyCell("3", 11);
  printIn(15, " Ranked Matchmaking ");
  const char* bracket = placementBracket();
  printIn(10, bracket != nullptr
                  ? std::string(bracket)
                  : "[" + wholeText(rankedRating) + " ELO - " + rankedLeagueName + "]");
  printIn(15, "\n");
}

void printRetrainRow() {
  // With nothing spent, the key is grey and no price is shown, but the price is still computed and
  // stored below.
  const bool spent = masteriesSpent() > 0;
  if (spent) {
    printKeyCell("4", 11);
  } else {
    printIn(8, " [4]");
  }
  // Refreshed on every draw, so option 4 charges exactly the price that was last on screen.
  masteryRetrainCost = retrainPrice();
  printIn(8, " Retrain Masteries");
  if (spent) printIn(8, "  [" + wholeText(masteryRetrainCost) + "g]");
  printIn(15, "\n");
}

void drawColosseum() {
  musicChannel.playMusic("Audio/214_Arena.ogg", true, musicOff);
  runConsoleCommand("CLS");
  printCharacterHeader();
  updateStatusPanel();
  setTextColor(15);
  printFrameLine();
  printHeader();
  printFrameLine();
  printArenaRow();
  printKeystoneRow();
  printRankedRow();
  printRetrainRow();
  out() << "\n [A] Back\n";
  printFrameLine();
  out() << ">";
}

// One of Gladius's lines on a page of its own.
void showGladiusPage(const std::string& line) {
  runConsoleCommand("CLS");
  printFrameLine();
  out() << std::string(36, ' ') << "Gladius\n";
  printFrameLine();
  out() << "\n";
  drawGladiusPortrait();
  setTextColor(15);
  printFrameLine();
  out() << line << "\n";
  printFrameLine();
  out() << "\n\n\n\n";
  printFrameLine();
}

void retrainWithConcussion() {
  // The prices, health and count are changed only after both pages, then saved before
  // retrainMasteries; the raised count makes the next price higher.
  stopAndForgetMusic();
  showGladiusPage("> Stand still, let me give you a nice concussion!");
  delay(1000);
  effect("GAdrenalSmash");
  pauseForKey();
  showGladiusPage("> I hope that didn't hurt too much.");
  pauseForKey();
  playerHp = 1;
  // The dispatch allowed this only with gold at or above the price, so gold cannot go negative
  // here.
  gold -= masteryRetrainCost;
  retrainCount += 1;
  saveCharacterFile();
  retrainMasteries();
}

void reassign() {
  stopAndForgetMusic();
  // Refused at 1 HP or less, the value this procedure leaves behind, so it cannot be repeated
  // until HP rises above 1.
  if (playerHp <= 1) {
    showGladiusPage("> You might want to take some to recuperate...");
    pauseForKey();
    return;
  }
  showGladiusPage("> Lie down, let me give you a nice reassignment!");
  delay(1000);
  effect("GAdrenalSmash");
  pauseForKey();
  showGladiusPage("> I hope that didn't hurt too much!");
  pauseForKey();
  playerHp = 1;
  // Only "Female" and "Male" are swapped; any other value stays the same, although HP still drops
  // to 1.
  if (gender == "Female") {
    gender = "Male";
  } else if (gender == "Male") {
    gender = "Female";
  }
  saveCharacterFile();
}

void askForGarbunzo() {
  // Only the flag is set here, without a save; thankForGarbunzo saves when it clears both flags.
  garbunzoQuestTaken = 1;
  showGladiusPage("> I'm in need of a Garbunzo. I can't seem to get enough of them!");
  pauseForKey();
}

void thankForGarbunzo() {
  // Both flags are cleared and saved before the loot roll, so the reward cannot be collected
  // twice.
  garbunzoQuestTaken = 0;
  garbunzoFound = 0;
  saveCharacterFile();
  runConsoleCommand("CLS");
  effect("GIQuestDone");
  showGladiusPage("> Thank you so much for bringing me a Garbunzo!");
  pauseForKey();
  rollLootDrop();
}

// Redraw keeps the current visit's loop going; Restart ends the visit so that a fresh one runs the
// entry steps again.
enum class After { Redraw, Restart };

After dispatchColosseumWord(const std::string& word) {
  if (word == "1") {
    // With a key, one is spent and a fight starts that never returns, so the refusal sound and
    // Redraw below happen only without a key.
    if (silverKeys > 0) {
      silverKeys -= 1;
      playBattleMusic();
      startArenaBattle();
    }
    effect("GINo");
    return After::Redraw;
  }
  if (word == "2") {
    playFootstepsTransition();
    showKeystonePortals();
    return After::Redraw;
  }
  // Below level 30, "3" matches none of the later tests and reaches the final Restart.
  if (word == "3" && playerLevel >= 30) {
    playBattleMusic();
    setUpRankedMatch();
  }
  if (word == "e" || word == "E") {
    playFootstepsTransition();
    showGraveyard();
    playLeaveLocationTransition();
    return After::Redraw;
  }
  if (word == "r" || word == "R") {
    // Training is refused while automatic combat is on, and the player stays on the menu.
    if (automaticCombatOn != 0) {
      showNotice("Vudiv recommends turning off Automatic Combat before jacking in.");
      return After::Redraw;
    }
    effect("GAdrenalSmash");
    // The HP before training is kept, truncated to a whole number, in trainingReturnHp.
    trainingReturnHp = truncated(playerHp);
    startTrainingBattle();
  }
  if (word == "t" || word == "T") {
    talkToGladius();
    return After::Redraw;
  }
  if (word == "4") {
    // Needs at least one point spent and gold covering the price last drawn; either way the visit
    // restarts so that the rows show the new state.
    if (masteriesSpent() > 0 && gold >= masteryRetrainCost) {
      retrainWithConcussion();
    } else {
      effect("GINo");
    }
    return After::Restart;
  }
  // This word is not on the menu; it must be typed in full and in lower case.
  if (word == "genderswap") {
    reassign();
    return After::Restart;
  }
  if (word == "a" || word == "A") {
    // Set to "0" rather than keeping "a", so that a later visit does not find a pending "a" and
    // return at once.
    colosseumInput = "0";
    playLeaveLocationTransition();
    jumpToHub();
  }
  if (word == "q" || word == "Q") {
    // A found Garbunzo with the quest taken is handed in; when either flag is 0, Gladius asks for
    // one again.
    if (garbunzoFound == 1 && garbunzoQuestTaken != 0) {
      thankForGarbunzo();
    } else if (garbunzoQuestTaken == 0 || garbunzoFound == 0) {
      askForGarbunzo();
    }
    return After::Redraw;
  }
  // Every other word, including an empty one, ends the visit and starts a fresh one.
  return After::Restart;
}

// One visit: the entry steps, then the menu until a word asks for a fresh visit. False once
// the screen is shown with an "a" still pending.
bool visitColosseum() {
  // These steps run on every visit, including the fresh ones after a fight, a portal or a Restart.
  fatigue = 0;
  inColosseum = 1;
  setRankedLeagueName();
  grantLeagueRewards();
  if (playerExp >= expForNextLevel) checkLevelUp();
  After next = After::Redraw;
  while (next == After::Redraw) {
    // A pending "a" or "A" ends the visit before anything is drawn.
    if (colosseumInput == "a" || colosseumInput == "A") return false;
    drawColosseum();
    colosseumInput.clear();
    colosseumInput = readFirstWord();
    next = dispatchColosseumWord(colosseumInput);
  }
  return true;
}

// The portals, the fights and the point pages all come back here; a running colosseum takes
// them in by a fresh visit, so going back and forth never stacks a second copy.
ReenterableScreen colosseumScreen;

}  // namespace

void showColosseum() {
  // runVisits drives visitColosseum, and a call made while it is already running is taken in as a
  // fresh visit.
  colosseumScreen.runVisits(visitColosseum);
}
