#pragma once

#include <cstdint>
#include <string>

// The state of Divadezoz for the character in play: shops, services, portals (character file).

// Tavern.
extern double tavernLevel;
extern double alehouseLevel;  // the tavern's alehouse level
extern double tavernUpgradePrice;
extern double patronsWaiting;
extern double beerPrice;
extern double beerStock;
extern double beerRestockPrice;
extern double beerRestockAmount;  // beers one restock buys, 1 to 20
extern double tavernJobActive;
extern double tavernJobTarget;
extern double tavernJobKills;
extern double tavernJobsDone;
extern double drunkenness;
extern double drunkTolerance;

// Market.
extern double marketSilverKeyStock;
extern double marketDiamondStock;
extern double marketMithrilStock;
extern double marketPalladiumStock;
extern double silverKeyBasePrice;
extern double diamondBasePrice;
extern double mithrilBasePrice;
extern double palladiumBasePrice;
extern double marketSellSpread;
extern double priceDrift;

// Blacksmith and weapon offers.
extern double blacksmithBasePrice;
extern double blacksmithPriceOn;  // 1 while the blacksmith recomputes its base price
extern double blacksmithStock1;
extern double blacksmithStock2;
extern double blacksmithStock3;
extern std::string blacksmithQuestItem;
extern double blacksmithQuestAmount;
extern double blacksmithQuestActive;
extern double blacksmithQuestCounter;  // 2 = a mission can be taken at the blacksmith
extern double offerPriceFactor;
extern double offerPriceSurcharge1;  // hundreds of gold added to the offer price; never set in play
extern double offerPriceSurcharge2;

// Library.
extern double bookSlot1Stocked;
extern double bookSlot2Stocked;
extern double bookSlot3Stocked;
extern std::string bookTitle1;
extern std::string bookTitle2;
extern std::string bookTitle3;
extern std::int32_t libraryDoorOpen;

// Campground and crafting.
extern double houseLevel;
extern double craftingTableBuilt;
extern double campStock1;
extern double campStock2;
extern double campStock3;
extern double hammerLevel;
extern double craftingSkill;
// The crafting menu's quality buffer, banked by failed crafts, is the saved craftingSkill.
inline double& craftingBuffer = craftingSkill;
extern double handcraftCount;
// 1 once the crafting basics were shown at a first handcraft (the saved handcraftCount).
inline double& craftingIntroSeen = handcraftCount;
extern double townMusicTheme;

// Keystone portals.
extern std::string portal1Name;
extern std::string portal2Name;
extern std::string portal3Name;
extern std::string portal4Name;
extern double portal1EnemiesLeft;
extern double portal1Active;
extern double portal1KeystoneHeld;  // 2 = the portal can be activated (likewise for 2 to 4)
extern double portal2EnemiesLeft;
extern double portal2Active;
extern double portal2KeystoneHeld;
extern double portal3EnemiesLeft;
extern double portal3Active;
extern double portal3KeystoneHeld;
extern double portal4EnemiesLeft;
extern double portal4Active;
extern double portal4KeystoneHeld;
extern double keystoneGuardiansDefeated;
extern double keystonePortalsVisited;

// Colosseum and ranked matchmaking.
extern double arenaRank;
extern double rankedGamesPlayed;
extern double rankedWins;
extern double rankedRating;
extern std::string rankedLeagueName;
extern double leagueReward1Claimed;
extern double leagueReward2Claimed;
extern double leagueReward3Claimed;
extern double leagueReward4Claimed;
extern double leagueReward5Claimed;
extern double leagueReward6Claimed;
extern double leagueReward7Claimed;
extern double leagueReward8Claimed;
extern double leagueReward9Claimed;

// Mercenaries.
extern double mercenaryRosterState;
extern double mercenarySlot1Used;
extern double mercenarySlot2Used;
extern double mercenarySlot3Used;
extern double mercenarySlot4Used;
extern std::string mercenary1Name;
extern std::string mercenary2Name;
extern std::string mercenary3Name;
extern std::string mercenary4Name;
extern double mercenary1Level;
extern double mercenary2Level;
extern double mercenary3Level;
extern double mercenary4Level;
extern std::string mercenary1Class;
extern std::string mercenary2Class;
extern std::string mercenary3Class;
extern std::string mercenary4Class;

// The day's market prices (not saved; drawn anew after every load).
extern double priceSpread;
extern double silverKeyPriceFactor;
extern double diamondPriceFactor;
extern double mithrilPriceFactor;
extern double palladiumPriceFactor;
extern double silverKeyPrice;
extern double diamondPrice;
extern double mithrilPrice;
extern double palladiumPrice;
