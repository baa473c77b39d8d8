#include "creation/screen_kit.h"

#include <sstream>

#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace creation {

void printFrameLine() {
  out() << kFrameLine << "\n";
}

void printPromptFrame() {
  out() << kFrameLine << "\n>";
}

void printCentered(const std::string& text) {
  const std::size_t width = text.size() / 2 + 40;
  out() << std::string(width > text.size() ? width - text.size() : 0, ' ') << text << "\n";
}

void printKey(const std::string& key) {
  setTextColor(10);
  out() << key;
  setTextColor(15);
}

std::string firstWord(const std::string& line) {
  std::istringstream words(line);
  std::string word;
  words >> word;
  return word;
}

std::string readWord() {
  return firstWord(terminal.readLine());
}

}  // namespace creation
