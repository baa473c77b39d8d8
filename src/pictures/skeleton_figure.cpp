/*
 * Draws the skeleton figure from three numbers, for skull, jaw and gear. Each number is kept when
 * it is within 1 to 100 and is otherwise replaced by a lean-driven pick. Each is then mapped to a
 * 0-based band by a table of band ends. The skull and jaw rows are indented by the gear band's
 * indent, so the head sits over the body rows of that band. The settled numbers, not the bands,
 * are stored in choice1 to choice3.
 */
#include <cstdint>
#include <iterator>

#include "pictures/picture_generator.h"
#include "pictures/picture_rows.h"
#include "pictures/skeleton_figure_art.h"

namespace {

// Last number of each band; the first band starts at 1.
constexpr int kSkullBandEnds[] = {22, 42, 60, 70, 80, 90, 94, 98, 100};
// For example, skull 23 passes 22 and stops at 42, so it lands in band 1.
static_assert(std::size(kSkullBandEnds) == kSkullBands);
constexpr int kJawBandEnds[] = {25, 42, 60, 70, 80, 90, 94, 98, 100};
static_assert(std::size(kJawBandEnds) == kJawBands);

// Each gear band's head indent: it puts the jaw over the vertebrae of the body.
struct GearBand {
  // Inclusive upper end of the band, which begins just after the previous entry's last value.
  int last;
  int indent;
};
// The ends rise to 100. A gear number above 100 would walk past the table, which settle prevents.
constexpr GearBand kGearBandTable[] = {
    {20, 5}, {27, 4}, {34, 7}, {40, 1}, {47, 5}, {54, 4}, {60, 3},
    {66, 7}, {70, 6}, {74, 2}, {78, 3}, {82, 5}, {86, 3}, {90, 3},
    {92, 7}, {94, 0}, {96, 6}, {97, 3}, {98, 3}, {99, 5}, {100, 2},
};
static_assert(std::size(kGearBandTable) == kSkeletonGearBands);

// A linear scan that returns the first band whose end is not below the number. For example, jaw 25
// gives band 0 and jaw 26 gives band 1.
template <std::size_t N>
int bandOf(const int (&ends)[N], std::int32_t number) {
  int band = 0;
  while (number > ends[band]) ++band;
  return band;
}

// Numbers within 1 to 100 are kept. Zero, negative or larger numbers are replaced by
// pickFigurePart(lean).
std::int32_t settle(std::int32_t number, std::int32_t lean) {
  return number >= 1 && number <= 100 ? number : pickFigurePart(lean);
}

}  // namespace

void PictureGenerator::drawSkeletonFigure(std::int32_t skull, std::int32_t jaw, std::int32_t gear,
                                          std::int32_t lean) {
  skull = settle(skull, lean);
  jaw = settle(jaw, lean);
  gear = settle(gear, lean);

  // The same scan as bandOf, over the gear table's last values. For example, gear 41 passes 20,
  // 27, 34 and 40 and lands in band 4, with indent 5.
  int gearBand = 0;
  while (gear > kGearBandTable[gearBand].last) ++gearBand;
  const int indent = kGearBandTable[gearBand].indent;
  const int skullBand = bandOf(kSkullBandEnds, skull);
  const int jawBand = bandOf(kJawBandEnds, jaw);
  for (int row = 0; row < kSkullRows; ++row) {
    printIndent(indent);
    pictures::printRow(skullRow(skullBand, row));
  }
  for (int row = 0; row < kJawRows; ++row) {
    printIndent(indent);
    pictures::printRow(jawRow(jawBand, row));
  }
  // Body rows are not indented: the indent moves the head to the body, not the other way round.
  for (int row = 0; row < kSkeletonBodyRows; ++row) {
    pictures::printRow(skeletonBodyRow(gearBand, row));
  }

  choice1 = skull;
  choice2 = jaw;
  choice3 = gear;
}
