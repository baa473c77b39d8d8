/*
 * Builds and prints the enemy's battle line. It shows HP text, attack range, status, the distance
 * glyph, the HP bar, the hint marker, boss meters, affixes and title tags. The bar is only read
 * here from enemyHpBar, so it is as current as the last chooseEnemyHpBar call. Both functions
 * force HP to 0 for a defeated enemy first.
 */
#include "combat/enemy_battle_line.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "combat/battle_panels.h"
#include "combat/combat_state.h"
#include "combat/player_battle_state.h"
#include "enemies/current_enemy.h"
#include "front/build_info.h"
#include "progression/print_pieces.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/conversions.h"
#include "state/settings.h"

namespace {

// Fractions of the maximum HP the enemy must stay above for each step of the wide bars,
// from the full bar down to a single step.
constexpr std::array<double, 20> kWideSteps = {0.99, 0.95, 0.90, 0.85, 0.80, 0.75, 0.70,
                                               0.65, 0.60, 0.55, 0.50, 0.45, 0.40, 0.35,
                                               0.30, 0.25, 0.20, 0.15, 0.10, 0.01};
// Steps of the 10-cell bar, used for small enemies outside numbered fights.
constexpr std::array<double, 10> kNarrowSteps = {0.99, 0.9, 0.8, 0.7, 0.6,
                                                 0.5,  0.4, 0.3, 0.2, 0.01};

// Finds the first fraction the HP exceeds and returns the steps left. With the narrow steps, HP 57
// of 100 first passes 0.5 and gives 5, 100 gives 10, and 1 gives 0.
template <std::size_t N>
int stepsHeld(const std::array<double, N>& steps, double hp, double maxHp) {
  for (std::size_t i = 0; i < N; ++i) {
    if (hp > steps[i] * maxHp) return static_cast<int>(N - i);
  }
  return 0;
}

// 66% and up is color 10 and 33% and up is 14, so 50 of 100 gets 14; lower gets 12.
int hpColor() {
  if (enemyHp >= 0.66 * enemyMaxHp) return 10;
  if (enemyHp >= 0.33 * enemyMaxHp) return 14;
  return 12;
}

// One glyph per distance 0..5, indexed after the distance is clamped.
const char* const kDistanceGlyphs[] = {"@", "O", "o", ",", ".", " "};
static_assert(std::size(kDistanceGlyphs) == 6);

// Indexed by an exact lockMeter value; any other value leaves the blank word.
const char* const kLockWords[] = {"    ", "L   ", "LO  ", "LOC ", "LOCK", "!!!!"};
static_assert(std::size(kLockWords) == 6);

// ">" repeated for the meter's value, at most `cells`, padded to `cells`.
std::string meterCells(double value, int cells) {
  const int filled = std::clamp(toInt32(value), 0, cells);
  return std::string(filled, '>') + std::string(cells - filled, ' ');
}

// Shown for any active boss meter, or for a non-slime enemy carrying only its first affix.
bool referenceHintShown() {
  if (bossMeterActive) return true;
  return enemyName != "Blue Slime" && !enemyAffix1.empty() && enemyAffix2.empty() &&
         enemyAffix3.empty();
}

void printBossMeters() {
  if (decimationMeterOn == 1) printIn(10, "[" + meterCells(decimationMeter, 10) + "] ");
  if (lacerationMeterOn == 1) printIn(12, "[" + meterCells(lacerationMeter, 10) + "] ");
  if (divinationMeterOn == 1) printIn(14, "[" + meterCells(divinationMeter, 5) + "] ");
  if (translocationMeterOn == 1) {
    const char* word = "    ";
    for (std::size_t i = 0; i < std::size(kLockWords); ++i) {
      if (lockMeter == static_cast<double>(i)) word = kLockWords[i];
    }
    printIn(15, "[");
    printIn(13, word);
    printIn(15, "] ");
  }
}

// Each tag is refreshed only for an enemy with that title flag; other tags keep their last text.
// Threshing shows only at states exactly 0.75 or 0.5.
void updateTitleTags() {
  if (chargelotEnemy == 1) tramplingTag = enemyChargeFlag == 1 ? "<TRAMPLING> " : "";
  if (doomcasterEnemy == 1) doomingTag = doomingState > 0 ? "<DOOMING> " : "";
  if (manathreshEnemy == 1) {
    threshingTag = threshingState == 0.75 || threshingState == 0.5 ? "<THRESHING> " : "";
  }
  if (thornguardEnemy == 1) thorningTag = thornedArmorState > 0 ? "<THORNING> " : "";
}

}  // namespace

// Numbered fights get 40 cells, two per wide step. Enemies above 999 max HP get 20 cells, and
// others get 10 narrow cells. For example, fight HP 480 of 1000 first passes 0.45 and gives 9
// steps, so 18 cells.
void chooseEnemyHpBar() {
  if (enemyDefeated == 1) enemyHp = 0;
  const char cell = enemyGuarding == 1 ? '>' : ':';
  std::size_t width = 10;
  int filled = 0;
  if (fightId != 0) {
    width = 40;
    filled = 2 * stepsHeld(kWideSteps, enemyHp, enemyMaxHp);
  } else if (enemyMaxHp > 999) {
    width = 20;
    filled = stepsHeld(kWideSteps, enemyHp, enemyMaxHp);
  } else {
    filled = stepsHeld(kNarrowSteps, enemyHp, enemyMaxHp);
  }
  enemyHpBar = std::string(filled, cell) + std::string(width - filled, ' ');
}

void printEnemyBattleLine() {
  setTextColor(15);
  out() << "  ";
  if (enemyDefeated == 1) enemyHp = 0;
  const int color = hpColor();
  if (enemyGuarding == 1 && enemyHp > 0) {
    printIn(15, "HP: ");
    printIn(11, "(GUARDING)");
  } else if (enemyGuarding != 1 && enemyHp > 0 && enemyHpHidden == 1) {
    printIn(15, "HP: ");
    printIn(10, "(HIDDEN)");
  } else {
    printIn(15, "HP: ");
    printIn(color, std::to_string(toInt32(enemyHp)));
    printIn(15, " / ");
    printIn(color, std::to_string(toInt32(enemyMaxHp)));
  }
  printIn(15, "   ATK: " + std::to_string(toInt32(enemyAttack)) + " - " +
                  std::to_string(toInt32(1.5 * enemyAttack)) + "  ");
  printEnemyStatusLine();

  // The clamped distance is written back, so the glyph index stays within 0..5.
  distance = std::clamp(distance, 0.0, 5.0);
  if (debugMode == 1) {
    distanceGlyph = std::to_string(toInt32(distance));
  } else {
    distanceGlyph = kDistanceGlyphs[toInt32(distance)];
  }
  printIn(15, " [");
  printIn(16, distanceGlyph);
  printIn(15, "]");
  printIn(15, "[");
  printIn(enemyGuarding == 1 ? 11 : color, enemyHpBar);
  printIn(15, "]");

  if (referenceHintShown()) {
    printIn(7, " [");
    printIn(16, "?");
    printIn(7, "]");
  }
  printIn(15, " ");
  // The tutorial arrow shows only in the slime tutorial's battle before the ultimate is unlocked.
  if (enemyName == "Blue Slime" && tutorialOn == 1 && inBattle == 1 && ultUnlocked == 0) {
    printIn(16, "     <- ENEMY Health Bar");
  }
  printBossMeters();
  updateTitleTags();
  printIn(7, enemyAffix1 + enemyAffix2 + enemyAffix3);
  printIn(12, tramplingTag + doomingTag + threshingTag + thorningTag);
  setTextColor(15);
  out() << "\n\n";
}
