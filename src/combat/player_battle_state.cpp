/*
 * Defines the battle values declared in player_battle_state.h. The plain values start at zero and
 * the command word at "0". Each reference is bound to a value defined elsewhere, so a write
 * through either name changes that one value.
 */
#include "combat/player_battle_state.h"

#include "combat/combat_state.h"
#include "state/battle_state.h"
#include "state/story.h"

std::string battleInput = "0";
bool victoryLatch = false;
// Binding a reference to a global only takes that global's address, so no order of start-up can
// leave this name unset. Reads and writes go straight to postVictoryPanel.
double& victoryScreenShown = postVictoryPanel;

double lastPlayerDamage = 0;
double linkerEmpowered = 0;
double linkerBonus = 0;
double smashBonus = 0;
double smashFollowRandomPart = 0;
double smashFollowBonus = 0;
double& attackBuffBonus = buffAttackBonus;

double enemyImmune = 0;
double previousEnemyHitDamage = 0;
double blueSlimeFight = 0;
double godMode = 0;
double& guardCycle = enemyFrenzy;
double& guardRollBonus = enrageRollBonus;
double& enemyGuardDelay = repositionGuard;
double& enemyChargeDelay = windupCooldown;
double& lastEnemyHitDamage = lastEnemyDamage;
double& enemyChargeFlag = chargeArmed;
double& enemyChargeStage = chargeStage;
double& enemyWindupFlag = pummelArmed;
double& enemyWindupStage = pummelStage;
double& doomingState = doomcasterCounter;
double& threshingState = manathreshCounter;
double& thornedArmorState = thornguardCounter;
double& lockMeter = translocationCounter;

double& icyRitualDone = freezeRitualDone;
std::int32_t& ravageUnlocked = wulfRewardGranted;

std::string enemyHpBar;
std::string distanceGlyph;
