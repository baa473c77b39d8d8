/*
 * Writes centred, frame and blank lines to the shared output stream, building the frame from 77
 * dashes between two pluses.
 */
#include "runtime/text_layout.h"

#include "runtime/print_stream.h"

void printCentered(const std::string& text) {
  const std::size_t width = text.size() / 2 + 40;
  out() << std::string(width > text.size() ? width - text.size() : 0, ' ') << text << "\n";
}

void printFrameLine() {
  out() << "+" << std::string(77, '-') << "+\n";
}

// A count of zero or below prints nothing.
void printBlankLines(std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) out() << "\n";
}
