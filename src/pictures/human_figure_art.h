#pragma once

// Rows of the human figure's pieces, indexed by band (0-based).
inline constexpr int kHeadRows = 8;
inline constexpr int kBodyRows = 10;
inline constexpr int kBareHeads = 9;
inline constexpr int kHelmets = 4;
inline constexpr int kGearBands = 14;

// Build 2 with shoulderPlates swaps rows 5 to 7 for the plate-armour form.
const char* humanHeadRow(int build, int headIndex, bool shoulderPlates, int row);
const char* humanBodyRow(int build, int gearBand, int row);
