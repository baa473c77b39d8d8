/*
 * Draws the Voice's portrait from three fixed pictures of kVoiceRows rows each, chosen by a
 * variant number from 1 to 3. drawVoicePortrait rolls a variant on every call, so consecutive
 * pages of one beat can show different orbs. Rows are fetched one at a time through
 * voicePortraitRow, which turns any out-of-range variant or row into an empty string.
 * printVoicePortraitRows therefore prints a blank line instead of reading past a picture.
 */
#include "story/voice_portrait.h"

#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"

namespace {

// The Voice speaks from an orb: wrapped in a swirl, reaching out with jagged branches, or
// alone. The bright spot at its upper left is where it looks from.
// clang-format off
constexpr const char* kSwirlingOrb[kVoiceRows] = {
    "",
    "               +  *   %%  +                           +  %%   *   +",
    "          *   %%%  +    *          _.--------._        *   %%%  +   *",
    "              +*%%     *        .-'%%##        '-.       *    %%*+",
    "             %%+     *         /%%##%%            \\        *    +%%",
    "           *  %%   +          /%##%     .          \\         +   %%  *",
    "            +  %%%*  +       |%#%            .      |      +  *%%%  +",
    "              *  %%%%+       |%%      .             |      +%%%%  *",
    "             +    *%%%%*     |   .           .      |    *%%%%*    +",
    "                +   %%%*+    |         .            |   +*%%%   +",
    "              *   + %%%      |    .            .    |     %%% +   *",
    "             +   %%%*         \\          .         /        *%%%   +",
    "               %%%%   *        \\    .          .  /       *   %%%%",
    "             *%%%  +            '-.          _.-'            +  %%%*",
    "              %%*   +  *           '--------'            *  +   *%%",
    "            +  *%%%   +          ~~~~~~~~~~~~~~           +   %%%*  +",
    "               +  * %%%%  *                             *  %%%%  * +",
    "",
    "",
    "",
};
// Variant 2. Like the other pictures it has exactly kVoiceRows entries, with empty strings padding
// the rows above and below so all three keep the same height.
constexpr const char* kBranchingOrb[kVoiceRows] = {
    "",
    "",
    "",
    "                         __                           __",
    "                  /\\_  _/          _.--------._         \\_  _/\\",
    "               _/\\/   \\/        .-'%%##        '-.        \\/   \\/\\_",
    "            __/          _     /%%##%%            \\    _          \\__",
    "             /    \\_/\\_/\\/    /%##%     .          \\    \\/\\_/\\_/    \\",
    "                  __/        |%#%            .      |         \\__",
    "            _/\\_/            |%%      .             |            \\_/\\_",
    "                 \\__/\\_____  |   .           .      | ____/\\__/",
    "               _/            |         .            |           \\_",
    "            __/   /\\_        |    .            .    |       _/\\   \\__",
    "                 /   \\/\\___   \\          .         /  ___/\\/   \\",
    "              /\\/              \\    .          .  /             \\/\\",
    "             /    \\_/\\_         '-.          _.-'         _/\\_/    \\",
    "                       \\_          '--------'           _/",
    "                  /\\_/\\  \\_      ~~~~~~~~~~~~~~       _/  /\\_/\\",
    "                 /     \\                                 /     \\",
    "",
};
// Variant 3, the orb alone. The orb starts at the same column in all three pictures, so between
// variants only its surroundings and its starting row change.
constexpr const char* kQuietOrb[kVoiceRows] = {
    "",
    "",
    "",
    "                                   _.--------._",
    "                                .-'%%##        '-.",
    "                               /%%##%%            \\",
    "                              /%##%     .          \\",
    "                             |%#%            .      |",
    "                             |%%      .             |",
    "                             |   .           .      |",
    "                             |         .            |",
    "                             |    .            .    |",
    "                              \\          .         /",
    "                               \\    .          .  /",
    "                                '-.          _.-'",
    "                                   '--------'",
    "                                 ~~~~~~~~~~~~~~",
    "",
    "",
    "",
};
// clang-format on

const char* const* voicePicture(int variant) {
  // Any variant other than 1 or 2 falls to the quiet orb. voicePortraitRow filters out everything
  // outside 1 to 3 before calling, so in practice the default serves only variant 3.
  switch (variant) {
    case 1:
      return kSwirlingOrb;
    case 2:
      return kBranchingOrb;
    default:
      return kQuietOrb;
  }
}

}  // namespace

const char* voicePortraitRow(int variant, int row) {
  // Rows are counted from 1, so row 1 reads entry 0 and row kVoiceRows (20) reads entry 19. Row 0,
  // row 21 or variant 4 give an empty string.
  if (variant < 1 || variant > 3 || row < 1 || row > kVoiceRows) return "";
  return voicePicture(variant)[row - 1];
}

void printVoicePortraitRows(int variant, int firstRow, int lastRow) {
  setTextColor(11);
  // Both ends are included: rows 1 to 20 print twenty lines, and a firstRow above lastRow prints
  // nothing. Every row, including an empty one, ends with its own newline, so the output takes one
  // line per row asked for.
  for (int row = firstRow; row <= lastRow; ++row) out() << voicePortraitRow(variant, row) << "\n";
  setTextColor(15);
}

void drawVoicePortrait() {
  // Only the variant is random: uniformInt draws 1 to 3 inclusive, and the whole picture is
  // printed every time.
  printVoicePortraitRows(uniformInt(diceEngine, 1, 3), 1, kVoiceRows);
}
