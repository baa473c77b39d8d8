#include "runtime/typed_words.h"

#include "runtime/terminal.h"

namespace {
// Any blank separates words: a tab typed between words must not join them.
constexpr const char* kBlanks = " \t\n\v\f\r";
}  // namespace

std::string firstWord(const std::string& line) {
  const std::size_t start = line.find_first_not_of(kBlanks);
  if (start == std::string::npos) return "";
  const std::size_t end = line.find_first_of(kBlanks, start);
  return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string readFirstWord() {
  return firstWord(terminal.readLine());
}

std::string firstWordOr(const std::string& line, const std::string& previous) {
  const std::string word = firstWord(line);
  return word.empty() ? previous : word;
}
