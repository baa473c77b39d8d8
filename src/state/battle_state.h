/*
 * Declares, grouped by topic, the globals that hold the values of one fight, one visit or one item
 * screen. Any file including this header reads and writes the same objects, which are defined in
 * state/battle_state.cpp. Most are doubles, including on/off flags and counters. A few markers are
 * 32-bit integers or bools, and names and tags are strings. The only definition in this header is
 * craftingSoulShards, which is a second name for hammeringQuality.
 */
#pragma once

#include <cstdint>
#include <string>

// Values of one fight, one visit or one item screen; never saved, cleared by resetBattleState.

// Current enemy.
extern double enemyMaxHp;
// Each extern names one object defined in battle_state.cpp. A type changed here must change there
// too, and a second definition elsewhere breaks linking.
extern double enemyAttack;
extern double enemyStatFactor;
extern std::string monsterKind;
extern std::string enemyTitle;
extern std::string enemyAffix1;
extern std::string enemyAffix2;
extern std::string enemyAffix3;
extern std::string tramplingTag;
extern std::string doomingTag;
extern std::string thorningTag;
extern std::string threshingTag;
extern double zoneId;
extern double fightId;
extern double enemyXpReward;
extern double enemyGoldReward;
extern double xpRewardBonus;
extern double enemyHpHidden;
// These are 32-bit integers, unlike the doubles around them, so assigning 1.9 stores 1.
extern std::int32_t enemyDefeated;
extern std::int32_t defeatAnnounced;
// A bool, so any non-zero number assigned to it becomes true.
extern bool deathAdverbRerolled;
extern double enemyMoveRoll;
extern double enemyMoveFraction;
extern double enemySpecialCountdown;
extern double enemyHitDamage;
extern double lastEnemyDamage;
extern double enemyMaxMp;
extern double enemyMp;

// Kind of fight.
extern std::int32_t keystoneGuardianFight;
extern double alphaMinionFight;
extern double gladiatorFight;
extern double gladiatorEvent;
extern double rankedMatch;
extern double difficultyScalingOff;
extern double extraScalingOff;
extern double closeRangeStart;
extern double premiumDrop;

// Enemy titles and affixes.
extern double chargelotEnemy;
extern double manathreshEnemy;
extern double thornguardEnemy;
extern double doomcasterEnemy;
extern double manathreshCounter;
extern double thornguardCounter;
extern double doomcasterCounter;
extern double championLevel;
extern double sapperLevel;
extern double moltenLevel;
extern double vampiricLevel;
extern double desecratorLevel;
extern double insidiousLevel;
extern double insidiousCurse;
extern double fastAffixBonus;
extern double enrageRollBonus;
extern double enemyEnraging;
// A 32-bit integer among doubles: assigning 2.5 stores 2.
extern std::int32_t affixTurnPeriod;
extern double affixTickDamage;
extern double autoCombatAffixFlag;

// Enemy statuses.
extern double enemyBurn;
extern double enemyEnraged;
extern double enemyBleed;
extern double enemyConfuse;
extern double enemyFreeze;
extern double enemyShock;
extern double enemyStun;
extern double enemyMark;

// Boss meters and scripted events.
extern double divinationMeterOn;
extern double lacerationMeterOn;
extern double decimationMeterOn;
extern double translocationMeterOn;
extern double divinationCounter;
extern double lacerationCounter;
extern double decimationCounter;
extern double translocationCounter;
extern double translocationDistance;
// The only bool among the boss values; the meters and counters around it are doubles.
extern bool bossMeterActive;
extern double bossPhase66Done;
extern double bossPhase33Done;
extern double bossPhaseDamage;
extern double tutorialCoachState;
extern double heavyArmourGuard;

// Player statuses.
extern double playerPoison;
extern double playerCursed;
extern double playerWounded;
extern double playerSnared;
extern double playerSlowed;
extern double playerExpose;
extern double playerBleed;
extern double playerBlinded;
extern double woundDamage;
extern double bleedDamageBonus;
extern double enemyBleedOnHit;
extern double lowHpPassiveState;

// Turn and command.
extern std::int32_t turnNumber;
extern std::int32_t wrongKeyCount;
extern std::string previousBattleInput;
// A std::string, so code compares it with literals by value using ==.
extern std::string hubInput;
extern double attackedThisTurn;
extern double criticalHit;
extern double damageRoll;
extern double turnEffect1;
extern double turnEffect2;
extern double turnEffect3;
extern double turnEffect4;
extern double postVictoryPanel;
extern double respawnConfirm;

// Skill sets, chains and positioning.
extern double attackSkillset;
extern double specialSkillset;
extern double chainStarterUsed1;
extern double chainLinkerUsed1;
extern double chainFinisherUsed1;
extern double chainStarterUsed2;
extern double chainLinkerUsed2;
extern double chainFinisherUsed2;
extern double chainCompleted;
extern double comboCount;
extern double comboMultiplier;
extern double attackCounter;
extern double finisherMissFlag;
extern double finisherBonus;
extern double attackRandomPart;
extern double attack2RandomPart;
extern double distance;
extern double repositionsInARow;
extern double repositionGuard;
extern double repositionBonus;
extern double chargeReady;
extern double focusReady;
extern double grappleReady;
extern double hitConfirmCharges;
extern double nickState;
extern double freezeRitualDone;
extern double classSpecialAvailable;
extern double runBlocked;

// Buffs, defence and sustain.
extern double barrierStacks;
extern double barrierTurnsLeft;
extern double mantraTurns;
extern double mpBuff;
extern double attackBuff;
extern double dodgeNextAttack;
extern double avoidNextAttack;
extern double pendingAvoid;
extern double guardianActive;
extern double healCount;
extern double healPerkReady;
// A 32-bit integer, unlike the other sustain values.
extern std::int32_t healSoundStage;
extern double lastHealAmount;
extern double charmEffectTurns;
extern double energizedStacks;
extern double panelRegenFactor;
extern double humanHealFactor;
extern double hunterThreshold;
extern double duelistStacks;
extern double rangerStartBonus;
extern double disciplineHitBonus;
extern double mpBeforeTurn;
extern double snapshotTaken;
extern double snapshotHp;
extern double snapshotMp;
extern double maxHpBonus;
extern double ultMeter;

// Attack terms raised during a fight, and mitigation.
extern double classAttackBonus;
extern double buffAttackBonus;
extern double garbAttackBonus;
extern double talentAttackBonus;
extern double talentBoostApplied;
extern double garbEffectApplied;
extern double damageMitigation;
// This declaration carries no value; the starting 0.7 comes from the definition in
// battle_state.cpp.
extern double mitigationCap;
extern double armourRepositionMp;
extern double shieldRepositionMp;

// Items and loot screens.
extern double newItemBonus;
extern double itemQualityRoll;
extern double newWeaponDamage;
extern double craftedItem;
extern double oldItemSalvaged;
extern double chestLoot;
extern double keystoneSlot;
extern double equipArmourPool;
extern std::int32_t charmArtVariant;
extern std::int32_t shieldArtVariant;
extern double charmArtKept;
extern double shieldArtKept;
extern double armourArtShown;
extern double charmArtShown;
extern double weaponArtShown;
extern double weaponArtLocked;
extern double weaponArtVariant;
extern double blacksmithWeaponBonus;
extern double blacksmithShopOffer;
extern double shopWeaponPrice;
extern double townsfolkGift;
extern double brotherhoodPamphlet;
extern double resistancePamphlet;

// Crafting.
extern double craftingArmour;
extern double craftingCharm;
extern double hammeringProgress;
extern double hammeringQuality;
// The item rolls call the quality of the craft just finished by this name.
inline double& craftingSoulShards = hammeringQuality;
extern double hammeringDurability;
extern double hammeringHeat;
extern double hammeringFinished;
extern double shellAttached;
extern double newCraftPending;  // 1: the next hammering start sets up a fresh craft

// Location flags: where the player returns to after a loot or offer screen.
extern double inMining;
extern double inLibrary;
extern double inTemple;
extern double inCampground;
extern double inMarket;
extern double inTavern;
extern double inKeystonePortals;
extern double inBlacksmith;
extern double inStash;
extern double inColosseum;
extern double inCraftingMenu;
extern double stashGiftOpened;
extern double craftingKitPage;

// Other.
extern bool forceStoryText;
extern double priceBoostApplied;
extern double characterPagesFlag;
