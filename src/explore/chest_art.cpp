#include <array>
#include <string>

#include "explore/backgrounds.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace {

// Chest rows without the label row; the label row is printed in pieces for its colours.
// Bands of four columns at both corners, the lid seam on the fourth row, and a lock plate
// from the third row that straddles the seam.
constexpr std::array<const char*, 4> kSingleChestTop = {
    " __________________________ ",
    "|::::|                |::::|",
    "|::::|     ______     |::::|",
    "|====|====|      |====|====|",
};
constexpr std::array<const char*, 4> kSingleChestBottom = {
    "|::::|    |______|    |::::|",
    "|::::|                |::::|",
    "|::::|                |::::|",
    "|____|________________|____|",
};
constexpr std::array<const char*, 4> kSmallChestTop = {
    " ______________________ ",
    "|::::|            |::::|",
    "|::::|    ____    |::::|",
    "|====|===|    |===|====|",
};
constexpr std::array<const char*, 4> kSmallChestBottom = {
    "|::::|   |____|   |::::|",
    "|::::|            |::::|",
    "|::::|            |::::|",
    "|____|____________|____|",
};

const std::string kSingleIndent(27, ' ');

std::string threeAcross(const char* chest) {
  return "  " + std::string(chest) + "  " + chest + "  " + chest;
}

void printGreen(const std::string& text) {
  setTextColor(10);
  out() << text;
  setTextColor(15);
}

}  // namespace

void drawSingleChestArt() {
  out() << std::string(49, ' ') << "\n";
  for (const char* row : kSingleChestTop) out() << kSingleIndent << row << "\n";
  out() << kSingleIndent << "|::::|    | [";
  printGreen("8");
  out() << "]  |    |::::|"
        << "\n";
  for (const char* row : kSingleChestBottom) out() << kSingleIndent << row << "\n";
}

void drawThreeChestsArt() {
  out() << "\n";
  for (const char* row : kSmallChestTop) out() << threeAcross(row) << "\n";
  const char* const labels[3] = {"77", "88", "99"};
  for (int i = 0; i < 3; ++i) {
    out() << "  |::::|   |[";
    printGreen(labels[i]);
    out() << "]|   |::::|";
  }
  out() << "\n";
  for (const char* row : kSmallChestBottom) out() << threeAcross(row) << "\n";
}
