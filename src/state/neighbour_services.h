#pragma once

#include <string>

// Operations of the town, exploration, item and notice code that the clock, the daily
// refresh and the resets call. They live here until their own subsystems are built; each
// then moves to its owner (a second definition would fail to link, so none can linger).

// The market's prices of the day: priceSpread, the four factors, marketSellSpread, then
// each price as base price times factor. Six randomEngine draws.
void rerollMarketPrices();
// Patrons, restock cost and beer price of the tavern, from its level.
void rerollTavernBusiness();
// A new hub background, never the same as the one before; clears victoriesSinceRefresh.
void rollNewBackground();
// The weapon imbue cost: d1000 + 1000 + 100 per character level.
void rollItemPrice();
// The one-message notice: the message centred under a small banner, then a key.
void showNotice(const std::string& message);
