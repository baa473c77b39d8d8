#pragma once

// Draws the day's price spread, the four commodity factors and the sell spread, then sets
// the four prices from the base prices. Six randomEngine draws.
void rerollMarketPrices();
