/*
 * Defines storage and starting values for the per-fight, per-visit and per-screen globals declared
 * in state/battle_state.h, under the same headings. They are plain globals, so every file that
 * includes the header shares these exact objects. A value set on one screen therefore stays
 * visible to the next until some code assigns it again. Numbers mostly start at 0 and flags at
 * false. The comments below mark the exceptions, which code reading these before any assignment
 * will see.
 */
#include "state/battle_state.h"

// Current enemy.
double enemyMaxHp = 500;
double enemyAttack = 20;
// Starts at 1, as do panelRegenFactor and humanHealFactor. Used as a multiplier, 1 leaves a
// product unchanged, whereas 0 would make it 0.
double enemyStatFactor = 1;
// These tags start as a single space, not empty, while the three affix strings just above start
// empty. A test for an empty string therefore tells them apart.
std::string monsterKind = " ";
std::string enemyTitle = " ";
std::string enemyAffix1;
std::string enemyAffix2;
std::string enemyAffix3;
std::string tramplingTag = " ";
std::string doomingTag = " ";
std::string thorningTag = " ";
std::string threshingTag = " ";
double zoneId = 0;
double fightId = 0;
double enemyXpReward = 0;
double enemyGoldReward = 0;
double xpRewardBonus = 0;
double enemyHpHidden = 0;
// These two are 32-bit integers, so a double assigned to them is truncated toward zero: 1.9 is
// stored as 1.
std::int32_t enemyDefeated = 0;
std::int32_t defeatAnnounced = 0;
bool deathAdverbRerolled = false;
double enemyMoveRoll = 0;
double enemyMoveFraction = 0;
double enemySpecialCountdown = 0;
double enemyHitDamage = 0;
double lastEnemyDamage = 0;
double enemyMaxMp = 0;
double enemyMp = 0;

// Kind of fight.
std::int32_t keystoneGuardianFight = 0;
double alphaMinionFight = 0;
double gladiatorFight = 0;
double gladiatorEvent = 0;
double rankedMatch = 0;
// Starts at 1, while extraScalingOff below starts at 0.
double difficultyScalingOff = 1;
double extraScalingOff = 0;
double closeRangeStart = 0;
double premiumDrop = 0;

// Enemy titles and affixes.
double chargelotEnemy = 0;
double manathreshEnemy = 0;
double thornguardEnemy = 0;
double doomcasterEnemy = 0;
double manathreshCounter = 0;
double thornguardCounter = 0;
double doomcasterCounter = 0;
double championLevel = 0;
double sapperLevel = 0;
double moltenLevel = 0;
double vampiricLevel = 0;
double desecratorLevel = 0;
double insidiousLevel = 0;
double insidiousCurse = 0;
double fastAffixBonus = 0;
double enrageRollBonus = 0;
double enemyEnraging = 0;
std::int32_t affixTurnPeriod = 0;
double affixTickDamage = 0;
double autoCombatAffixFlag = 0;

// Enemy statuses.
double enemyBurn = 0;
double enemyEnraged = 0;
double enemyBleed = 0;
double enemyConfuse = 0;
double enemyFreeze = 0;
double enemyShock = 0;
double enemyStun = 0;
double enemyMark = 0;

// Boss meters and scripted events.
double divinationMeterOn = 0;
double lacerationMeterOn = 0;
double decimationMeterOn = 0;
double translocationMeterOn = 0;
double divinationCounter = 0;
double lacerationCounter = 0;
double decimationCounter = 0;
double translocationCounter = 0;
double translocationDistance = 0;
bool bossMeterActive = false;
double bossPhase66Done = 0;
double bossPhase33Done = 0;
double bossPhaseDamage = 0;
double tutorialCoachState = 0;
double heavyArmourGuard = 0;

// Player statuses.
double playerPoison = 0;
double playerCursed = 0;
double playerWounded = 0;
double playerSnared = 0;
double playerSlowed = 0;
double playerExpose = 0;
double playerBleed = 0;
double playerBlinded = 0;
double woundDamage = 0;
double bleedDamageBonus = 0;
double enemyBleedOnHit = 0;
double lowHpPassiveState = 0;

// Turn and command.
std::int32_t turnNumber = 0;
std::int32_t wrongKeyCount = 0;
std::string previousBattleInput = " ";
// Starts as the four-letter text null, not empty and not a space. Before the first assignment, a
// comparison against "" or " " does not match it.
std::string hubInput = "null";
double attackedThisTurn = 0;
double criticalHit = 0;
double damageRoll = 0;
double turnEffect1 = 0;
double turnEffect2 = 0;
double turnEffect3 = 0;
double turnEffect4 = 0;
double postVictoryPanel = 0;
double respawnConfirm = 0;

// Skill sets, chains and positioning.
double attackSkillset = 1;
double specialSkillset = 1;
double chainStarterUsed1 = 0;
double chainLinkerUsed1 = 0;
double chainFinisherUsed1 = 0;
double chainStarterUsed2 = 0;
double chainLinkerUsed2 = 0;
double chainFinisherUsed2 = 0;
double chainCompleted = 0;
double comboCount = 0;
double comboMultiplier = 0;
double attackCounter = 0;
double finisherMissFlag = 0;
// Starts at 1, unlike the other chain and combo values around it.
double finisherBonus = 1;
double attackRandomPart = 0;
double attack2RandomPart = 0;
double distance = 0;
double repositionsInARow = 0;
double repositionGuard = 0;
double repositionBonus = 0;
double chargeReady = 0;
double focusReady = 0;
double grappleReady = 0;
double hitConfirmCharges = 0;
double nickState = 0;
double freezeRitualDone = 0;
double classSpecialAvailable = 0;
double runBlocked = 0;

// Buffs, defence and sustain.
double barrierStacks = 0;
double barrierTurnsLeft = 0;
double mantraTurns = 0;
double mpBuff = 0;
double attackBuff = 0;
double dodgeNextAttack = 0;
double avoidNextAttack = 0;
double pendingAvoid = 0;
double guardianActive = 0;
// healCount, healPerkReady and healSoundStage all start at 1 rather than 0.
double healCount = 1;
double healPerkReady = 1;
std::int32_t healSoundStage = 1;
double lastHealAmount = 0;
double charmEffectTurns = 0;
double energizedStacks = 0;
double panelRegenFactor = 1;
double humanHealFactor = 1;
double hunterThreshold = 0;
double duelistStacks = 0;
double rangerStartBonus = 0;
double disciplineHitBonus = 0;
double mpBeforeTurn = 0;
double snapshotTaken = 0;
double snapshotHp = 0;
double snapshotMp = 0;
double maxHpBonus = 0;
double ultMeter = 0;

// Attack terms raised during a fight, and mitigation.
double classAttackBonus = 0;
double buffAttackBonus = 0;
double garbAttackBonus = 0;
double talentAttackBonus = 0;
double talentBoostApplied = 0;
double garbEffectApplied = 0;
double damageMitigation = 0;
// Starts at the fraction 0.7, while damageMitigation starts at 0.
double mitigationCap = 0.7;
double armourRepositionMp = 0;
double shieldRepositionMp = 0;

// Items and loot screens.
double newItemBonus = 0;
double itemQualityRoll = 0;
double newWeaponDamage = 0;
double craftedItem = 0;
double oldItemSalvaged = 0;
double chestLoot = 0;
double keystoneSlot = 0;
double equipArmourPool = 0;
std::int32_t charmArtVariant = 0;
std::int32_t shieldArtVariant = 0;
double charmArtKept = 0;
double shieldArtKept = 0;
double armourArtShown = 0;
double charmArtShown = 0;
double weaponArtShown = 0;
double weaponArtLocked = 0;
double weaponArtVariant = 0;
double blacksmithWeaponBonus = 0;
double blacksmithShopOffer = 0;
double shopWeaponPrice = 0;
double townsfolkGift = 0;
double brotherhoodPamphlet = 0;
double resistancePamphlet = 0;

// Crafting.
double craftingArmour = 0;
double craftingCharm = 0;
double hammeringProgress = 0;
double hammeringQuality = 0;
double hammeringDurability = 0;
double hammeringHeat = 0;
double hammeringFinished = 0;
double shellAttached = 0;
// Starts at 1, so the first hammering start after program launch sets up a fresh craft.
double newCraftPending = 1;

// Location flags: where the player returns to after a loot or offer screen.
double inMining = 0;
double inLibrary = 0;
double inTemple = 0;
double inCampground = 0;
double inMarket = 0;
double inTavern = 0;
double inKeystonePortals = 0;
double inBlacksmith = 0;
double inStash = 0;
double inColosseum = 0;
double inCraftingMenu = 0;
double stashGiftOpened = 0;
double craftingKitPage = 0;

// Other.
bool forceStoryText = false;
double priceBoostApplied = 0;
double characterPagesFlag = 0;
