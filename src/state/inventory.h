#pragma once

// What the character carries (character file).

// Money and potions.
extern double gold;
extern double healCharges;

// Commodities and materials.
extern double silverKeys;
extern double diamonds;
extern double mithril;
extern double palladium;
extern double soulShards;
extern double scrapMetal;
extern double rawHide;
extern double woodSplints;
extern double ironOre;
extern double xOrbs;
extern double chaosOrbs;
extern double artifacts;
extern double adornmentShards;
extern double keystoneChestKeys;

// Quest items and vouchers.
extern double pamphlets;
extern double syringes;
extern double roses;
extern double marketingVouchers;
extern double commodityCoupons;
