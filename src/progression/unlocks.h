#pragma once

#include <string>

// The one-time unlock notices of a hub pass.
void checkUnlocks();
// The unlock notice: headline, scroll, description; a wait of 0 means none.
void showUnlockNotice(const std::string& headline, const std::string& description, int waitMs);

void printBloodSpringTalent();
void printBruteForceTalent();
void printArcaneMightTalent();
void printSwiftHandsTalent();
void printSteadyWillTalent();
