/*
 * Maps a weapon-type word to a ten-row picture, which drawWeaponArt prints between two frame lines
 * in colour 10. The pictures live in fixed arrays. kPictures pairs each array with the exact word
 * that selects it; equippedWeaponPicture searches that table and returns a span over the chosen
 * rows. drawWeaponArt reads the equipped weaponType from shared equipment state. An unmatched word
 * still produces a block of the same height, so the screen below it does not shift.
 */
#include "loot/equipped_weapon_art.h"

#include <iterator>

#include "runtime/print_stream.h"
#include "runtime/layout.h"
#include "runtime/terminal.h"
#include "state/equipment.h"

namespace {
// clang-format off
constexpr const char* kEquippedSword[10] = {
    "                                                                              ",
    "                           /\\                                                 ",
    "                          |  |                                                ",
    "            _____________ |  | ___________________________________            ",
    "           O_____________)|  |(===================================\\           ",
    "                          |  | ___________________________________/           ",
    "                          |  |                                                ",
    "                           \\/                                                 ",
    "                                                                              ",
    "                                                                              ",
};
// Like the other pictures, ten rows with trailing spaces. The dagger's blade is shorter than the
// sword's, and its last two rows are blank.
constexpr const char* kEquippedDagger[10] = {
    "                                                                              ",
    "                                __                                            ",
    "                               |  |                                           ",
    "                       _______ |  | ____________________                      ",
    "                      (_______)|  |(___________________>                      ",
    "                               |  |                                           ",
    "                               |__|                                           ",
    "                               '  '                                           ",
    "                                                                              ",
    "                                                                              ",
};
// Counting from one, the bow uses only rows 3 to 7. The blank rows around it still make up the ten
// the span expects.
constexpr const char* kEquippedBow[10] = {
    "                                                                              ",
    "                                                                              ",
    "                        ___.----------------------.___                        ",
    "                    _.-'                              '-._                    ",
    "                .-''                                      ''-.                ",
    "               /                                              \\               ",
    "              <________________[]______________________________>              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
};
// The crossbow is the only picture that draws on its first row, with its prod running from row 1
// to row 9.
constexpr const char* kEquippedCrossbow[10] = {
    "                                                |\\                            ",
    "                                                | \\                           ",
    "                                                |  \\                          ",
    "                    ____________________________|---\\---.                     ",
    "                   (____________________________|    |====>                   ",
    "                                                |---/---'                     ",
    "                                                |  /                          ",
    "                                                | /                           ",
    "                                                |/                            ",
    "                                                                              ",
};
// The wand's sparkle centres on the -o- in row 5, at the tip of the shaft.
constexpr const char* kEquippedWand[10] = {
    "                                                                              ",
    "                                                   *                          ",
    "                                                 * | *                        ",
    "                                                  \\|/                         ",
    "                         ________________________ -o-                         ",
    "                        (________________________)/|\\                         ",
    "                                                 * | *                        ",
    "                                                   *                          ",
    "                                                                              ",
    "                                                                              ",
};
// The staff's orb sits at the right end, rows 3 to 8, with the shaft leading into it on rows 5 and
// 6.
constexpr const char* kEquippedStaff[10] = {
    "                                                                              ",
    "                                                                              ",
    "                                                             .--.             ",
    "                                                            /    \\            ",
    "            _______________________________________________|  ()  |           ",
    "           (_______________________________________________|      |           ",
    "                                                            \\    /            ",
    "                                                             '--'             ",
    "                                                                              ",
    "                                                                              ",
};
// The mace's spiked head spans rows 2 to 9 at the right of the handle.
constexpr const char* kEquippedMace[10] = {
    "                                                                              ",
    "                                                   \\  |  /                    ",
    "                                                    .-^-.                     ",
    "                                                  ./     \\.                   ",
    "                 ________________________________|  *   *  |                  ",
    "                (________________________________|    *    |--                ",
    "                                                  '\\     /'                   ",
    "                                                    '-.-'                     ",
    "                                                   /  |  \\                    ",
    "                                                                              ",
};
// The maul's square head spans rows 2 to 8, with the handle entering on rows 5 and 6.
constexpr const char* kEquippedMaul[10] = {
    "                                                                              ",
    "                                                     __________               ",
    "                                                    |  ______  |              ",
    "                                                    | |      | |              ",
    "               _____________________________________| |      | |              ",
    "              (_____________________________________| |______| |              ",
    "                                                    |          |              ",
    "                                                    |__________|              ",
    "                                                                              ",
    "                                                                              ",
};
// The axe's blade hangs over rows 2 to 9. Its handle end opens with '[' where the others use '('.
constexpr const char* kEquippedAxe[10] = {
    "                                                                              ",
    "                                                       ______                 ",
    "                                                      |      \\                ",
    "                                                      |       \\               ",
    "               _______________________________________|        |              ",
    "              [_______________________________________|        |              ",
    "                                                      |       /               ",
    "                                                      |      /                ",
    "                                                      |_____/                 ",
    "                                                                              ",
};
// The polearm's blade sits on rows 2 to 6, with a hook trailing down to row 9.
constexpr const char* kEquippedPolearm[10] = {
    "                                                                              ",
    "                                                         _____                ",
    "                                                         |     \\              ",
    "                                                         |      \\             ",
    "         ________________________________________________|      |_____        ",
    "        (________________________________________________|______|____>        ",
    "                                                          \\                   ",
    "                                                           \\                  ",
    "                                                            >                 ",
    "                                                                              ",
};
// clang-format on

struct EquippedPicture {
  // Compared with the type using ==, so case and spacing must agree exactly: Sword finds its
  // picture and sword does not.
  const char* type;
  // Points at the first of a picture's rows. equippedWeaponPicture builds a span of ten from it,
  // so each array must hold at least ten.
  const char* const* rows;
};
// In the order the type words are tested.
constexpr EquippedPicture kPictures[] = {
    {"Sword", kEquippedSword},       {"Dagger", kEquippedDagger}, {"Bow", kEquippedBow},
    {"Crossbow", kEquippedCrossbow}, {"Wand", kEquippedWand},     {"Staff", kEquippedStaff},
    {"Mace", kEquippedMace},         {"Maul", kEquippedMaul},     {"Axe", kEquippedAxe},
    {"Polearm", kEquippedPolearm},
};
// This checks the number of table entries only. The ten rows per picture rest on each array being
// declared with ten entries.
static_assert(std::size(kPictures) == 10);
}  // namespace

// Scans kPictures in order and returns the first exact match. The words are all distinct, so the
// order only sets how many comparisons run: one for Sword, ten for Polearm. The span views a
// static array, so it stays valid for the whole run.
std::span<const char* const> equippedWeaponPicture(const std::string& type) {
  for (const EquippedPicture& picture : kPictures) {
    if (type == picture.type) return {picture.rows, 10};
  }
  // A default span has size zero, which drawWeaponArt tests with empty().
  return {};
}

// Output is one blank line, a frame line, ten picture rows and a frame line, all in colour 10.
// Colour 15 is set after the block.
void drawWeaponArt() {
  out() << "\n";
  setTextColor(10);
  printFrameLine();
  const std::span<const char* const> rows = equippedWeaponPicture(weaponType);
  if (rows.empty()) {
    // Ten blank lines keep the block the same height as a known type, for example when weaponType
    // is empty.
    printBlankLines(10);
  } else {
    // The span's size fixes the count at ten, each row followed by a newline.
    for (const char* row : rows) out() << row << "\n";
  }
  printFrameLine();
  // Puts the text colour back so whatever prints next is in 15, not the frame's 10.
  setTextColor(15);
}
