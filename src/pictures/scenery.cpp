/*
 * Draws one of six ten-row backgrounds in one of two styles. drawScenery settles the style at
 * random when it is not 1 or 2, and settles the variant by wrapping it or by a lean-weighted pick.
 * Style 1 goes through printBare, the beacon (variant 4, style 2) through printBeacon, and every
 * other style-2 variant through key-cap rows. The settled style and variant are then recorded on
 * the generator.
 */
#include <iterator>
#include <string_view>

#include "pictures/picture_generator.h"
#include "pictures/picture_rows.h"
#include "pictures/scenery_art.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"

namespace {

// Colour of each bare landscape; 0 leaves the caller's colour (the fortified wall).
constexpr int kBareColours[] = {10, 10, 12, 11, 10, 0};
// Indexed by variant - 1. Variants 1, 2 and 5 use 10, variant 3 uses 12 and variant 4 uses 11.
static_assert(std::size(kBareColours) == 6);

constexpr int kWhite = 15;
constexpr int kCyan = 11;

// White is restored only when a colour was set, so variant 6 leaves the caller's colour untouched
// both before and after.
void printBare(int variant) {
  const int colour = kBareColours[variant - 1];
  if (colour != 0) terminal.setColor(colour);
  for (int row = 0; row < kSceneryHeight; ++row) pictures::printRow(sceneryRow(variant, 1, row));
  if (colour != 0) terminal.setColor(kWhite);
}

// The beacon on the water: the horizon drops to row 6 with the tower's base standing
// white on it, and the waves below it are cyan.
void printBeacon() {
  // Zero-based: rows 0 to 4 go through the key-cap printer, and row index 5 is split by colour.
  constexpr int kHorizonRow = 5;
  constexpr std::size_t kBaseColumn = 56;
  constexpr std::size_t kBaseWidth = 6;
  constexpr std::size_t kRightWater = 16;
  for (int row = 0; row < kHorizonRow; ++row) pictures::printKeyCapRow(sceneryRow(4, 2, row));
  const std::string_view horizon = sceneryRow(4, 2, kHorizonRow);
  terminal.setColor(kCyan);
  // The horizon is written in three slices: columns 0 to 55 in cyan, columns 56 to 61 (the tower's
  // base) in white, then up to 16 more columns in cyan. The newline comes last.
  out() << horizon.substr(0, kBaseColumn);
  terminal.setColor(kWhite);
  out() << horizon.substr(kBaseColumn, kBaseWidth);
  terminal.setColor(kCyan);
  out() << horizon.substr(kBaseColumn + kBaseWidth, kRightWater) << "\n";
  // Cyan is still set from the last slice, so the remaining rows print as waves.
  for (int row = kHorizonRow + 1; row < kSceneryHeight; ++row) {
    pictures::printRow(sceneryRow(4, 2, row));
  }
  terminal.setColor(kWhite);
}

}  // namespace

void PictureGenerator::drawScenery(std::int32_t variant, std::int32_t style, std::int32_t lean) {
  // An out-of-range style becomes 2 on an odd draw and 1 on an even draw.
  if (style != 1 && style != 2) style = randomEngine.next() % 2 == 1 ? 2 : 1;
  // Positive variants are wrapped by wrapChoice into the six choices. Zero or negative variants
  // are drawn by pickLeanedChoice with the lean.
  variant = variant >= 1 ? pictures::wrapChoice(variant, 6) : pickLeanedChoice(6, lean);
  if (style == 1) {
    printBare(variant);
  } else if (variant == 4) {
    printBeacon();
  } else {
    for (int row = 0; row < kSceneryHeight; ++row) {
      pictures::printKeyCapRow(sceneryRow(variant, 2, row));
    }
  }
  // Recorded after drawing, so the members hold the settled values rather than the arguments.
  sceneryStyle = style;
  sceneryVariant = variant;
}
