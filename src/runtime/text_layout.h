#pragma once

#include <cstdint>
#include <string>

// Centres a line on the 80 columns: right-aligned in a field of half its length plus 40.
void printCentered(const std::string& text);
// The 79-character frame line: "+", 77 "-", "+".
void printFrameLine();
void printBlankLines(std::int32_t count);
