#include "talk/guardian_portrait.h"

#include <iterator>

#include "pictures/picture_rows.h"

namespace {

// clang-format off
// Three blank rows, then the Guardian's crystal ball on its stand.
constexpr const char* kGuardianRows[] = {
    "",
    "",
    "",
    R"(                                 .-'''''-.)",
    R"(                               .'  *   .  '.)",
    R"(                              /  .    *   . \)",
    R"(                              |  *   .   *  |)",
    R"(                              \ .    *    . /)",
    R"(                               '.   .   * .')",
    R"(                                _'-.___.-'_)",
    R"(                              /___/=====\___\)",
    R"(                             [_______________])",
};
static_assert(std::size(kGuardianRows) == 12);
// clang-format on

}  // namespace

void drawGuardianPortrait() {
  pictures::printRows(kGuardianRows);
}
