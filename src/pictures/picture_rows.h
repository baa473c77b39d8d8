#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// Row printers shared by the picture files: each row is one print at the cursor.
namespace pictures {

void printRow(std::string_view row);
void printRows(std::span<const char* const> rows);
// Prints a row holding the key cap "[X]": up to "[" in the current colour, the X in
// green, then white from "]" on. A row without the key cap prints as usual.
void printKeyCapRow(std::string_view row);
// A choice of 1 or more taken modulo n, with 0 meaning n.
std::int32_t wrapChoice(std::int32_t value, std::int32_t n);

}  // namespace pictures
