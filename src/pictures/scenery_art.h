#pragma once

inline constexpr int kSceneryHeight = 10;

// Row 0..9 of a background, variant 1..6 and style 1..2.
const char* sceneryRow(int variant, int style, int row);
