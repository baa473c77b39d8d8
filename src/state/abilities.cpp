/*
 * Defines the character's unlock, talent, heal-perk, Guardian and garb globals declared in
 * state/abilities.h, each with its starting value, and every file that includes that header reads
 * and writes these same objects. Numbers start at 0 except repositionMpBase (20), freezeTurns (2),
 * the four garb levels (1) and the four wardrobe states (-1). Both strings start as a single
 * space, not empty.
 */
#include "state/abilities.h"

// Ability unlocks.
double sacrificeUnlocked = 0;
double manaEmbraceUnlocked = 0;
double adrenalSmashUnlocked = 0;
double freezingSwapUnlocked = 0;
double riposteUnlocked = 0;
double barrierUnlocked = 0;
double chronoCaptureUnlocked = 0;
double mantraUnlocked = 0;
std::string mantraType = " ";
double ultUnlocked = 0;
std::int32_t mightOfChampions = 0;

// Talents.
double talentBloodSpringUnlocked = 0;
double talentBruteForceUnlocked = 0;
double talentArcaneMightUnlocked = 0;
double talentSwiftHandsUnlocked = 0;
double talentSteadyWillUnlocked = 0;
double talentSlot1 = 0;
double talentSlot2 = 0;

// Heal perk, augment and meters.
std::string healPerk = " ";
double healPerkUnlocked = 0;
double equippedAugment = 0;
double rageMeter = 0;
double repositionMpBase = 20;
double freezeTurns = 2;

// Guardian.
double guardianChoice = 0;
double guardianOwned = 0;
double guardianEnergy = 0;
double guardianHintOff = 0;

// Garbs and wardrobe.
double bearGarbLevel = 1;
double turtleGarbLevel = 1;
double pantherGarbLevel = 1;
double lizardGarbLevel = 1;
double wardrobe1State = -1;
double wardrobe2State = -1;
double wardrobe3State = -1;
double wardrobe4State = -1;
