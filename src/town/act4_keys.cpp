/*
 * Runs the zone keys of the last act. Keys 1 to 6 each walk one elemental path from kPaths. Each
 * walk marks the visit, takes an exploration step, may start an elite battle, then chooses between
 * an ordinary path fight, the path's Legion Warrior fight and nothing at all, using the path's
 * count and cleared flag. Once the act is done, key 1 opens the final boss's gate, and after that
 * fight the Inferno unlock. The unlock shows a banner and the act's closing story, resets story
 * progress, sets the difficulty tier and saves both the main file and the character file.
 */
#include "town/act4_keys.h"

#include <iterator>

#include "bosses/act4_bosses.h"
#include "cinematics/story_player.h"
#include "enemies/battle_music.h"
#include "enemies/current_enemy.h"
#include "enemies/elite_battles.h"
#include "enemies/path_battles.h"
#include "explore/exploration_step.h"
#include "runtime/banners.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character_file.h"
#include "state/main_save.h"
#include "state/resets.h"
#include "state/story.h"
#include "town/walking.h"

namespace {

// One path of the last act, by its zone key.
struct Path {
  // The zone key written into zoneId and zoneTier for this path's fights (19 to 24).
  int zone;
  double* victories;  // also the visit mark: 1 from the first visit on
  double* cleared;
  const char* firstVisitText;
  const char* warning;
  const char* bossText;
  // Stored into the global fightId just before the Legion Warrior battle, one value per path from
  // 4001 to 4006.
  double fightId;
};

const Path kPaths[] = {
    {19, &zone19Victories, &darkPathCleared, "Terminal/Text/Act4/darkfirst.dat",
     "Careful! Enemies in this zone have the <CURSING> affix!", "Terminal/Text/Act4/darkpre.dat",
     4001},
    {20, &zone20Victories, &earthPathCleared, "Terminal/Text/Act4/earthfirst.dat",
     "Careful! Enemies in this zone have the <IRONCLAD> affix!", "Terminal/Text/Act4/earthpre.dat",
     4002},
    {21, &zone21Victories, &waterPathCleared, "Terminal/Text/Act4/waterfirst.dat",
     "Careful! Enemies in this zone have the <OBSTINATE> affix!", "Terminal/Text/Act4/waterpre.dat",
     4003},
    {22, &zone22Victories, &windPathCleared, "Terminal/Text/Act4/windfirst.dat",
     "Careful! Enemies in this zone have the <NIMBLE> affix!", "Terminal/Text/Act4/windpre.dat",
     4004},
    {23, &zone23Victories, &firePathCleared, "Terminal/Text/Act4/firefirst.dat",
     "Careful! Enemies in this zone have the <MOLTEN> affix!", "Terminal/Text/Act4/firepre.dat",
     4005},
    {24, &zone24Victories, &lightPathCleared, "Terminal/Text/Act4/lightfirst.dat",
     "Careful! Enemies in this zone have the <BLINDING> affix!", "Terminal/Text/Act4/lightpre.dat",
     4006},
};
static_assert(std::size(kPaths) == 6);

// Sets both zoneId and zoneTier to the path's zone before the music and the battle start, so the
// fight runs under this path's zone.
[[noreturn]] void startPathFight(const Path& path) {
  zoneId = zoneTier = path.zone;
  playBattleMusic();
  startPathBattle();
}

// Takes references into the global counters, so the first-visit mark written here lands directly
// in the saved state.
void walkPath(const Path& path) {
  double& count = *path.victories;
  const double& cleared = *path.cleared;
  if (count == 0) count = 1;
  takeExplorationStep();
  // A roll of 7 or 8 on an eight-sided die, which is a 1 in 4 chance per walk, starts an elite
  // battle before the path's own fight is chosen.
  if (uniformInt(diceEngine, 1, 8) >= 7) {
    playBattleMusic();
    startEliteBattle();
  }
  // A count of 1 to 9 means the guardian is not yet reachable. A count of 1 is also the
  // first-visit mark, so a new path opens with its tale and its warning.
  if (count < 10 && cleared == 0) {
    // Until the first victory every visit opens with the path's tale and its warning.
    if (count == 1) {
      playStoryText(path.firstVisitText);
      showGreenNotice(path.warning);
    }
    startPathFight(path);
  } else if (count >= 10 && cleared == 0) {
    playHeavyFootstepsTransition();
    playStoryText(path.bossText);
    playActBossMusic();
    fightId = path.fightId;
    startLegionWarriorBattle();
  } else if (count >= 10 && cleared == 1) {
    startPathFight(path);
  }
  // A path marked cleared before its tenth count leads nowhere.
}

// Order matters here. The story reset and the new difficulty tier are both set before the two
// saves, so the files record the Inferno state together.
void unlockInferno() {
  runConsoleCommand("CLS");
  printFrameLine();
  printGreenBanner();
  printFrameLine();
  setTextColor(10);
  printCentered("Inferno Difficulty Unlocked! (+10% Item Drop Rate!)");
  setTextColor(15);
  printFrameLine();
  delay(1000);
  pauseForKey();
  playStoryText("Terminal/Text/Act4/act4.dat");
  resetStoryProgress();
  difficultyTier = 2;
  blueSlimeDefeated = 1;  // the tutorial boss does not come back
  saveMainFile();
  saveCharacterFile();
}

}  // namespace

void runAct4PathKey(int key) {
  // Keys outside 1 to 6 are ignored. Key k maps to kPaths[k - 1], so key 3 walks zone 21.
  if (key < 1 || key > static_cast<int>(std::size(kPaths))) return;
  walkPath(kPaths[key - 1]);
}

// Only key 1 does anything. If finalBossDefeated is already nonzero, the key goes straight to the
// Inferno unlock without a fight.
void runFinalGateKey(int key) {
  if (key != 1) return;
  if (finalBossDefeated == 0) {
    fightId = 5001;
    startInfernalGuardianBattle();  // plays its own story text and music
  }
  unlockInferno();
}
