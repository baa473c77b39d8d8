#include "town/market.h"

#include "runtime/random.h"
#include "state/town.h"

namespace {
// Price factors by a d10, one row per commodity: keys swing most, palladium least.
constexpr double kSilverKeyFactors[10] = {1.00, 1.01, 1.02, 0.99, 0.98,
                                          1.10, 1.15, 0.95, 0.90, 0.85};
constexpr double kDiamondFactors[10] = {1.00, 1.01, 1.02, 0.99, 0.98, 1.10, 1.10, 0.95, 0.90, 0.90};
constexpr double kMithrilFactors[10] = {1.00, 1.01, 1.02, 0.99, 0.98, 1.10, 1.10, 0.95, 0.90, 0.90};
constexpr double kPalladiumFactors[10] = {1.00, 1.01, 1.02, 0.99, 0.98,
                                          1.03, 1.04, 0.97, 0.96, 1.00};

double drawFactor(const double (&factors)[10]) {
  return factors[randomMod(10, 1) - 1];
}

}  // namespace

void rerollMarketPrices() {
  priceSpread = randomMod(200, 1);
  silverKeyPriceFactor = drawFactor(kSilverKeyFactors);
  diamondPriceFactor = drawFactor(kDiamondFactors);
  mithrilPriceFactor = drawFactor(kMithrilFactors);
  palladiumPriceFactor = drawFactor(kPalladiumFactors);
  marketSellSpread = randomMod(200, 1);
  silverKeyPrice = silverKeyBasePrice * silverKeyPriceFactor;
  diamondPrice = diamondBasePrice * diamondPriceFactor;
  mithrilPrice = mithrilBasePrice * mithrilPriceFactor;
  palladiumPrice = palladiumBasePrice * palladiumPriceFactor;
}
