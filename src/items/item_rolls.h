#pragma once

#include <string>

// The rolls every offer screen shares: the three stat rolls, the two bonus-value tables,
// the two stat words, the quality roll with its rarity, and the level bonus.

// Sets itemStatRollLow, itemStatRollMid and itemStatRollHigh (eight engine steps), with a
// short wait after each.
void rollItemStats();
// The first bonus value, by a d21 on the engine, and the second, by a d210.
double rollFirstBonusValue();
double rollSecondBonusValue();
// The bonus values of one face of those dice, and the first stat word of a d500 face.
double firstBonusValueFor(int face);
double secondBonusValueFor(int face);
std::string firstStatWordFor(int face);
// The first stat word by a d500 on the engine; the second by a d5 on the dice, drawn again
// until it differs from the first.
std::string rollFirstStatWord();
std::string rollSecondStatWord(const std::string& first);

// How a slot's rarity differs from the shared rule.
enum class RarityUpgrade {
  None,
  Keystone,        // in the keystone portals a d2 of 2 lifts white to yellow and green to purple
  SoulShardCraft,  // a craft of 100 or more soul shards lifts white to yellow
};
struct RarityRules {
  bool specialFightRaise;      // a special fight adds a d10 to a quality roll of 10 or less
  double blue, green, purple;  // the multiples of the tier each grade adds
  RarityUpgrade upgrade;
};
inline constexpr RarityRules kDropRarity{true, 2, 3, 5, RarityUpgrade::None};
inline constexpr RarityRules kWeaponRarity{true, 2, 3, 5, RarityUpgrade::Keystone};
inline constexpr RarityRules kCraftableRarity{true, 2, 3, 5, RarityUpgrade::SoulShardCraft};
inline constexpr RarityRules kShopRarity{false, 2, 3, 4, RarityUpgrade::None};

// Clears newItemBonus, draws itemQualityRoll and returns the rarity word; adds the grade's
// share to newItemBonus (with lastRoll as its small term) and halves a white item's bonus
// values. tier is the zone tier (the player level for the shop).
std::string rollItemRarity(const RarityRules& rules, double tier, double& bonus1, double& bonus2);
// The rarity of a quality roll already drawn (the upgrades may still roll their d2).
std::string rarityForQuality(const RarityRules& rules, double tier, double& bonus1, double& bonus2);
// The level bonus of armour and charms: a d(level) on the dice, twice for a roll of 19 up.
void rollItemBonus();
// A premium item's bonus (premiumDrop 1 and not crafted), with lastRoll as its small term.
void addPremiumItemBonus();

// The acts complete in story order: a flag counts only when every act before it is
// complete too, so flags set out of order never give more than the acts really played.
int completedActsInOrder();

// The console colour of a rarity word; "orange" only where the caller knows it. Any other
// word gives 15.
int rarityColor(const std::string& word, bool knowsOrange = true);

// A bonus value or main value below 1 raised to 1.
void raiseToOne(double& value);

// L for the rolls: the whole player level, at least 1 so it can serve as a modulus.
int itemLevel();

// The two bonuses of an offered item and their stat words, in the order every offer draws
// them: the first bonus, the first word (then the weapon's main-stat step, when given), the
// second bonus and the second word, which differs from the first.
void rollBonusStats(double& firstBonus, std::string& firstWord, double& secondBonus,
                    std::string& secondWord, void (*afterFirstWord)() = nullptr);

// A crafted item's soul shards raise its first bonus and the item bonus.
void addCraftedShardBonus(double& firstBonus);
// In Survival both bonuses grow by a roll of up to ten per item level.
void addSurvivalBonuses(double& firstBonus, double& secondBonus);
