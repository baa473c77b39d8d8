#pragma once

#include <span>
#include <string>

#include "state/save_lines.h"

inline constexpr const char* kMainSaveName = "mainsave_korvane.dat";
inline constexpr const char* kMainSavePath = "Data/mainsave_korvane.dat";
inline constexpr const char* kMainSaveBackupPath = "Backup/mainsave_korvane.dat";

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
// How the main save was found by a read, and what was done about it.
struct MainSaveRead {
  enum class State {
    Read,     // a good file, read
    Missing,  // no file at all
    Damaged,  // a file that is not a main save: set aside, or held where it is
    Held,     // the damaged file already held, still where it is (nothing new to say)
  };
  // Where the account values came from when the file was missing or damaged at start-up.
  enum class Account { Unchanged, Backup, Defaults };
  State state = State::Read;
  Account account = Account::Unchanged;
  std::string setAsideAs;   // empty when a damaged file could not be moved
  int charactersFound = 0;  // slot summaries rebuilt from the character files
};

// Reads the main save back when it fits its line table. A damaged one is set aside, never
// read and never written over (when it cannot be moved, the main save is not written at all
// this run). At start-up a missing or damaged file is made good again: the account values from
// a good backup copy, or else the first-start values the game holds, and the slot summaries
// from the character files on disk, so no saved character is hidden. Later, a missing file
// changes nothing and a damaged one leaves the values in play as they are.
MainSaveRead loadMainFile(bool atStart = false);

// Whether a text is a main save as the game writes it: its line count, a finite number on each
// number line, slot levels that a character can have, and the saved-characters marker at 0
// with every slot empty or at 1.
bool mainSaveTextFits(const std::string& content);

// The augment unlocks a first run starts with (Old Potato only); the start-up sets them
// just before it reads the main save, so saved unlocks replace them.
void setAugmentDefaults();

// The 124 rows of the main save, in file order.
std::span<const SaveLine> mainSaveLines();
