#pragma once

// Rows of the skeleton figure's pieces, indexed by band (0-based).
inline constexpr int kSkullBands = 9;
inline constexpr int kJawBands = 9;
inline constexpr int kSkeletonGearBands = 21;
inline constexpr int kSkullRows = 4;
inline constexpr int kJawRows = 3;
inline constexpr int kSkeletonBodyRows = 11;

const char* skullRow(int band, int row);         // rows 0..3
const char* jawRow(int band, int row);           // rows 0..2
const char* skeletonBodyRow(int band, int row);  // rows 0..10
