/*
 * Defines the creation screens' prompt frame, the green menu keys and a one-word reader over
 * terminal.readLine.
 */
#include "creation/screen_kit.h"

#include <sstream>

#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace creation {

void printPromptFrame() {
  out() << kFrameLine << "\n>";
}

void printKey(const std::string& key) {
  setTextColor(10);
  out() << key;
  setTextColor(15);
}

std::string readWord() {
  return firstWord(terminal.readLine());
}

}  // namespace creation
