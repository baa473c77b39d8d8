/*
 * Prints the two-row status panel after runStatusPanelUpkeep has clamped values and rebuilt the HP
 * bar and combo label. The first row always shows HP, an ATK range and MP; in battle it ends with
 * a ten-step MP bar and the Guardian energy field, out of battle with gold. The second row is the
 * battle row (Guardian marker, HP bar, rage field, buff and ailment tags) in battle, and otherwise
 * the experience bar. Each piece is printed through printIn in a colour picked from HP and MP
 * shares, meters and status counters.
 */
#include "progression/status_panel.h"

#include <iterator>

#include "enemies/current_enemy.h"
#include "progression/print_pieces.h"
#include "progression/status_upkeep.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/inventory.h"
#include "state/settings.h"
#include "state/story.h"

// Kept between refreshes; rebuildGuardianEnergyBar replaces it only for a whole energy of 0 to 10.
std::string guardianEnergyBar = " ";

namespace {
// At or above 66% of max HP gives 10, at or above 33% gives 14, else 12: 130 of 200 gives 14,
// since 0.66 × 200 is 132.
int hpColor() {
  if (playerHp >= 0.66 * playerMaxHp) return 10;
  if (playerHp >= 0.33 * playerMaxHp) return 14;
  return 12;
}

int mpColor() {
  // Goes through safeRatio, so a maximum MP of 0 shows colour 12.
  return safeRatio(playerMp, playerMaxMp) >= 0.33 ? 11 : 12;
}

bool hpHidden() {
  // Any of the three enemy affixes equal to this tag hides the HP numbers; the trailing space is
  // part of the match.
  const char* tag = "<NUMBING> ";
  return enemyAffix1 == tag || enemyAffix2 == tag || enemyAffix3 == tag;
}

std::string zeroUnderTen(double value) {
  // Adds a single leading zero below 10: 7 shows as 07, 120 as 120.
  return value < 10 ? "0" : "";
}

void printMpBar() {
  const double ratio = safeRatio(playerMp, playerMaxMp);
  // A negative ratio prints no bar, leaving the row shorter.
  if (ratio < 0) return;
  int filled = 0;
  // Counts the tenths reached: a ratio of 0.45 fills 4 and leaves 6 blanks; a ratio above 1 still
  // fills only 10.
  for (int tenths = 10; tenths >= 1; --tenths) {
    if (ratio >= tenths / 10.0) ++filled;
  }
  printIn(mpColor(), std::string(filled, '>') + std::string(10 - filled, ' '));
}

void rebuildGuardianEnergyBar() {
  // Indexed by energy, each colon covering two levels: 3 gives "::   ", 10 gives ":::::".
  static const char* const kBars[] = {"     ", ":    ", ":    ", "::   ", "::   ", ":::  ",
                                      ":::  ", ":::: ", ":::: ", ":::::", ":::::"};
  static_assert(std::size(kBars) == 11);
  // Matching by equality leaves the bar unchanged when energy is fractional or outside 0 to 10.
  for (int energy = 0; energy <= 10; ++energy) {
    if (guardianEnergy == energy) guardianEnergyBar = kBars[energy];
  }
}

// guardianOwned is the save table's name for the Guardian unlock, guardianHintOff for the
// hint already seen.
void printGuardianEnergyField() {
  rebuildGuardianEnergyBar();
  // Brackets turn 15 at full energy; the colons are 8 while charging with the Guardian inactive,
  // and 14 when full or active.
  const int bracket = guardianEnergy == 10 ? 15 : 7;
  printIn(bracket, " [");
  printIn(guardianEnergy < 10 && guardianActive == 0 ? 8 : 14, guardianEnergyBar);
  printIn(bracket, "]");
}

void printFirstRow() {
  printIn(15, "  ");
  if (hpHidden()) {
    printIn(15, "HP: ");
    printIn(10, "(HIDDEN)");
  } else {
    printIn(15, "HP: ");
    printIn(hpColor(), wholeText(playerHp));
    printIn(15, " / ");
    printIn(hpColor(), wholeText(playerMaxHp));
  }
  // A fatigue of 1.5 or more wins over the buff colour.
  const int attackColor = fatigue >= 1.5 ? 16 : (attackBuff > 0 ? 11 : 15);
  printIn(15, "   ATK: ");
  // The range is 75% to 125% of attackTotal, each truncated: 40 shows 30 - 50.
  printIn(attackColor, wholeText(attackTotal * 0.75));
  printIn(15, " - ");
  printIn(attackColor, wholeText(attackTotal * 1.25));
  printIn(15, "   MP: ");
  printIn(7, "(");
  printIn(mpColor(), zeroUnderTen(playerMp) + wholeText(playerMp));
  printIn(7, "/");
  printIn(7, zeroUnderTen(playerMaxMp) + wholeText(playerMaxMp));
  printIn(7, ")");
  if (inBattle == 1) {
    printMpBar();
    if (guardianOwned == 1) printGuardianEnergyField();
  } else {
    printIn(15, "  GOLD: ");
    printIn(14, wholeText(gold));
  }
  setTextColor(15);
  out() << "\n";
}

// Underscores of the experience bar by the share of the level done, first match wins.
struct ExpStep {
  double share;
  int underscores;
};
// Ordered high to low so the first step met is the largest: a share of 0.62 matches 0.60 and draws
// 48 underscores.
constexpr ExpStep kExpSteps[] = {
    {1.00, 76}, {0.95, 74}, {0.90, 72}, {0.85, 68}, {0.80, 64}, {0.75, 60}, {0.70, 56}, {0.65, 52},
    {0.60, 48}, {0.55, 44}, {0.50, 40}, {0.45, 36}, {0.40, 32}, {0.35, 28}, {0.30, 24}, {0.25, 20},
    {0.20, 16}, {0.15, 12}, {0.10, 8},  {0.05, 4},  {0.01, 2},  {0.001, 1},
};
static_assert(std::size(kExpSteps) == 22);

void printExperienceBar() {
  // Below 0.001 no step matches and nothing is printed.
  const double share = safeRatio(levelExpProgress, levelExpSpan);
  for (const ExpStep& step : kExpSteps) {
    if (share >= step.share) {
      const int color = share >= 1 ? 10 : (fatigue >= 1.5 ? 16 : 14);
      std::string bar = "  " + std::string(step.underscores, '_');
      // Padded to 78 characters, so the row has the same width whatever the share.
      bar.resize(78, ' ');
      printIn(color, bar);
      setTextColor(15);
      return;
    }
  }
}

std::string rageBar() {
  // With ultMeter at 2 or more the empty part of the bar shows dashes instead of blanks.
  const bool charged = ultMeter >= 2;
  // Each step of 5 rage adds a '>': 12 rage gives ">>---" when charged; 30 or more is always full.
  if (rageMeter <= 5) return charged ? "-----" : "     ";
  if (rageMeter <= 10) return charged ? ">----" : ">    ";
  if (rageMeter <= 15) return charged ? ">>---" : ">>   ";
  if (rageMeter <= 20) return charged ? ">>>--" : ">>>  ";
  if (rageMeter < 30) return charged ? ">>>>-" : ">>>> ";
  return ">>>>>";
}

void printRageField() {
  // A curse replaces the whole rage field.
  if (playerCursed != 0) {
    printIn(15, "[");
    printIn(8, "CURSED");
    printIn(15, "]");
    return;
  }
  const int bracket = rageMeter >= 30 ? 11 : (ultMeter >= 2 ? 10 : 15);
  const int rage = rageMeter >= 30 ? 11 : (ultMeter >= 2 ? 10 : 14);
  printIn(bracket, "[" + comboLabel);
  printIn(rage, rageBar());
  printIn(bracket, "]");
}

int hpBarColor() {
  // First match wins: cursed, then wounded, Guardian active, bleeding, and only then the HP share.
  if (playerCursed > 0) return 8;
  if (playerWounded > 0) return 13;
  if (guardianActive == 1) return 11;
  if (playerBleed != 0) return 12;
  return hpColor();
}

void printTag(const char* open, int color, const std::string& word, const char* close) {
  printIn(15, open);
  printIn(color, word);
  printIn(15, close);
}

void printBuffTags() {
  // Four or more repositions in a row show AMBUSH.
  if (repositionsInARow >= 4) printTag("<", 10, "AMBUSH", ">");
  if (mpBuff > 0) printTag("[", 11, "+MP", "]");
  if (attackBuff > 0) printTag("[", 11, "+ATK", "]");
  // While the class passive acted on this refresh the class gets a tag; Assassin gets none.
  if (classPassiveActive == 1 && className != "Assassin") {
    printIn(15, "[");
    if (className == "Barbarian" || className == "Paladin" || className == "Druid") {
      printIn(10, "+HP");
    } else if (className == "Wizard") {
      printIn(11, "+MP");
    } else if (className == "Ranger") {
      printIn(11, "+EV");
    }
    printIn(15, "]");
  }
  // A Paladin at full rage gets a second +HP tag.
  if (className == "Paladin" && rageMeter >= 30) printTag("[", 10, "+HP", "]");
}

std::string counted(const char* word, double count) {
  return std::string("[") + word + "(" + numberText(count) + ")]";
}

void printAilmentTags() {
  // A curse hides every ailment tag except SNARE.
  const bool notCursed = playerCursed == 0;
  // With the ultimate unlocked the rage field already says CURSED, so this tag is not printed
  // again.
  if (playerCursed > 0 && ultUnlocked != 1) printIn(8, "[CURSED]");
  if (playerExpose > 0 && notCursed) printIn(14, counted("EXPOSE", playerExpose));
  if (playerSlowed > 0 && notCursed) printIn(16, "[SLOW]");
  if (playerWounded > 0 && notCursed) printIn(13, "[WOUND]");
  if (playerSnared > 0) printIn(10, "[SNARE]");
  if (playerBleed > 0 && notCursed) {
    // Bleed of 99 or more is shown without a count.
    printIn(12, playerBleed >= 99 ? "[[BLEED]]" : counted("BLEED", playerBleed));
  }
  if (playerPoison > 0 && notCursed) printIn(10, counted("POISON", playerPoison));
}

void printBattleSecondRow() {
  out() << " ";
  if (guardianOwned == 1) {
    printIn(15, "[");
    if (guardianEnergy == 10) {
      // At full energy the G takes a random colour on each refresh.
      pickRandomTextColor();
      out() << "G";
    } else {
      out() << " ";
    }
    printIn(15, "]");
  } else {
    // Three spaces stand in for the bracketed marker so the HP bar stays in the same column.
    out() << "   ";
  }
  // Barrier stacks turn the HP bar's brackets to 11.
  const int frame = barrierStacks > 0 ? 11 : 15;
  printIn(frame, "[");
  printIn(hpBarColor(), playerHpBar);
  printIn(frame, "]");
  if (ultUnlocked == 1) printRageField();
  if (guardianEnergy == 10 && guardianHintOff == 0 && guardianOwned == 1) {
    printIn(16, "  <-- \"G\" Activate Guardian");
  }
  // Tutorial pointer, shown only in the first three turns against the Blue Slime before the
  // ultimate is unlocked.
  if (enemyName == "Blue Slime" && tutorialOn == 1 && ultUnlocked == 0 && turnNumber <= 3) {
    printIn(16, std::string(26, ' ') + "<- YOUR Health Bar");
  }
  printIn(15, " ");
  // Buff tags are left out against the Blue Slime; ailments still show.
  if (enemyName != "Blue Slime") printBuffTags();
  printAilmentTags();
  setTextColor(15);
  out() << "\n";
}
}  // namespace

void updateStatusPanel() {
  // Upkeep runs first: it clamps HP and MP and rebuilds playerHpBar and comboLabel, which the rows
  // below print.
  runStatusPanelUpkeep();
  printFirstRow();
  if (inBattle == 1) {
    printBattleSecondRow();
  } else {
    // The victory screen (postVictoryPanel) shows gold without the experience bar.
    if (postVictoryPanel == 0) printExperienceBar();
    out() << "\n";
  }
  setTextColor(15);
}
