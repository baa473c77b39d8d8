/*
 * Applies the rules that run each time the status panel is drawn: meter limits, bleed ticks, the
 * class passive and the HP bar text. runStatusPanelUpkeep keeps a fixed order, because the HP bar
 * reads the passive flag set just before it and the later HP floors act on what bleed and passive
 * left. Its results live in shared globals read by the panel printer, and every effect here
 * repeats with each redraw.
 */
#include "progression/status_upkeep.h"

#include <algorithm>

#include "combat/exchange_rules.h"
#include "progression/print_pieces.h"
#include "runtime/delays.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/inventory.h"
#include "state/rules.h"

// Aliases, so writes to these names change lowHpPassiveState and panelRegenFactor.
double& classPassiveActive = lowHpPassiveState;
double& passiveHealDivisor = panelRegenFactor;
// Read by rebuildHpBar: an active Guardian gets the '>' fill only while this is above 0.
double guardianDuration = 7;
std::string playerHpBar;
std::string comboLabel = "< >";

namespace {
bool anyAffixIs(const char* tag) {
  return enemyAffix1 == tag || enemyAffix2 == tag || enemyAffix3 == tag;
}

void dropEnemyAtOne() {
  if (enemyHp <= 1) enemyHp = 0;
}

void limitMeters() {
  // Without the ultimate both meters are held at 0; with it rage is kept within 0 to 30.
  if (ultUnlocked == 0) {
    rageMeter = 0;
    ultMeter = 0;
  } else {
    rageMeter = std::clamp(rageMeter, 0.0, 30.0);
  }
  // Adds 1 gold and 1 XP to the enemy's reward on every call, so rewards grow with each refresh.
  enemyGoldReward += 1;
  enemyXpReward += 1;
}

void tickBleeding() {
  if (playerBleed <= 0 || enemyHp <= 0) return;
  // Three ticks against a BLOODRUSH enemy, otherwise one.
  const int ticks = anyAffixIs("<BLOODRUSH> ") ? 3 : 1;
  const bool goern = raceName == "Goern";
  const bool umbral = weaponPrefix == "Umbral";
  // Share of max HP lost per tick: 1.2% for a Goern with an Umbral weapon, 2.5% for either alone,
  // 5% otherwise; 5% of 200 is 10.
  const double rate = goern && umbral ? 0.012 : (goern || umbral ? 0.025 : 0.05);
  // Each tick spends one stack: a bleed that runs out mid-refresh stops at 0.
  for (int tick = 0; tick < ticks && playerBleed > 0; ++tick) {
    const double after = playerHp - rate * playerMaxHp;
    if (after > 0) playerHp = after;  // bleeding never kills
    playerBleed = std::max(0.0, playerBleed - 1);
    // A Jotunnar's tick also takes 5% of the player's max HP from the enemy.
    if (raceName == "Jotunnar") {
      enemyHp -= 0.05 * playerMaxHp;
      dropEnemyAtOne();
    }
  }
}

// True when the class's passive acted.
bool applyClassPassive() {
  if (enemyHp <= 0) return false;
  if (className == "Barbarian") {
    // Below half HP the heal is 5% of max HP over the divisor, which then grows by 0.25, so from a
    // divisor of 1 the heals run 5%, 4%, then about 3.3%.
    if (!(playerHp < 0.5 * playerMaxHp)) return false;
    playerHp = std::min(playerMaxHp, playerHp + 0.05 * playerMaxHp / passiveHealDivisor);
    passiveHealDivisor += 0.25;
    return true;
  }
  if (className == "Wizard") {
    if (!(playerMp < 0.5 * playerMaxMp)) return false;
    playerMp += truncated(0.03 * playerMaxMp);
    clampMp();
    return true;
  }
  if (className == "Assassin") {
    if (!(enemyHp < 0.5 * enemyMaxHp)) return false;
    // Sets 7 bleed only on an enemy not already bleeding, yet counts as having acted either way.
    if (enemyBleed == 0) enemyBleed = 7;
    return true;
  }
  if (className == "Paladin") {
    if (!(playerMp > 0.5 * playerMaxMp)) return false;
    const double share = rageMeter >= 30 ? 0.1 : 0.05;
    // Heals a share of current HP, not max HP: 5%, or 10% at full rage.
    playerHp = std::min(playerMaxHp, playerHp + playerHp * share / passiveHealDivisor);
    passiveHealDivisor += 0.25;
    return true;
  }
  if (className == "Ranger") {
    if (!(ultMeter > 1)) return false;
    avoidNextAttack = 1;
    dodgeNextAttack = 1;
    return true;
  }
  if (className == "Druid") {
    if (!(ultMeter > 1)) return false;
    // Heals 3% of max HP over the divisor and, at full rage, deals the same amount to the enemy.
    const double heal = 0.03 * playerMaxHp / passiveHealDivisor;
    playerHp += heal;
    if (rageMeter >= 30) enemyHp -= heal;
    playerHp = std::min(playerHp, playerMaxHp);
    dropEnemyAtOne();
    passiveHealDivisor += 0.25;
    return true;
  }
  return false;
}

void rebuildHpBar() {
  const bool healingClass =
      className == "Barbarian" || className == "Paladin" || className == "Druid";
  char fill = 0;
  // '>' when a healing class's passive acted with no bleed, or the Guardian is active with time
  // left; ':' with no bleed; '<' while bleeding against a live enemy; otherwise the old bar is
  // kept.
  if ((healingClass && classPassiveActive == 1 && playerBleed == 0) ||
      (guardianActive == 1 && guardianDuration > 0)) {
    fill = '>';
  } else if (playerBleed == 0) {
    fill = ':';
  } else if (playerBleed > 0 && enemyHp > 0) {
    fill = '<';
  } else {
    return;
  }
  static constexpr double kSteps[20] = {0.01, 0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45, 0.50,
                                        0.55, 0.60, 0.65, 0.70, 0.75, 0.80, 0.85, 0.90, 0.95, 0.99};
  // Counts thresholds HP is strictly above: 55 of 100 passes 0.01 to 0.50, 10 steps, giving 10
  // fill characters and 10 blanks.
  const auto filled = std::count_if(std::begin(kSteps), std::end(kSteps),
                                    [](double f) { return playerHp > f * playerMaxHp; });
  playerHpBar = std::string(filled, fill) + std::string(20 - filled, ' ');
}
}  // namespace

void runStatusPanelUpkeep() {
  const bool battle = inBattle == 1;
  limitMeters();
  if (playerHp > playerMaxHp) playerHp = playerMaxHp;
  if (playerMaxMp > 999) {
    playerMaxMp = 999;
    playerMp = 999;
  }
  tickBleeding();
  // Set before rebuildHpBar, which reads it; out of battle the passive does not run and the flag
  // is 0.
  classPassiveActive = battle && applyClassPassive() ? 1 : 0;
  rebuildHpBar();
  if (playerHp < 1) playerHp = 0;
  comboLabel = comboCount != 0 ? "<" + wholeText(comboCount) + ">" : "< >";
  if (enemyHp <= 1) resetFightCounters();
  if (ultMeter > 3) ultMeter = 3;
  // When both sides fell in battle, the player is left at 1 HP.
  if (battle && enemyHp < 1 && playerHp < 1) playerHp = 1;
  rollPlayerDamage();
  clampMp();
  // Only the top is limited: a mercenary's wage may leave the purse in debt, and that debt
  // is what sends the mercenary away on the next attack.
  if (gold > 9999999) gold = 9999999;
  // Full rage, uncursed, in battle sets ultMeter to 2, after the cap of 3 above.
  if (battle && ultUnlocked == 1 && playerCursed == 0 && rageMeter >= 30) ultMeter = 2;
}
