// Charm and shield pictures of the item offers: 11 rows each, centred, in the current
// colour. An empty top row leaves the screen row alone; a row of blanks clears it.
#include <iterator>
#include <span>

#include "pictures/picture_generator.h"
#include "pictures/picture_rows.h"

namespace {

// Each picture takes 11 consecutive entries of its table, so picture n starts at entry (n - 1) *
// 11; picture 3, for example, spans entries 22 to 32.
constexpr int kItemPictureHeight = 11;
// A full row of spaces used as a picture's top row (or, in charm 5, its first two rows) so that
// drawing it blanks what was on those screen rows before.
constexpr const char* kBlankRow =
    "                                                                               ";

// clang-format off
constexpr const char* kCharmRows[] = {
    // 1: an amulet hanging from a chain of beads
    "",
    R"(                                o                                              )",
    R"(                                 o                                             )",
    R"(                                  o                                            )",
    R"(                                   'o                                          )",
    R"(                                     'o                                        )",
    R"(                                  .--(_)--.                                    )",
    R"(                                 /  .---.  \                                   )",
    R"(                                |  ( (*) )  |                                  )",
    R"(                                 \  '---'  /                                   )",
    R"(                                  '-.___.-'                                    )",
    // 2: a pouch tied at its neck
    "",
    R"(                                   (\    /)                                    )",
    R"(                                    \'--'/                                     )",
    R"(                                  .-'===='-.                                   )",
    R"(                                 /   .--.   \                                  )",
    R"(                                /   |<><>|   \                                 )",
    R"(                               |    |<><>|    |                                )",
    R"(                              |     '----'     |                               )",
    R"(                              |                |                               )",
    R"(                               \              /                                )",
    R"(                                '-.________.-'                                 )",
    // 3: a medallion with studs and a diamond-shaped gem
    kBlankRow,
    R"(                                    .------.                                   )",
    R"(                                 .-'        '-.                                )",
    R"(                                / o            \                               )",
    R"(                               |  o       /\    |                              )",
    R"(                               |  o      <  >   |                              )",
    R"(                               |  o       \/    |                              )",
    R"(                               |  o             |                              )",
    R"(                                \ o            /                               )",
    R"(                                 '-.        .-'                                )",
    R"(                                    '------'                                   )",
    // 4: a charm coiled into a spiral
    kBlankRow,
    R"(                                   .--------.                                  )",
    R"(                                 .'  .----.  '.                                )",
    R"(                                /  .' .--. '.  \                               )",
    R"(                               |  /  / () \  \  |                              )",
    R"(                              |  |  | '--' |  |  |                             )",
    R"(                               |  \  '----'  /  /                              )",
    R"(                                \  '-.____.-'  .'                              )",
    R"(                                / '.______.-'                                  )",
    R"(                               /                                               )",
    R"(                              '                                                )",
    // 5: a lidded jar with a loop of cord
    kBlankRow,
    kBlankRow,
    R"(                              .-.    ________                                  )",
    R"(                             (   ) .'        '.                                )",
    R"(                              '-'  |__________|                                )",
    R"(                                 .'            '.                              )",
    R"(                                 |   ~~~~~~~~   |                              )",
    R"(                                 |   ~~~~~~~~   |                              )",
    R"(                                 |              |                              )",
    R"(                                 '.            .'                              )",
    R"(                                   '----------'                                )",
    // 6: a cluster of crystal shards
    R"(                                       /\                                      )",
    R"(                               /\     /  \     /\                              )",
    R"(                              /  \   | /\ |   /  \                             )",
    R"(                             |    \  |/  \|  /    |                            )",
    R"(                            |  /\  \ |    | /  /\  |                           )",
    R"(                             \  /  \ \|  |/ /  \  /                            )",
    R"(                              \/    \ \  / /    \/                             )",
    R"(                               '.    \ \/ /    .'                              )",
    R"(                                 '-._\    /_.-'                                )",
    R"(                                  (__________)                                 )",
    R"(                                   '--------'                                  )",
};
// Pins the charm table to exactly six 11-row pictures, so the slice taken in printItemPicture for
// any variant from 1 to 6 stays inside it; adding a picture means changing this 6 together with
// the 6 in settleVariant.
static_assert(std::size(kCharmRows) == 6 * kItemPictureHeight);

// Laid out like the charm table: six pictures of 11 rows in order, each led by an empty or blank
// top row, with picture n beginning at entry (n - 1) * 11.
constexpr const char* kShieldRows[] = {
    // 1: a round shield with a ring of dashes
    kBlankRow,
    R"(                                   .--------.                                  )",
    R"(                                 .'  ------  '.                                )",
    R"(                                / -'        '- \                               )",
    R"(                               | |            | |                              )",
    R"(                               | |    .--.    | |                              )",
    R"(                               | |    '--'    | |                              )",
    R"(                               | |            | |                              )",
    R"(                                \ -.        .- /                               )",
    R"(                                 '.  ------  .'                                )",
    R"(                                   '--------'                                  )",
    // 2: a tall shield seen at an angle
    "",
    R"(                                   __________                                  )",
    R"(                                  ||#       |                                  )",
    R"(                                  ||#       |                                  )",
    R"(                                  ||#  .-.  |                                  )",
    R"(                                  ||# ( o ) |                                  )",
    R"(                                  ||#  '-'  |                                  )",
    R"(                                  ||#       |                                  )",
    R"(                                  ||#      /                                   )",
    R"(                                  ||#   .'                                     )",
    R"(                                  '-'--'                                       )",
    // 3: a round shield crossed by a bar
    kBlankRow,
    R"(                                   .------.                                    )",
    R"(                                .-'        '-.                                 )",
    R"(                               /  o  o  o  o  \                                )",
    R"(                              |                |                               )",
    R"(                             [==================]                              )",
    R"(                             [==================]                              )",
    R"(                              |                |                               )",
    R"(                               \  o  o  o  o  /                                )",
    R"(                                '-.        .-'                                 )",
    R"(                                   '------'                                    )",
    // 4: a heater shield
    "",
    R"(                               ________________                                )",
    R"(                               |\ \ \  | / / /|                                )",
    R"(                               | \ \ \ |/ / / |                                )",
    R"(                               |\ \ \  | / / /|                                )",
    R"(                                \ \ \ \|/ / / /                                )",
    R"(                                 \ \ \ | / / /                                 )",
    R"(                                  \ \ \|/ / /                                  )",
    R"(                                   '. \|/ .'                                   )",
    R"(                                     '.|.'                                     )",
    R"(                                       '                                       )",
    // 5: a tall shield with a rounded top
    "",
    R"(                                    .----.                                     )",
    R"(                                  .'  __  '.                                   )",
    R"(                                 /   <()>   \                                  )",
    R"(                                 |    ||    |                                  )",
    R"(                                 |    ||    |                                  )",
    R"(                                 |    ||    |                                  )",
    R"(                                 |    ||    |                                  )",
    R"(                                  \   ||   /                                   )",
    R"(                                   '. || .'                                    )",
    R"(                                     '--'                                      )",
    // 6: a shield with a chevron crest
    "",
    R"(                               ________________                                )",
    R"(                               |              |                                )",
    R"(                               |      /\      |                                )",
    R"(                               |     //\\     |                                )",
    R"(                               |    //  \\    |                                )",
    R"(                               |   //    \\   |                                )",
    R"(                               |_            _|                                )",
    R"(                                 |          |                                  )",
    R"(                                 |__      __|                                  )",
    R"(                                    \____/                                     )",
};
// Same guard as for the charms: the shield table must hold six pictures of kItemPictureHeight rows
// for the offsets in printItemPicture to line up.
static_assert(std::size(kShieldRows) == 6 * kItemPictureHeight);
// clang-format on

std::int32_t settleVariant(std::int32_t variant, std::int32_t lean) {
  // A variant of 1 or more goes through pictures::wrapChoice with a range of 6; zero or a negative
  // variant hands the pick to pickLeanedChoice over 6 choices, which is the only case where lean
  // is read. Either way the result is meant to be a picture number from 1 to 6.
  return variant >= 1 ? pictures::wrapChoice(variant, 6) : pickLeanedChoice(6, lean);
}

// Expects a settled variant from 1 to 6; the 11-row window then lies inside the table, e.g.
// variant 6 gives offset 55 and entries 55 to 65, the last of the 66.
void printItemPicture(std::span<const char* const> rows, std::int32_t variant) {
  // The slice is handed to pictures::printRows unchanged, so the top row's emptiness or blanks
  // reach it as written and decide whether the first screen row is kept or cleared.
  pictures::printRows(rows.subspan((variant - 1) * kItemPictureHeight, kItemPictureHeight));
}

}  // namespace

// Draws one of the six charm pictures: a positive variant selects (via wrapChoice) which one,
// otherwise a pick leaned by lean chooses it, and the number actually shown is kept in choice1.
void PictureGenerator::drawCharmPicture(std::int32_t variant, std::int32_t lean) {
  // The parameter is overwritten with the settled number, so both the slice and choice1 see the
  // same picture number rather than the caller's raw request.
  variant = settleVariant(variant, lean);
  printItemPicture(kCharmRows, variant);
  // Stored after drawing, so after a random pick choice1 holds the number of the picture that was
  // printed and a later call can repeat it by passing that number back.
  choice1 = variant;
}

// Shares every step with drawCharmPicture except the table; both write choice1, so drawing a
// shield replaces any charm number recorded there.
void PictureGenerator::drawShieldPicture(std::int32_t variant, std::int32_t lean) {
  variant = settleVariant(variant, lean);
  // Uses the shield table with the same 11-row offsets, so a variant number means the same slot
  // position in either table.
  printItemPicture(kShieldRows, variant);
  // Holds the settled shield number in the same choice1 member the charm drawer uses.
  choice1 = variant;
}
