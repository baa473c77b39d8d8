#pragma once

#include <array>
#include <string_view>

// The bust of the character being made, sized by its body type: 12 rows at the cursor in
// the caller's colour, or nothing when bodyType is none of the five words.
void drawBodySilhouette();

// The rows of one body type's picture (leading blanks kept); empty for an unknown word.
struct SilhouettePicture {
  std::string_view bodyType;
  std::array<std::string_view, 12> rows;
};
const SilhouettePicture* findSilhouette(std::string_view bodyType);
