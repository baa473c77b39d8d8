#pragma once

#include <cstdint>
#include <string>

// Unlocks, talents, perks, the Guardian and the garbs of the character in play (character file).

// Ability unlocks.
extern double sacrificeUnlocked;
extern double manaEmbraceUnlocked;
extern double adrenalSmashUnlocked;
extern double freezingSwapUnlocked;
extern double riposteUnlocked;
extern double barrierUnlocked;
extern double chronoCaptureUnlocked;
extern double mantraUnlocked;
extern std::string mantraType;
extern double ultUnlocked;
extern std::int32_t mightOfChampions;  // 2 once granted at level 300

// Talents.
extern double talentBloodSpringUnlocked;  // 2 = unlocked for the library (likewise below)
extern double talentBruteForceUnlocked;
extern double talentArcaneMightUnlocked;
extern double talentSwiftHandsUnlocked;
extern double talentSteadyWillUnlocked;
extern double talentSlot1;
extern double talentSlot2;

// Heal perk, augment and meters.
extern std::string healPerk;
extern double healPerkUnlocked;
extern double equippedAugment;  // 1 to 7, 0 for none
extern double rageMeter;
extern double repositionMpBase;
extern double freezeTurns;

// Guardian.
extern double guardianChoice;
extern double guardianOwned;
extern double guardianEnergy;
extern double guardianHintOff;

// Garbs and wardrobe.
extern double bearGarbLevel;
extern double turtleGarbLevel;
extern double pantherGarbLevel;
extern double lizardGarbLevel;
extern double wardrobe1State;  // -1 = not yet unlocked (likewise for 2 to 4)
extern double wardrobe2State;
extern double wardrobe3State;
extern double wardrobe4State;
