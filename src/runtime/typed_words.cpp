#include "runtime/typed_words.h"

#include "runtime/terminal.h"

std::string firstWord(const std::string& line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string::npos) return "";
  const std::size_t end = line.find(' ', start);
  return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string readFirstWord() { return firstWord(terminal.readLine()); }

std::string firstWordOr(const std::string& line, const std::string& previous) {
  const std::string word = firstWord(line);
  return word.empty() ? previous : word;
}
