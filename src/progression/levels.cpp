/*
 * Computes experience thresholds and runs a level-up. checkLevelUp calls levelUp when experience
 * reaches the threshold. levelUp backs up the save files, applies class growth, moves the
 * threshold with nextLevelThreshold, carries the surplus experience over, shows the level-up
 * screen, grants points, and then opens the stat and passive point screens. Below level 13 the
 * threshold is multiplied by a factor; from 13 on it grows by 11 per level plus a step from
 * ladderStep.
 */
#include "progression/levels.h"

#include <iterator>

#include "progression/point_screens.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/backups.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/inventory.h"
#include "state/rules.h"
#include "state/settings.h"

namespace {
// Growth factors of the first twelve levels, by the level being left.
constexpr double kEarlyFactors[13] = {2, 2, 2, 2, 1.6, 1.6, 1.4, 1.35, 1.3, 1.25, 1.23, 1.22, 1.19};

// The flat step of a level from 13 on, by the level being left.
double ladderStep(double level) {
  struct Rung {
    double level;
    double step;
  };
  // Checked from the top down, so a level of 299 or more gets 2,000,000, and each level from 290
  // to 298 gets its own step.
  static constexpr Rung kTopRungs[] = {
      {299, 2000000}, {298, 1800000}, {297, 1600000}, {296, 1400000}, {295, 1200000},
      {294, 1000000}, {293, 900000},  {292, 800000},  {291, 700000},  {290, 650000},
  };
  for (const Rung& rung : kTopRungs) {
    if (level >= rung.level) return rung.step;
  }
  const int l = toInt32(level);
  // Below 290 the step rises in bands. Level 37 gives 2000 + 1000 * (17 / 5) = 5000, level 100
  // gives 25000 and level 250 gives 450000; levels 13 to 19 get 1000.
  if (l >= 200) return 200000 + 50000 * ((l - 200) / 10);
  if (l >= 180) return 120000 + 20000 * ((l - 180) / 5);
  if (l >= 95) return 20000 + 5000 * ((l - 95) / 5);
  if (l >= 20) return 2000 + 1000 * ((l - 20) / 5);
  return 1000;
}

// "Level Up" in block letters, 69 columns a row.
constexpr const char* kLevelUpArt[] = {
    "              ___                          __     ___ ___            ",
    "             |   |   .-----..--.--..-----.|  |   |   Y   |.-----.    ",
    "             |.  |   |  -__||  |  ||  -__||  |   |.  |   ||  _  |    ",
    "             |.  |___|_____| \\___/ |_____||__|   |.  |   ||   __|   ",
    "             |:      |                           |:  |   ||__|       ",
    "             |::.. . |                           |::.. . |           ",
    "             `-------'                           `-------'           ",
};
static_assert(std::size(kLevelUpArt) == 7);

// Draws 7 blank rows, the 7 art rows and 8 more blank rows, and stops the effect only after a key
// is pressed.
void showLevelUpScreen() {
  runConsoleCommand("CLS");
  stopAndForgetMusic();
  effectChannel.playEffect("GILevelUpSFX", soundEffectsOff);
  printFrameLine();
  setTextColor(10);
  const std::string blankRow(69, ' ');
  for (int i = 0; i < 7; ++i) out() << blankRow << "\n";
  for (const char* row : kLevelUpArt) out() << row << "\n";
  for (int i = 0; i < 8; ++i) out() << blankRow << "\n";
  setTextColor(15);
  printFrameLine();
  pauseForKey();
  effectChannel.playEffect("Stop", soundEffectsOff);
}

// Only Wizards grow here: 2 INT and 2 max MP, plus 1% of max HP, truncated, added to maxHpPenalty
// before max HP is recomputed. For example, 350 max HP adds 3.
void applyWizardGrowth() {
  if (className != "Wizard") return;
  intelligence += 2;
  playerMaxMp += 2;
  maxHpPenalty += truncated(0.01 * playerMaxHp);
  recomputeMaxHp();
  clampPlayerHp();
}
}  // namespace

// Level 5 with a threshold of 1000 gives 1600. Level 37 with a threshold of 50000 gives 50000 +
// 407 + 5000 = 55407. A negative level uses the first factor.
double nextLevelThreshold(double threshold, double level) {
  if (level < 13) {
    const int index = level < 0 ? 0 : toInt32(level);
    return threshold * kEarlyFactors[index];
  }
  return threshold + 11 * level + ladderStep(level);
}

void checkLevelUp() {
  // A zero threshold never counts as reached, and at most one level is gained per call.
  if (playerExp >= expForNextLevel && expForNextLevel != 0 && playerLevel < kMaxLevel) levelUp();
}

void levelUp() {
  // The backup is taken before any value changes.
  backupSaveFiles();
  // Growth comes first so that the HP refill uses the new maximum.
  applyWizardGrowth();
  playerHp = playerMaxHp;

  const double level = playerLevel;
  const double threshold = expForNextLevel;
  const double surplus = playerExp - threshold;
  // For level 2 with a threshold of 200 and 230 experience: prevLevelExp becomes 200, the next
  // threshold 400, levelExpSpan 200 and levelExpProgress 30.
  prevLevelExp = threshold;
  expForNextLevel = toInt32(nextLevelThreshold(threshold, level));
  playerLevel = level + 1;
  playerMp = playerMaxMp;
  levelExpSpan = expForNextLevel - threshold;
  // The surplus starts the new level. The account's lifetime total already counted it when
  // it was earned, so it is not added a second time.
  levelExpProgress = surplus;

  showLevelUpScreen();

  // Heal charges go up by one but never past 3.
  healCharges = healCharges + 1 > 3 ? 3 : healCharges + 1;
  statPoints += 4;
  passiveSkillPoints += 1;
  // Mastery points are granted only while the new level is 100 or lower.
  if (playerLevel < 101) masteryPoints += 1;

  const int reached = toInt32(playerLevel);
  // Levels 2, 5, 10, 15 and so on play the first track; all other levels play the second.
  const bool fanfare = reached % 5 == 0 || reached == 2;
  musicChannel.playMusic(fanfare ? "Audio/801_LevelUp.ogg" : "Audio/801_LevelUp2.ogg", true,
                         musicOff);

  assignStatPoints();
  assignPassivePoints();
}
