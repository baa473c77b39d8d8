#pragma once

#include <string>

// The line last typed at the market; "0" after leaving it.
extern std::string marketInput;

// Draws the day's price spread, the four commodity factors and the sell spread, then sets
// the four prices from the base prices. Six randomEngine draws.
void rerollMarketPrices();

// The market: buy and sell the four commodities, redeem a coupon, Cynthia's Cherubii quest
// and her talk. Never returns: it leaves by the hub jump or through a reward screen.
void showMarket();
