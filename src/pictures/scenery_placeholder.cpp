// Stand-in sceneries until the picture generators land: the same choices and records,
// plainer pictures.
#include <string>

#include "pictures/picture_generator.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"

void PictureGenerator::drawScenery(std::int32_t variant, std::int32_t style, std::int32_t lean) {
  (void)lean;
  // The low bit of the draw picks style 1 or 2.
  if (style != 1 && style != 2) style = 1 + static_cast<std::int32_t>(randomEngine.next() & 1u);
  if (variant >= 1) {
    // Maps any positive variant into 1 to 6. For example, 7 gives 1, and 12 gives 0, which becomes
    // 6.
    variant %= 6;
    if (variant == 0) variant = 6;
  } else {
    variant = randomMod(6, 1);
  }
  // One skyline per variant, printed on all eight rows after an 8-space indent.
  static const char* const kSkylines[6] = {"  /\\      /\\  ", " ~~~~~~~~~~~~~ ", "  ^  ^^  ^  ^ ",
                                           " _/\\_/\\__/\\_ ", "  ( )( )( )   ",  " |||  |||  || "};
  out() << "\n";
  for (int row = 0; row < 8; ++row) {
    std::string line = std::string(8, ' ') + kSkylines[variant - 1];
    // Style 2 marks only row 5, with a green "X" in brackets, and then sets white back.
    if (style == 2 && row == 5) {
      out() << line << "   [";
      setTextColor(10);
      out() << "X";
      setTextColor(15);
      out() << "]\n";
    } else {
      out() << line << "\n";
    }
  }
  // A 79-column underline closes the picture before the style and variant are recorded.
  out() << std::string(79, '_') << "\n";
  sceneryStyle = style;
  sceneryVariant = variant;
}
