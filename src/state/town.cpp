/*
 * Defines the town state declared in state/town.h and gives each part the value it starts from
 * before anything else writes it. The groups follow the header's order, from the tavern to the
 * mercenaries, and end with the day's market prices, which runDailyRefresh re-rolls along with the
 * market stock.
 */
#include "state/town.h"

// Tavern.
double tavernLevel = 0;
double alehouseLevel = 0;
// The first tavern upgrade is priced at 250.
double tavernUpgradePrice = 250;
double patronsWaiting = 0;
double beerPrice = 0;
double beerStock = 0;
double beerRestockPrice = 0;
// Starts at 1, the lowest of the 1 to 20 beers a restock may buy.
double beerRestockAmount = 1;
double tavernJobActive = 0;
double tavernJobTarget = 0;
double tavernJobKills = 0;
double tavernJobsDone = 0;
double drunkenness = 0;
double drunkTolerance = 3;

// Market.
double marketSilverKeyStock = 0;
double marketDiamondStock = 0;
double marketMithrilStock = 0;
double marketPalladiumStock = 0;
// Base prices climb from silver keys at 700 to palladium at 4000. The day's prices are kept apart
// in the last block of the file.
double silverKeyBasePrice = 700;
double diamondBasePrice = 2000;
double mithrilBasePrice = 3000;
double palladiumBasePrice = 4000;
double marketSellSpread = 0;
double priceDrift = 0;

// Blacksmith and weapon offers.
double blacksmithBasePrice = 750;
// Starts at 1, so a new character begins with the blacksmith recomputing its base price.
double blacksmithPriceOn = 1;
double blacksmithStock1 = 0;
double blacksmithStock2 = 0;
double blacksmithStock3 = 0;
std::string blacksmithQuestItem;
double blacksmithQuestAmount = 0;
double blacksmithQuestActive = 0;
// Starts at 0. Only a value of 2 lets a mission be taken, and the Blacksmith's first meeting sets
// it to 2.
double blacksmithQuestCounter = 0;
double offerPriceFactor = 0;
double offerPriceSurcharge1 = 0;
double offerPriceSurcharge2 = 0;

// Library.
double bookSlot1Stocked = 0;
double bookSlot2Stocked = 0;
double bookSlot3Stocked = 0;
std::string bookTitle1;
std::string bookTitle2;
std::string bookTitle3;
// Held as a 32-bit integer, unlike the doubles around it.
std::int32_t libraryDoorOpen = 0;

// Campground and crafting.
double houseLevel = 1;
double craftingTableBuilt = 0;
double campStock1 = 0;
double campStock2 = 0;
double campStock3 = 0;
double hammerLevel = 1;
// The crafting menu also reads and writes this as craftingBuffer, so quality banked by failed
// crafts is kept in this saved value.
double craftingSkill = 0;
// Also read as craftingIntroSeen: at 0, the crafting basics still show at the first handcraft.
double handcraftCount = 0;
double townMusicTheme = 1;

// Keystone portals.
std::string portal1Name;
std::string portal2Name;
std::string portal3Name;
std::string portal4Name;
double portal1EnemiesLeft = 0;
double portal1Active = 0;
// Every KeystoneHeld starts at 0, so no portal can be activated until its value reaches 2.
double portal1KeystoneHeld = 0;
double portal2EnemiesLeft = 0;
double portal2Active = 0;
double portal2KeystoneHeld = 0;
double portal3EnemiesLeft = 0;
double portal3Active = 0;
double portal3KeystoneHeld = 0;
double portal4EnemiesLeft = 0;
double portal4Active = 0;
double portal4KeystoneHeld = 0;
double keystoneGuardiansDefeated = 0;
double keystonePortalsVisited = 0;

// Colosseum and ranked matchmaking.
double arenaRank = 1;
double rankedGamesPlayed = 0;
double rankedWins = 0;
double rankedRating = 0;
// Starts as a single space, not an empty string.
std::string rankedLeagueName = " ";
double leagueReward1Claimed = 0;
double leagueReward2Claimed = 0;
double leagueReward3Claimed = 0;
double leagueReward4Claimed = 0;
double leagueReward5Claimed = 0;
double leagueReward6Claimed = 0;
double leagueReward7Claimed = 0;
double leagueReward8Claimed = 0;
double leagueReward9Claimed = 0;

// Mercenaries.
double mercenaryRosterState = 0;
double mercenarySlot1Used = 0;
double mercenarySlot2Used = 0;
double mercenarySlot3Used = 0;
double mercenarySlot4Used = 0;
std::string mercenary1Name;
std::string mercenary2Name;
std::string mercenary3Name;
std::string mercenary4Name;
double mercenary1Level = 0;
double mercenary2Level = 0;
double mercenary3Level = 0;
double mercenary4Level = 0;
std::string mercenary1Class;
std::string mercenary2Class;
std::string mercenary3Class;
std::string mercenary4Class;

// The day's market prices (not saved; drawn anew after every load).
double priceSpread = 0;
// These start values hold only until the first draw of the day's prices.
double silverKeyPriceFactor = 1.0;
double diamondPriceFactor = 1.0;
double mithrilPriceFactor = 1.0;
double palladiumPriceFactor = 1.0;
double silverKeyPrice = 0;
double diamondPrice = 0;
double mithrilPrice = 0;
double palladiumPrice = 0;
