#include "talk/guardian_portrait.h"

#include <iterator>
#include <string>

#include "pictures/picture_rows.h"

namespace {

// clang-format off
// The crystal ball widens from its rim to 23 columns, glinting at the upper left, and rests
// on a studded stand; every row is centred on column 39 and padded to 79 columns.
constexpr const char* kBallRows[] = {
    R"(                                    .-'''-.                                    )",
    R"(                                  .'+ %    '.                                  )",
    R"(                                / +#%   .     \                                )",
    R"(                              / %##+      .     \                              )",
    R"(                             |  +#%    .         |                             )",
    R"(                            |   +    .         .  |                            )",
    R"(                            \    .        .       /                            )",
    R"(                            '-.___.-'''''''-.___.-'                            )",
    R"(                           |===o000=========000o===|                           )",
};
static_assert(std::size(kBallRows) == 9);
// clang-format on

}  // namespace

void drawGuardianPortrait() {
  const std::string blank(79, ' ');
  for (int i = 0; i < 3; ++i) pictures::printRow(blank);
  pictures::printRows(kBallRows);
}
