#include <cstdint>
#include <iterator>

#include "pictures/human_figure_art.h"
#include "pictures/picture_generator.h"
#include "pictures/picture_rows.h"
#include "runtime/random.h"

namespace {

// Last number of each band; the first band starts at 1.
constexpr int kBareHeadBandEnds[] = {16, 30, 42, 55, 67, 73, 83, 92, 100};
static_assert(std::size(kBareHeadBandEnds) == kBareHeads);
constexpr int kHelmetBandEnds[] = {33, 65, 83, 100};
static_assert(std::size(kHelmetBandEnds) == kHelmets);

// Each gear band's head indent per build: it puts the head's neck on the body's.
struct GearBand {
  int last;
  int indent[2];
};
constexpr GearBand kGearBandTable[] = {
    {12, {1, 1}}, {23, {5, 5}}, {33, {0, 4}}, {42, {8, 7}},  {50, {1, 4}},
    {57, {5, 5}}, {64, {0, 3}}, {71, {1, 0}}, {75, {5, 4}},  {81, {0, 3}},
    {86, {7, 6}}, {91, {0, 3}}, {96, {5, 4}}, {100, {0, 3}},
};
static_assert(std::size(kGearBandTable) == kGearBands);

// Gear from here on is plate armour, whose shoulder plates show in the head rows.
constexpr std::int32_t kPlateArmourFrom = 65;

template <std::size_t N>
int bandOf(const int (&ends)[N], std::int32_t number) {
  int band = 0;
  while (number > ends[band]) ++band;
  return band;
}

int gearBandOf(std::int32_t gear) {
  int band = 0;
  while (gear > kGearBandTable[band].last) ++band;
  return band;
}

bool inFigureRange(std::int32_t number) {
  return number >= 1 && number <= 100;
}

std::int32_t drawBuild(std::int32_t lean) {
  const std::int64_t x = randomEngine.next();
  return (x % 100) + static_cast<std::int64_t>(lean) - 50 >= 66 ? 2 : 1;
}

}  // namespace

std::int32_t pickFigurePart(std::int32_t lean) {
  const std::int64_t base = randomEngine.next() % 101;
  std::int64_t value = base;
  if (lean != 50) {
    // Worked in 64 bits so that no lean, however far out, can overflow.
    const std::int64_t d =
        lean < 50 ? 50 - static_cast<std::int64_t>(lean) : static_cast<std::int64_t>(lean) - 50;
    const std::int64_t bias = (3 * d - 1) / 10;
    const std::int64_t y = randomEngine.next();
    const std::int64_t spread = d + 1;  // 51 - lean below 50, lean - 49 above
    value = lean < 50 ? base - bias - y % spread : base + bias + y % spread;
  }
  if (value < 1) return 1;
  if (value > 100) return 100;
  return static_cast<std::int32_t>(value);
}

void PictureGenerator::drawHumanFigure(std::int32_t build, std::int32_t head, std::int32_t gear,
                                       std::int32_t lean) {
  if (build != 1 && build != 2) build = drawBuild(lean);
  if (!inFigureRange(head)) head = pickFigurePart(lean);
  if (!inFigureRange(gear)) gear = pickFigurePart(lean);

  const int gearBand = gearBandOf(gear);
  const int indent = kGearBandTable[gearBand].indent[build - 1];
  const int headIndex =
      build == 1 ? bandOf(kBareHeadBandEnds, head) : bandOf(kHelmetBandEnds, head);
  const bool shoulderPlates = build == 2 && gear >= kPlateArmourFrom;
  for (int row = 0; row < kHeadRows; ++row) {
    printIndent(indent);
    pictures::printRow(humanHeadRow(build, headIndex, shoulderPlates, row));
  }
  for (int row = 0; row < kBodyRows; ++row) pictures::printRow(humanBodyRow(build, gearBand, row));

  choice1 = build;
  choice2 = head;
  choice3 = gear;
}
