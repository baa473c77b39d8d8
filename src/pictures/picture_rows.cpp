/*
 * Small print helpers for the picture files. Each row is one stream write plus a newline, and one
 * helper recolours the X inside a "[X]" key cap.
 */
#include "pictures/picture_rows.h"

#include <string>

#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace pictures {

void printRow(std::string_view row) {
  out() << row << "\n";
}

void printRows(std::span<const char* const> rows) {
  for (const char* row : rows) printRow(row);
}

void printKeyCapRow(std::string_view row) {
  const std::size_t cap = row.find("[X]");
  if (cap == std::string_view::npos) {
    printRow(row);
    return;
  }
  // Pictures set the terminal colour alone and leave textColor to the caller.
  out() << row.substr(0, cap + 1);
  terminal.setColor(10);
  out() << "X";
  terminal.setColor(15);
  out() << row.substr(cap + 2) << "\n";
}

std::int32_t wrapChoice(std::int32_t value, std::int32_t n) {
  const std::int32_t rest = value % n;
  return rest == 0 ? n : rest;
}

}  // namespace pictures
