/*
 * Checks three resets of globals, with no files involved. resetBattleState ends a fight and
 * recomputes stats from their lasting parts. resetNewCharacter gives a new character its starting
 * values and keeps its identity and most account values. resetStoryProgress clears story progress
 * but keeps the difficulty, the keystones and the stranger quest.
 */
#include "state/resets.h"

#include <gtest/gtest.h>

#include "runtime/delays.h"
#include "runtime/random.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/equipment.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/reserved.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "state/world_clock.h"

namespace {
TEST(BattleStateReset, PremiumDropsOnlyOnInferno) {
  // Tier 2 sets premiumDrop to 1, while tiers 0 and 3 clear it.
  for (double tier : {0.0, 2.0, 3.0}) {
    difficultyTier = tier;
    premiumDrop = 7;
    resetBattleState();
    EXPECT_EQ(premiumDrop, tier == 2 ? 1 : 0) << tier;
  }
}

TEST(BattleStateReset, EndsTheFightAndLeavesNoLocationSet) {
  vitality = 10;
  healthPerVitality = 20;
  bonusMaxHp = maxHpPenalty = 0;
  maxHpBonus = 300;
  playerMaxMp = 90;
  playerMp = 12;
  bonusAttack = 1;
  playerAttack = 80.6;
  baseAttackTerm = weaponDamage = 0;
  classAttackBonus = buffAttackBonus = garbAttackBonus = talentAttackBonus = 50;
  inBattle = 1;
  turnNumber = 12;
  enemyAffix1 = "<BLOODRUSH> ";
  monsterKind = "Undead";
  hubInput = "9";
  inTavern = inMarket = craftingKitPage = 1;
  healCount = 3;
  distance = 1;
  bossMeterActive = true;
  devStockValue = 5;

  // One call ends the fight, clears the tavern, market and crafting flags, and recomputes HP, MP
  // and attack.
  resetBattleState();

  EXPECT_EQ(playerMaxHp, 204);  // the heal's temporary bonus is gone
  EXPECT_EQ(playerMp, 90);
  EXPECT_EQ(attackTotal, 81);  // only the lasting terms
  EXPECT_EQ(inBattle, 0);
  EXPECT_EQ(turnNumber, 0);
  EXPECT_EQ(enemyAffix1, "");
  EXPECT_EQ(monsterKind, " ");
  EXPECT_EQ(hubInput, " ");
  EXPECT_EQ(inTavern, 0);
  EXPECT_EQ(inMarket, 0);
  EXPECT_EQ(craftingKitPage, 0);
  EXPECT_EQ(healCount, 1);
  // Distance goes back to 5, the heal count to 1 and enemy mana to 30, whatever came before.
  EXPECT_EQ(distance, 5);
  EXPECT_FALSE(bossMeterActive);
  EXPECT_EQ(devStockValue, 0);
  EXPECT_EQ(enemyMp, 30);
  EXPECT_EQ(enemyMaxMp, 30);
}

TEST(NewCharacterReset, StartsAFreshCharacterWithTheGuardian) {
  // A fixed seed makes the rolled book titles and imbue cost the same on every run.
  seedAllEngines(7);
  characterName = "Aria";
  className = "Ranger";
  gameModeCode = "2";
  gender = "Female";
  automaticCombatOn = 1;
  augmentOldPotatoUnlocked = 0;
  lifetimeExp = 999;
  keystoneGuardiansDefeated = 4;
  charSpare1 = 12;  // some reserved values carry over from file to file
  charSpare5 = 12;
  playerLevel = 7;
  gold = 5000;
  nightfallShown = 1;

  resetNewCharacter();

  EXPECT_EQ(guardianOwned, 1);
  EXPECT_EQ(guardianEnergy, 10);
  EXPECT_EQ(guardianHintOff, 1);
  EXPECT_EQ(healCharges, 3);
  EXPECT_EQ(rankedRating, 1200);
  EXPECT_EQ(characterVictories, 5);
  EXPECT_EQ(expForNextLevel, 60);
  EXPECT_EQ(playerLevel, 1);
  EXPECT_EQ(gold, 0);
  EXPECT_EQ(weaponName, "Fists");
  EXPECT_EQ(weaponType, "N/A");
  EXPECT_EQ(armorName, "Slot");
  EXPECT_EQ(charmRarity, "white");
  EXPECT_EQ(disciplineName, "Unnamed");
  EXPECT_EQ(nightfallShown, 0);
  EXPECT_EQ(miningEnergy, 10);
  // The imbue cost is rolled for the level of the character before.
  EXPECT_GE(imbueCost, 1 + 1000 + 700);
  EXPECT_LE(imbueCost, 1000 + 1000 + 700);
  for (const std::string* title : {&bookTitle1, &bookTitle2, &bookTitle3}) {
    EXPECT_NE(title->find(" of "), std::string::npos) << *title;
  }
  // Who the character is and the account stay.
  EXPECT_EQ(characterName, "Aria");
  EXPECT_EQ(className, "Ranger");
  EXPECT_EQ(gameModeCode, "2");
  EXPECT_EQ(gender, "Female");
  EXPECT_EQ(lifetimeExp, 999);
  // Despite the rule above, automaticCombatOn goes to 0, augmentOldPotatoUnlocked back to 1, and
  // keystoneGuardiansDefeated is cleared, though the story reset keeps it.
  EXPECT_EQ(automaticCombatOn, 0);
  EXPECT_EQ(augmentOldPotatoUnlocked, 1);
  EXPECT_EQ(keystoneGuardiansDefeated, 0);
  EXPECT_EQ(charSpare1, 12);
  // Only charSpare1 of the two reserved values survives.
  EXPECT_EQ(charSpare5, 0);
}

TEST(StoryReset, ClearsTheStoryButNotTheDifficultyOrKeystones) {
  act1Complete = act2Complete = 1;
  fallenDefeated = 1;
  zone24Victories = 9;
  chaosOrbs = 3;
  guardianOwned = 0;
  guardianEnergy = 2;
  difficultyTier = 2;
  keystoneGuardiansDefeated = 6;
  strangerQuestState = 2;

  resetStoryProgress();

  EXPECT_EQ(act1Complete, 0);
  EXPECT_EQ(act2Complete, 0);
  EXPECT_EQ(fallenDefeated, 0);
  EXPECT_EQ(zone24Victories, 0);
  EXPECT_EQ(chaosOrbs, 0);
  // The guardian is restored with 10 energy, as for a new character.
  EXPECT_EQ(guardianOwned, 1);
  EXPECT_EQ(guardianEnergy, 10);
  EXPECT_EQ(difficultyTier, 2);
  EXPECT_EQ(keystoneGuardiansDefeated, 6);
  EXPECT_EQ(strangerQuestState, 2);
}
}  // namespace
