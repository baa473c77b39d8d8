/*
 * Puts the game's global state back to known values for three occasions: the end of a fight or
 * screen, a freshly begun character, and the story from its start. Each occasion is a table of
 * ResetRow entries that pair a global's address with the value it takes, and applyAll walks each
 * table in order. The reset functions then do what a table cannot: values that depend on other
 * globals, random rolls and recomputed totals. resetNewCharacter ends by calling
 * resetStoryProgress, so a new character gets both tables, with the story table applied last.
 */
#include "state/resets.h"

#include <cstdint>
#include <span>
#include <string>

#include "combat/auto_combat.h"
#include "combat/combat_state.h"
#include "combat/player_battle_state.h"
#include "items/item_price.h"
#include "progression/status_upkeep.h"
#include "runtime/delays.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/equipment.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/reserved.h"
#include "state/rules.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "state/world_clock.h"

namespace {
// One value a reset stores: the global and what it becomes.
struct ResetRow {
  // Each constructor fills exactly one pointer and its target value, while the other three pairs
  // keep their null defaults, so apply changes one global. The pointer's type picks the overload
  // and the literal converts to the pointed-to type: a 0 written against a double global is stored
  // as 0.0.
  constexpr ResetRow(double* value, double to) : number(value), numberTo(to) {}
  // Chosen only for std::int32_t globals. An int literal next to a double pointer still goes to
  // the double overload, because the pointer decides.
  constexpr ResetRow(std::int32_t* value, std::int32_t to) : integer(value), integerTo(to) {}
  constexpr ResetRow(bool* value, bool to) : flag(value), flagTo(to) {}
  // The target is kept as a pointer to a string literal, which lives for the whole run. It is
  // copied into the std::string each time apply runs, not when the table is built.
  constexpr ResetRow(std::string* value, const char* to) : text(value), textTo(to) {}

  // Writes through whichever pointer is set. Any constructed row has just one set, so the order of
  // the four checks makes no difference.
  void apply() const {
    if (number != nullptr) *number = numberTo;
    if (integer != nullptr) *integer = integerTo;
    if (flag != nullptr) *flag = flagTo;
    if (text != nullptr) *text = textTo;
  }

  // A null pointer means the row does not target that kind of global, and the paired target value
  // is then never read.
  double* number = nullptr;
  double numberTo = 0;
  std::int32_t* integer = nullptr;
  std::int32_t integerTo = 0;
  bool* flag = nullptr;
  bool flagTo = false;
  std::string* text = nullptr;
  // Defaults to an empty literal rather than null, so an unused text pair never holds a null
  // pointer.
  const char* textTo = "";
};

// Applies the rows in table order, and an empty span changes nothing. When one global appears in
// two tables, the table applied later wins, and resetNewCharacter relies on that for the guardian
// values.
void applyAll(std::span<const ResetRow> rows) {
  for (const ResetRow& row : rows) row.apply();
}

// Everything of one fight or one screen; the steps after the table set the rest.
// clang-format off
const ResetRow kBattleState[] = {
    // Current enemy.
    {&enemyTitle, ""}, {&enemyAffix1, ""}, {&enemyAffix2, ""}, {&enemyAffix3, ""},
    {&tramplingTag, ""}, {&doomingTag, ""}, {&thorningTag, ""}, {&threshingTag, ""}, {&zoneId, 0},
    {&fightId, 0}, {&enemyXpReward, 0}, {&enemyGoldReward, 0}, {&xpRewardBonus, 0},
    {&enemyHpHidden, 0}, {&enemyDefeated, 0}, {&defeatAnnounced, 0}, {&deathAdverbRerolled, false},
    {&enemyMoveRoll, 0}, {&enemyMoveFraction, 0}, {&enemySpecialCountdown, 0},
    {&enemyHitDamage, 0}, {&lastEnemyDamage, 0},
    // Kind of fight.
    {&keystoneGuardianFight, 0}, {&alphaMinionFight, 0}, {&gladiatorFight, 0},
    {&gladiatorEvent, 0}, {&rankedMatch, 0}, {&difficultyScalingOff, 0}, {&extraScalingOff, 0},
    {&closeRangeStart, 0},
    // Enemy titles and affixes.
    {&chargelotEnemy, 0}, {&manathreshEnemy, 0}, {&thornguardEnemy, 0}, {&doomcasterEnemy, 0},
    {&manathreshCounter, 0}, {&thornguardCounter, 0}, {&doomcasterCounter, 0}, {&championLevel, 0},
    {&sapperLevel, 0}, {&moltenLevel, 0}, {&vampiricLevel, 0}, {&desecratorLevel, 0},
    {&insidiousLevel, 0}, {&insidiousCurse, 0}, {&fastAffixBonus, 0}, {&enrageRollBonus, 0},
    {&enemyEnraging, 0}, {&affixTurnPeriod, 0}, {&affixTickDamage, 0}, {&autoCombatAffixFlag, 0},
    // Enemy statuses.
    {&enemyBurn, 0}, {&enemyEnraged, 0}, {&enemyBleed, 0}, {&enemyConfuse, 0}, {&enemyFreeze, 0},
    {&enemyShock, 0}, {&enemyStun, 0}, {&enemyMark, 0},
    // Boss meters and scripted events.
    {&divinationMeterOn, 0}, {&lacerationMeterOn, 0}, {&decimationMeterOn, 0},
    {&translocationMeterOn, 0}, {&divinationCounter, 0}, {&lacerationCounter, 0},
    {&decimationCounter, 0}, {&translocationCounter, 0}, {&translocationDistance, 0},
    {&bossMeterActive, false}, {&bossPhase66Done, 0}, {&bossPhase33Done, 0}, {&bossPhaseDamage, 0},
    {&tutorialCoachState, 0}, {&heavyArmourGuard, 0},
    // Player statuses.
    {&playerPoison, 0}, {&playerCursed, 0}, {&playerWounded, 0}, {&playerSnared, 0},
    {&playerSlowed, 0}, {&playerExpose, 0}, {&playerBleed, 0}, {&playerBlinded, 0},
    {&woundDamage, 0}, {&bleedDamageBonus, 0}, {&enemyBleedOnHit, 0}, {&lowHpPassiveState, 0},
    // Turn and command.
    {&turnNumber, 0}, {&wrongKeyCount, 0}, {&previousBattleInput, ""}, {&hubInput, " "},
    {&inBattle, 0}, {&attackedThisTurn, 0}, {&criticalHit, 0}, {&damageRoll, 0}, {&turnEffect1, 0},
    {&turnEffect2, 0}, {&turnEffect3, 0}, {&turnEffect4, 0}, {&postVictoryPanel, 0},
    {&respawnConfirm, 0},
    // Skill sets, chains and positioning.
    {&attackSkillset, 1}, {&specialSkillset, 1}, {&chainStarterUsed1, 0}, {&chainLinkerUsed1, 0},
    {&chainFinisherUsed1, 0}, {&chainStarterUsed2, 0}, {&chainLinkerUsed2, 0},
    {&chainFinisherUsed2, 0}, {&chainCompleted, 0}, {&comboCount, 0}, {&comboMultiplier, 0},
    {&attackCounter, 0}, {&finisherMissFlag, 0}, {&finisherBonus, 1}, {&attackRandomPart, 1},
    {&attack2RandomPart, 1}, {&distance, 5}, {&repositionsInARow, 0}, {&repositionGuard, 0},
    {&repositionBonus, 0}, {&chargeReady, 0}, {&focusReady, 0}, {&grappleReady, 0},
    {&hitConfirmCharges, 0}, {&nickState, 0}, {&freezeRitualDone, 0}, {&classSpecialAvailable, 1},
    {&runBlocked, 0},
    // Buffs, defence and sustain.
    {&barrierStacks, 0}, {&barrierTurnsLeft, 0}, {&mantraTurns, 0}, {&mpBuff, 0}, {&attackBuff, 0},
    {&dodgeNextAttack, 0}, {&avoidNextAttack, 0}, {&pendingAvoid, 0}, {&guardianActive, 0},
    {&healCount, 1}, {&healPerkReady, 1}, {&healSoundStage, 1}, {&lastHealAmount, 0},
    {&charmEffectTurns, 0}, {&energizedStacks, 0}, {&panelRegenFactor, 1}, {&humanHealFactor, 1},
    {&hunterThreshold, 7}, {&duelistStacks, 0}, {&rangerStartBonus, 0}, {&disciplineHitBonus, 0},
    {&mpBeforeTurn, 0}, {&snapshotTaken, 0}, {&snapshotHp, 0}, {&snapshotMp, 0},
    {&guardianDuration, 7},
    // Attack terms.
    {&classAttackBonus, 0}, {&buffAttackBonus, 0}, {&garbAttackBonus, 0}, {&talentAttackBonus, 0},
    {&talentBoostApplied, 0}, {&garbEffectApplied, 0},
    // Items and loot screens.
    {&newItemBonus, 0}, {&itemQualityRoll, 0}, {&newWeaponDamage, 0}, {&craftedItem, 0},
    {&oldItemSalvaged, 0}, {&chestLoot, 0}, {&keystoneSlot, 0}, {&charmArtVariant, 0},
    {&shieldArtVariant, 0}, {&charmArtKept, 0}, {&shieldArtKept, 0}, {&armourArtShown, 0},
    {&charmArtShown, 0}, {&weaponArtShown, 0}, {&weaponArtLocked, 0}, {&weaponArtVariant, 0},
    {&blacksmithWeaponBonus, 0}, {&blacksmithShopOffer, 0}, {&shopWeaponPrice, 0},
    {&townsfolkGift, 0}, {&brotherhoodPamphlet, 0}, {&resistancePamphlet, 0},
    // Crafting.
    {&craftingArmour, 0}, {&craftingCharm, 0}, {&hammeringProgress, 0}, {&hammeringQuality, 0},
    {&hammeringDurability, 0}, {&hammeringHeat, 0}, {&hammeringFinished, 0}, {&shellAttached, 0},
    {&newCraftPending, 1},
    // Location flags: none is left set for the return to where the player was.
    {&inMining, 0}, {&inLibrary, 0}, {&inTemple, 0}, {&inCampground, 0}, {&inMarket, 0},
    {&inTavern, 0}, {&inKeystonePortals, 0}, {&inBlacksmith, 0}, {&inStash, 0}, {&inColosseum, 0},
    {&inCraftingMenu, 0}, {&stashGiftOpened, 0}, {&craftingKitPage, 0},
    // The enemy's turn and the exchange rules.
    {&chargeArmed, 0}, {&chargeStage, 0}, {&pummelArmed, 0}, {&pummelStage, 0},
    {&ambushCount, 0}, {&windupCooldown, 0}, {&enemySelfHit, 0}, {&enemyFrenzy, 0},
    {&assassinAvoidStreak, 0}, {&assassinEchoReady, 0}, {&barrierReduction, 0},
    {&divinationTrigger, 0}, {&lacerationTrigger, 0}, {&translocationTrigger, 0},
    {&decimationTrigger, 0}, {&lunaticBoostApplied, false}, {&blockNextAttack, 0},
    {&rangerCritStreak, 0},
    // The upkeep's own values.
    {&enemyImmune, 0}, {&previousEnemyHitDamage, 0}, {&blueSlimeFight, 0},
    // Automatic Combat.
    {&autoChainInProgress, 0},
    // Other.
    {&forceStoryText, false}, {&slotBeingDeleted, 0}, {&priceBoostApplied, 0},
    {&characterPagesFlag, 0}, {&charSpare47, 0}, {&charSpare210, 0}, {&devStockValue, 0},
};
// clang-format on

// A freshly begun character; playerLevel, the book titles and the imbue cost come after.
// clang-format off
const ResetRow kNewCharacter[] = {
    // Level and experience.
    {&playerExp, 0}, {&expForNextLevel, 60}, {&levelExpSpan, 60}, {&levelExpProgress, 0},
    {&prevLevelExp, 0},
    // HP, MP and attack.
    {&playerHp, 0}, {&playerMaxHp, 0}, {&playerMp, 0}, {&playerMaxMp, 0}, {&playerAttack, 0},
    {&bonusAttack, 0}, {&baseAttackTerm, 0}, {&healthPerVitality, 0}, {&attackPerStrength, 0},
    {&bonusMaxHp, 0}, {&maxHpPenalty, 0}, {&maxHpBonus, 0},
    // Attributes and points.
    {&vitality, 0}, {&strength, 0}, {&dexterity, 0}, {&intelligence, 0}, {&wisdom, 0},
    {&creationAttributeBonus, 0}, {&statPoints, 0}, {&passiveSkillPoints, 0},
    {&pointsLevelMark, 0}, {&passiveMaxHpPoints, 0}, {&passiveAttackPoints, 0},
    {&passiveMaxMpPoints, 0}, {&passiveArmorPoints, 0}, {&passiveMaxHpRanks, 0},
    {&passiveAttackRanks, 0}, {&passiveMaxMpRanks, 0}, {&passiveArmorRanks, 0},
    {&passiveArmorBonus, 0}, {&bladeMastery, 0}, {&bluntMastery, 0}, {&magicMastery, 0},
    {&heavyMastery, 0}, {&rangeMastery, 0}, {&masteryPoints, 0},
    // Class words.
    {&disciplineName, "Unnamed"}, {&passiveClassName, "null"}, {&mantraType, " "},
    // Weapon slot.
    {&weaponName, "Fists"}, {&weaponType, "N/A"}, {&weaponPrefix, "Normal"}, {&weaponColor, " "},
    {&weaponDamage, 0}, {&weaponValue, 0}, {&weaponStrength, 0}, {&weaponVitality, 0},
    {&weaponDexterity, 0}, {&weaponIntelligence, 0}, {&weaponWisdom, 0}, {&weaponBonus1, 0},
    {&weaponBonus2, 0}, {&weaponBonus1Kind, "___"}, {&weaponBonus2Kind, "___"},
    {&weaponFactionTag, "[   ]"}, {&newWeaponFactionTag, "[   ]"},
    // Armour slot.
    {&armorName, "Slot"}, {&armorPrefix, "Empty"}, {&armorWeight, "N/A"}, {&armorColor, "white"},
    {&armorDefense, 0}, {&armorStrength, 0}, {&armorVitality, 0}, {&armorDexterity, 0},
    {&armorIntelligence, 0}, {&armorWisdom, 0}, {&armorBonus1, 0}, {&armorBonus2, 0},
    {&armorBonus1Kind, "___"}, {&armorBonus2Kind, "___"}, {&equipArmourPool, 0},
    // Shield slot.
    {&shieldName, "Slot"}, {&shieldPrefix, "Empty"}, {&shieldWeightLabel, "N/A"},
    {&shieldColor, "white"}, {&shieldBlock, 0}, {&shieldStrength, 0}, {&shieldVitality, 0},
    {&shieldDexterity, 0}, {&shieldIntelligence, 0}, {&shieldWisdom, 0}, {&shieldBonus1, 0},
    {&shieldBonus2, 0}, {&shieldBonus1Kind, "___"}, {&shieldBonus2Kind, "___"},
    // Charm slot.
    {&charmName, "Slot"}, {&charmPrefix, "Empty"}, {&charmType, "N/A"}, {&charmRarity, "white"},
    {&charmDefense, 0}, {&charmStrength, 0}, {&charmVitality, 0}, {&charmDexterity, 0},
    {&charmIntelligence, 0}, {&charmWisdom, 0}, {&charmBonus1, 0}, {&charmBonus2, 0},
    {&charmBonus1Kind, "___"}, {&charmBonus2Kind, "___"}, {&itemStatMultiplier, 1},
    // Money and materials.
    {&gold, 0}, {&silverKeys, 0}, {&diamonds, 0}, {&mithril, 0}, {&palladium, 0}, {&soulShards, 0},
    {&scrapMetal, 0}, {&rawHide, 0}, {&woodSplints, 0}, {&ironOre, 0}, {&xOrbs, 0},
    {&artifacts, 0}, {&adornmentShards, 0}, {&keystoneChestKeys, 0}, {&pamphlets, 0},
    {&syringes, 0}, {&roses, 0}, {&marketingVouchers, 0}, {&commodityCoupons, 0},
    {&healCharges, 3},
    // Abilities and unlocks.
    {&sacrificeUnlocked, 0}, {&manaEmbraceUnlocked, 0}, {&adrenalSmashUnlocked, 0},
    {&freezingSwapUnlocked, 0}, {&riposteUnlocked, 0}, {&barrierUnlocked, 0},
    {&chronoCaptureUnlocked, 0}, {&mantraUnlocked, 0}, {&attackSkillset, 1}, {&specialSkillset, 1},
    {&talentBloodSpringUnlocked, 0}, {&talentBruteForceUnlocked, 0},
    {&talentArcaneMightUnlocked, 0}, {&talentSwiftHandsUnlocked, 0},
    {&talentSteadyWillUnlocked, 0}, {&talentSlot1, 0}, {&talentSlot2, 0}, {&healPerkUnlocked, 0},
    {&augmentOldPotatoUnlocked, 1}, {&equippedAugment, 0}, {&automaticCombatOn, 0},
    {&ultUnlocked, 0}, {&rageMeter, 0}, {&ultMeter, 0}, {&repositionMpBase, 0}, {&freezeTurns, 2},
    // Guardian: the story reset at the end gives it back.
    {&guardianChoice, 0}, {&guardianActive, 0}, {&guardianOwned, 0}, {&guardianEnergy, 0},
    {&guardianHintOff, 0},
    // World and difficulty.
    {&difficultyTier, 0}, {&infernoPlusOn, 0}, {&monsterPowerLevel, 0}, {&survivalModeActive, 0},
    {&zoneLevel, 0}, {&zoneTier, 1}, {&highestZoneTier, 1}, {&townUnlocked, 0},
    {&bonusGoldPerKill, 0},
    // Clock and exploration.
    {&hourOfDay, 1}, {&isDaytime, 1}, {&nightfallShown, 0}, {&miningEnergy, 10},
    {&templeEmbersUsed, 0}, {&backgroundNumber, 0}, {&eventMarkerShown, 0},
    {&singleDoorChestShown, 0}, {&threeDoorChestShown, 0}, {&zoneWalkFlag1, 0},
    {&zoneWalkFlag2, 0}, {&zoneWalkFlag3, 0}, {&zoneWalkFlag4, 0}, {&zoneWalkFlag5, 0},
    {&zoneWalkFlag6, 0}, {&subAreaWalk, 0}, {&potatoFollower, 0}, {&eventMessage, " "},
    // Library and campground.
    {&bookSlot1Stocked, 1}, {&bookSlot2Stocked, 1}, {&bookSlot3Stocked, 1}, {&campStock1, 1},
    {&campStock2, 1}, {&campStock3, 1}, {&libraryDoorOpen, 0}, {&houseLevel, 1},
    {&craftingTableBuilt, 0},
    // Tavern.
    {&tavernLevel, 1}, {&alehouseLevel, 5}, {&tavernUpgradePrice, 250}, {&patronsWaiting, 0},
    {&beerPrice, 0}, {&beerStock, 0}, {&beerRestockPrice, 0}, {&tavernJobActive, 0},
    {&tavernJobKills, 0}, {&tavernJobTarget, 0}, {&tavernJobsDone, 0}, {&drunkenness, 0},
    {&drunkTolerance, 3},
    // Market and blacksmith; only the first shop slot is emptied.
    {&marketSilverKeyStock, 3}, {&marketDiamondStock, 2}, {&marketMithrilStock, 1},
    {&marketPalladiumStock, 0}, {&silverKeyBasePrice, 700}, {&diamondBasePrice, 2000},
    {&mithrilBasePrice, 3000}, {&palladiumBasePrice, 4000}, {&priceDrift, 0},
    {&blacksmithBasePrice, 750}, {&blacksmithStock1, 0}, {&blacksmithQuestActive, 0},
    {&blacksmithQuestCounter, 0}, {&blacksmithQuestAmount, 0},
    // Crafting and wardrobe.
    {&craftingSkill, 0}, {&hammerLevel, 1}, {&handcraftCount, 0}, {&wardrobe1State, -1},
    {&wardrobe2State, -1}, {&wardrobe3State, -1}, {&wardrobe4State, -1}, {&bearGarbLevel, 1},
    {&turtleGarbLevel, 1}, {&pantherGarbLevel, 1}, {&lizardGarbLevel, 1}, {&townMusicTheme, 1},
    // Keystone portals.
    {&portal1Name, " "}, {&portal2Name, " "}, {&portal3Name, " "}, {&portal4Name, " "},
    {&portal1Active, 0}, {&portal2Active, 0}, {&portal3Active, 0}, {&portal4Active, 0},
    {&portal1EnemiesLeft, 0}, {&portal2EnemiesLeft, 0}, {&portal3EnemiesLeft, 0},
    {&portal4EnemiesLeft, 0}, {&portal1KeystoneHeld, 0}, {&portal2KeystoneHeld, 0},
    {&portal3KeystoneHeld, 0}, {&portal4KeystoneHeld, 0}, {&keystoneGuardiansDefeated, 0},
    {&keystonePortalsVisited, 0},
    // Quests, factions and followers.
    {&factionStanding, 0}, {&factionMilestone1, 0}, {&factionMilestone2, 0},
    {&factionMilestone3, 0}, {&factionMilestone4, 0}, {&factionMilestone5, 0},
    {&factionMilestone6, 0}, {&mercenarySlot1Used, 0}, {&mercenarySlot2Used, 0},
    {&mercenarySlot3Used, 0}, {&mercenarySlot4Used, 0}, {&mercenaryRosterState, 0},
    {&lycanQuestState, 0}, {&wulfEssences, 0}, {&wulfRewardGranted, 0}, {&strangerQuestState, 0},
    {&lyssaQuestState, 0}, {&roseQuestState, 0}, {&baboshkaQuestTaken, 0}, {&baboshkaFound, 0},
    {&garbunzoQuestTaken, 0}, {&garbunzoFound, 0}, {&cherubiiQuestTaken, 0}, {&cherubiiFound, 0},
    {&guardianGateUnlocked, 0},
    // Ranked and colosseum.
    {&rankedGamesPlayed, 0}, {&rankedWins, 1}, {&rankedRating, 1200}, {&arenaRank, 1},
    {&retrainCount, 1}, {&leagueReward1Claimed, 0}, {&leagueReward2Claimed, 0},
    {&leagueReward3Claimed, 0}, {&leagueReward4Claimed, 0}, {&leagueReward5Claimed, 0},
    {&leagueReward6Claimed, 0}, {&leagueReward7Claimed, 0}, {&leagueReward8Claimed, 0},
    {&leagueReward9Claimed, 0},
    // Counters.
    {&victoryTally, 0}, {&characterVictories, 5}, {&victoriesSinceRefresh, 0}, {&fatigue, 0},
    // Appearance.
    {&playerFacePart1, 0}, {&playerFacePart2, 0}, {&playerFacePart3, 0}, {&playerFaceGender, " "},
    // Screens and inputs.
    {&disciplineInput, " "}, {&unlockInput, " "}, {&characterScreenFlagA, 0},
    {&characterScreenFlagB, 0}, {&hubBarToggle, 0}, {&soulShardHintPending, 0},
    {&slotJustLoaded, 0}, {&slotBeingDeleted, 0}, {&hunterThreshold, 0},
    // Reserved values (those of lines 1, 58, 75, 91, 143, 147, 148, 309, 368, 376 and 431
    // are carried over on purpose).
    {&charSpare21, 0}, {&charSpare30, 0}, {&charSpare31, 0}, {&charSpare47, 0}, {&charSpare5, 0},
    {&charSpare59, 0}, {&charSpare65, 0}, {&charSpare88, 0}, {&charSpare89, 0}, {&charSpare90, 0},
    {&charSpare149, 0}, {&charSpare150, 0}, {&charSpare156, 0}, {&charSpare157, 0},
    {&charSpare162, 0}, {&charSpare165, 0}, {&charSpare170, 0}, {&charSpare268, 0},
    {&charSpare269, 0}, {&charSpare270, 0}, {&charSpare271, 0}, {&charSpare272, 0},
    {&charSpare273, 0}, {&charSpare274, 0}, {&charSpare275, 0}, {&charSpare276, 0},
    {&charSpare277, 0}, {&charSpare278, 0}, {&charSpare279, 0}, {&charSpare280, 0},
    {&charSpare281, 0}, {&charSpare282, 0}, {&charSpare283, 0}, {&charSpare284, 0},
    {&charSpare285, 0}, {&charSpare297, 0}, {&charSpare27, 1000}, {&charSpare28, 1000},
    {&charSpare121, 1}, {&charSpare64, " "},
};
// clang-format on

// The story from its start; the keystone counter, the difficulty and the account stay.
// clang-format off
const ResetRow kStoryProgress[] = {
    {&act1Complete, 0}, {&act2Complete, 0}, {&act3Complete, 0}, {&act4Complete, 0},
    // Act 1.
    {&blueSlimeDefeated, 0}, {&terminalDefeated, 0}, {&doctorDefeated, 0}, {&reaperDefeated, 0},
    {&mysticGuardianFought, 0}, {&fallenFought, 0}, {&fallenDefeated, 0}, {&zone1Victories, 0},
    {&zone2Victories, 0}, {&zone3Victories, 0}, {&zone4Victories, 0}, {&townUnlocked, 0},
    // Act 2.
    {&adamDefeated, 0}, {&seekerDefeated, 0}, {&crusherDefeated, 0}, {&machinistDefeated, 0},
    {&cynDefeated, 0}, {&keeperDefeated, 0}, {&zone7Victories, 0}, {&zone8Victories, 0},
    {&zone9Victories, 0}, {&zone10Victories, 0}, {&zone11Victories, 0}, {&zone12Victories, 0},
    // Act 3.
    {&adam2Defeated, 0}, {&penitentDefeated, 0}, {&tribunalDefeated, 0}, {&megalithDefeated, 0},
    {&revenantDefeated, 0}, {&matronDefeated, 0}, {&zone13Victories, 0}, {&zone14Victories, 0},
    {&zone15Victories, 0}, {&zone16Victories, 0}, {&zone17Victories, 0}, {&zone18Victories, 0},
    // Act 4.
    {&darkPathCleared, 0}, {&earthPathCleared, 0}, {&waterPathCleared, 0}, {&windPathCleared, 0},
    {&firePathCleared, 0}, {&lightPathCleared, 0}, {&finalBossDefeated, 0}, {&zone19Victories, 0},
    {&zone20Victories, 0}, {&zone21Victories, 0}, {&zone22Victories, 0}, {&zone23Victories, 0},
    {&zone24Victories, 0}, {&darkZoneEncounters, 0},
    // Other.
    {&chaosOrbs, 0}, {&lyssaQuestState, 0}, {&charSpare107, 0}, {&charSpare268, 0},
    {&guardianEnergy, 10}, {&guardianHintOff, 1}, {&guardianOwned, 1},
};
// clang-format on
}  // namespace

// Clears every value a fight or screen leaves behind, then rebuilds the few values that depend on
// other state. The order of the steps matters, as the notes below show.
void resetBattleState() {
  // Some rows are deliberately non-zero: distance starts at 5, hunterThreshold and
  // guardianDuration at 7, healCount and both skill sets at 1, and hubInput at a single space.
  applyAll(kBattleState);
  // Derived from the difficulty on every reset instead of being kept: 1 only when difficultyTier
  // is 2, and 0 for any other tier.
  premiumDrop = difficultyTier == 2 ? 1 : 0;
  monsterKind = " ";
  // maxHpBonus must be zero before recomputeMaxHp runs, so the recomputed maximum leaves it out.
  maxHpBonus = 0;
  recomputeMaxHp();
  // The player leaves every battle reset with full MP, whatever the fight spent.
  playerMp = playerMaxMp;
  // The enemy's MP pool and current MP both start at 30. The table does not hold either of them.
  enemyMaxMp = 30;
  enemyMp = 30;
  // Must come after applyAll, which zeroes classAttackBonus, buffAttackBonus, garbAttackBonus and
  // talentAttackBonus; summed earlier, the total would still count them.
  sumAttackTotal();  // now without the battle's attack terms
}

// Gives a freshly begun character its starting values, story included. Only the new-character and
// story tables are applied, so fight values stay as they are. The exception is the rows both
// tables share, where this table's value wins: hunterThreshold becomes 0 here, while a battle
// reset makes it 7. Reserved lines that the table does not list keep the previous character's
// values.
void resetNewCharacter() {
  applyAll(kNewCharacter);
  // Three separate makeBookTitle calls fill the library's three slots, which the table has just
  // marked as stocked.
  bookTitle1 = makeBookTitle();
  bookTitle2 = makeBookTitle();
  bookTitle3 = makeBookTitle();
  // Rolled while playerLevel still holds the previous character's level; the second stands.
  rollItemPrice();
  // Each call makes a new d1000 roll and rewrites imbueCost, so the first call only uses up random
  // draws. With a previous character at level 12 and a last roll of 300, imbueCost is 300 + 1000 +
  // 1200 = 2500. It is not recomputed once playerLevel becomes 1.
  rollItemPrice();
  // The table leaves playerLevel alone, so this line alone sets the new character's level.
  playerLevel = 1;
  // Runs last so that its rows override the new-character table. guardianEnergy ends at 10 instead
  // of 0, and guardianOwned and guardianHintOff end at 1. townUnlocked, lyssaQuestState and
  // charSpare268 are 0 in both tables.
  resetStoryProgress();
}

// Sets the story back to its start without touching level, gear or money. The act flags, boss
// kills and the listed zone victory counts (zones 1 to 4 and 7 to 24) go to 0. The guardian comes
// back owned, with 10 energy and its hint off, even right after the new-character table cleared
// it.
void resetStoryProgress() {
  applyAll(kStoryProgress);
}
