#pragma once

#include <optional>
#include <string>

// The seven class words in their fixed order, as the save files and slot pages use them.
inline constexpr const char* kClassNames[7] = {"Barbarian", "Paladin", "Assassin",  "Wizard",
                                               "Druid",     "Ranger",  "Battlemage"};

// Index of a class word in kClassNames (exact, case-sensitive), if it is one.
std::optional<int> classIndex(const std::string& className);

// The character file's name without its folder, such as "savefileb2_korvane.dat".
std::optional<std::string> characterFileName(const std::string& className, bool secondSlot);
