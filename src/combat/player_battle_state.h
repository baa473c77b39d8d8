#pragma once

#include <cstdint>
#include <string>

// The battle values of the loop, the chain attacks, the upkeep and the battle line that the
// state headers do not already hold. None is saved.
//
// Several of them are known in the combat code by a second name; those names refer to the
// one value, as in combat_state.h. Saved values go by their save-table names only:
// guardianOwned (the Guardian is unlocked), drunkTolerance (the drunkenness limit),
// freezeTurns (FREEZE per freezing effect), victoryTally (the character's kills),
// survivalModeActive and the tavern's tavernJobActive/Kills/Target (the bounty).

// The command word of the current pass; "0" until the first fight.
extern std::string battleInput;
// 0 at program start, 1 once a downed enemy has led to the victory screen; never cleared.
extern bool victoryLatch;
// 1 from the victory screen on, so the status panel leaves out its experience bar.
extern double& victoryScreenShown;  // postVictoryPanel

// The chain attacks. Neither the linker bonus nor the smash bonus is cleared between fights.
extern double lastPlayerDamage;       // damage of the player's last hit
extern double linkerEmpowered;        // 1: the next hits add the linker bonus
extern double linkerBonus;            // the linker bonus of the current hit
extern double smashBonus;             // 20% of the first hit of the last critical smash
extern double smashFollowRandomPart;  // the second hit of a smash: random part and bonus
extern double smashFollowBonus;
extern double& attackBuffBonus;  // the +ATK buff's attack term (buffAttackBonus)

// The enemy side of the upkeep.
extern double enemyImmune;             // 1 while an affix slot holds "<IMMUNE> "
extern double previousEnemyHitDamage;  // the enemy's last hit, for later rules of a pass
extern double blueSlimeFight;          // 1 once a pass has seen the Blue Slime
extern double godMode;                 // developer switch: the upkeep refills the player's HP
extern double& guardCycle;             // the guard roll's 0..3 cycle (enemyFrenzy)
extern double& guardRollBonus;         // added to each guard roll (enrageRollBonus)
extern double& enemyGuardDelay;        // passes before the enemy may guard (repositionGuard)
extern double& enemyChargeDelay;       // passes before a charge may begin (windupCooldown)
extern double& lastEnemyHitDamage;     // the enemy's damage of its last turn (lastEnemyDamage)
extern double& enemyChargeFlag;        // the enemy's telegraphed charge (chargeArmed)
extern double& enemyChargeStage;       // (chargeStage)
extern double& enemyWindupFlag;        // its wind-up of a heavy blow (pummelArmed)
extern double& enemyWindupStage;       // (pummelStage)
extern double& doomingState;           // a DOOMCASTER's dooming (doomcasterCounter)
extern double& threshingState;         // a MANATHRESH's threshing (manathreshCounter)
extern double& thornedArmorState;      // a THORNGUARD's thorned armour (thornguardCounter)
extern double& lockMeter;              // the LOCK meter (translocationCounter)

// The player side.
extern double& icyRitualDone;  // the first swap of the fight froze the enemy (freezeRitualDone)
// 1 once Riposte's Ravage form was learned: a marked enemy bleeds twice as hard. Kept in
// the character file as the guild hall's reward (wulfRewardGranted).
extern std::int32_t& ravageUnlocked;

// The battle line.
extern std::string enemyHpBar;     // kept until the next pass
extern std::string distanceGlyph;  // one character
