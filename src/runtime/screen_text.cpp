/*
 * Writes centred, frame and blank lines to the shared output stream; a 20-character line gets 30
 * spaces before it.
 */
#include "runtime/screen_text.h"

#include "runtime/print_stream.h"

void printCentered(const std::string& text) {
  const std::size_t width = text.size() / 2 + 40;
  out() << std::string(width > text.size() ? width - text.size() : 0, ' ') << text << "\n";
}

void printFrameLine() {
  out() << kFrameLine << "\n";
}

void printBlankLines(int n) {
  for (int i = 0; i < n; ++i) out() << "\n";
}
