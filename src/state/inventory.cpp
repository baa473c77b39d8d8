/*
 * Defines the carried-goods globals of inventory.h. A new character starts with 1000 gold and
 * nothing else, and every count is kept as a double, like the game's other whole numbers.
 */
#include "state/inventory.h"

// Money and potions.
double gold = 1000;
double healCharges = 0;

// Commodities and materials.
double silverKeys = 0;
double diamonds = 0;
double mithril = 0;
double palladium = 0;
double soulShards = 0;
double scrapMetal = 0;
double rawHide = 0;
double woodSplints = 0;
double ironOre = 0;
double xOrbs = 0;
double chaosOrbs = 0;
double artifacts = 0;
double adornmentShards = 0;
double keystoneChestKeys = 0;

// Quest items and vouchers.
double pamphlets = 0;
double syringes = 0;
double roses = 0;
double marketingVouchers = 0;
double commodityCoupons = 0;
