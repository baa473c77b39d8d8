#pragma once

#include <string>

// "[Tutorial On] " while the tutorial is switched on, else "[Tutorial Off]"; the slot screen
// sets it on entry and the page header prints it.
extern std::string tutorialLabel;

// The header row of a slot list page: the page name and the tutorial label.
void printSlotPageHeader();
// The footer row of a slot list page: the swap and back keys.
void printSlotPageFooter();
