#pragma once

#include <string>

// The first word of a typed line: leading blanks skipped, ended by the next blank. A line
// without a word gives the empty word, which no screen accepts.
std::string firstWord(const std::string& line);
// Reads one line at the cursor and returns its first word.
std::string readFirstWord();
// The first word of a line, or the previous word when the line has none.
std::string firstWordOr(const std::string& line, const std::string& previous);
