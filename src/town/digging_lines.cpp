/*
 * Shows one of ten fixed "nothing found" notices for a fruitless dig, chosen by a ten-sided roll.
 */
#include "town/digging_lines.h"

#include <array>

#include "runtime/notices.h"
#include "runtime/random.h"

namespace {
constexpr std::array<const char*, 10> kDiggingLines = {
    "You dig... finding nothing of relative importance.",
    "You dig... finding nothing new so far.",
    "You dig... finding yourself bored out of your mind.",
    "You dig... finding nothing of value.",
    "You dig... finding that you're completely bored.",
    "You dig... finding that you're very bored.",
    "You dig... finding nothing too insightful.",
    "You dig... finding that you're miserable.",
    "You dig... finding nothing new.",
    "You dig... finding yourself unfulfilled.",
};
}  // namespace

void printDiggingLine() {
  // rollDie(10) - 1 maps the rolls 1 to 10 onto the indexes 0 to 9, so a roll of 10 shows the last
  // line.
  showNotice(kDiggingLines[static_cast<std::size_t>(rollDie(10) - 1)]);
}
