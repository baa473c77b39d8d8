/*
 * Maps the seven class words to their character file names by position, so kClassLetters must line
 * up entry for entry with kClassNames.
 */
#include "state/class_files.h"

namespace {
constexpr const char* kClassLetters[7] = {"b", "p", "a", "w", "d", "r", "ba"};
}  // namespace

std::optional<int> classIndex(const std::string& className) {
  for (int i = 0; i < 7; ++i) {
    if (className == kClassNames[i]) return i;
  }
  return std::nullopt;
}

std::optional<std::string> characterFileName(const std::string& className, bool secondSlot) {
  const std::optional<int> index = classIndex(className);
  if (!index) return std::nullopt;
  // For example, "Wizard" in the second slot has index 3 and gives "savefilew2_korvane.dat".
  return std::string("savefile") + kClassLetters[*index] + (secondSlot ? "2" : "") + "_korvane.dat";
}
