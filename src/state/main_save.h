#pragma once

#include <span>
#include <string>

#include "state/save_lines.h"

inline constexpr const char* kMainSavePath = "Data/mainsave_korvane.dat";

// The five values of one class and slot on the slot pages.
struct SlotSummary {
  double* level;  // 0 = empty slot
  std::string* name;
  std::string* modeName;
  double* hours;
  double* minutes;  // the part below one hour, with a fraction
};

// The summary of a class word and a slot (1 or 2), if both are valid.
const SlotSummary* findSlotSummary(const std::string& className, double slot);

// Brings the summary and play time of the character in play up to date and rewrites the
// whole main save. Returns whether the file now holds it. A file that already holds the same
// text is left as it is (each write waits for the disk, and most saves change nothing).
bool saveMainFile();
// Reads the main save back; a missing file changes nothing.
void loadMainFile();

// The augment unlocks a first run starts with (Old Potato only); the start-up sets them
// just before it reads the main save, so saved unlocks replace them.
void setAugmentDefaults();

// The 124 rows of the main save, in file order.
std::span<const SaveLine> mainSaveLines();
