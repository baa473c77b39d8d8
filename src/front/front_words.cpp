/*
 * Gives a line's first word, or previous when it has none.
 */
#include <sstream>

#include "front/front_menus.h"

std::string firstWordOr(const std::string& line, const std::string& previous) {
  std::istringstream words(line);
  std::string word;
  return words >> word ? word : previous;
}
