/*
 * Holds the ten crossbow pictures as fixed rows of text and returns them as one read-only span of
 * row spans. Each picture is an array of 11 blank-padded strings. The table of WeaponPictureRows
 * refers to those arrays, which have static storage, so the returned span stays valid for the
 * whole run. The pictures repeat four shapes: pictures 1, 5 and 9 share one, 2, 6 and 10 share
 * another, 3 and 7 a third, and 4 and 8 a fourth. Each repeat sits further right and has a longer
 * stock. Picture 1 uses rows 2 to 8 only: limbs from row 2 to row 8, the stock on rows 4 and 5,
 * and a "==>" bolt on row 5.
 */
#include <iterator>

#include "loot/weapon_picture_families.h"

namespace {
// clang-format off
constexpr const char* kCrossbow1[] = {
    "                                                                              ",
    "                                                                              ",
    "                                             |\\                               ",
    "                                             | \\                              ",
    "                            _________________|--\\--.                          ",
    "                           (_________________|   |==>                         ",
    "                                             |--/--'                          ",
    "                                             | /                              ",
    "                                             |/                               ",
    "                                                                              ",
    "                                                                              ",
};
// The second shape has limbs four rows tall, running from row 1 to row 9, and a longer "====>"
// bolt than the first shape's "==>". Only rows 0 and 10 stay blank. The stock's upper edge stays
// on row 4 and its lower edge on row 5, as in picture 1, so every shape lines its stock up on the
// same rows.
constexpr const char* kCrossbow2[] = {
    "                                                                              ",
    "                                           |\\                                 ",
    "                                           | \\                                ",
    "                                           |  \\                               ",
    "                           ________________|---\\---.                          ",
    "                          (________________|    |====>                        ",
    "                                           |---/---'                          ",
    "                                           |  /                               ",
    "                                           | /                                ",
    "                                           |/                                 ",
    "                                                                              ",
};
// The third shape fills all 11 rows. Each limb stroke is doubled: in source, "\\\\" is two
// backslashes on screen and "//" is two slashes. Single tips stand on row 0 above the limbs and on
// row 10 below them. The bolt is "||===>", which starts with the doubled string line.
constexpr const char* kCrossbow3[] = {
    "                                             \\                                ",
    "                                            |\\\\                               ",
    "                                            | \\\\                              ",
    "                                            |  \\\\                             ",
    "                          __________________|---\\\\--.                         ",
    "                         (__________________|    ||===>                       ",
    "                                            |---//--'                         ",
    "                                            |  //                             ",
    "                                            | //                              ",
    "                                            |//                               ",
    "                                             /                                ",
};
// The fourth shape is the first shape's limbs with a "[#]" block where the bolt leaves the stock.
// A '=' bar closed by ticks lies on row 6 beneath the stock. This is the only shape that puts ink
// to the left of the limbs below the stock.
constexpr const char* kCrossbow4[] = {
    "                                                                              ",
    "                                                                              ",
    "                                               |\\                             ",
    "                                               | \\                            ",
    "                         ______________________|--\\--.                        ",
    "                        (______________________|  [#]=>                       ",
    "                         '=========='          |--/--'                        ",
    "                                               | /                            ",
    "                                               |/                             ",
    "                                                                              ",
    "                                                                              ",
};
// The first shape again, with the limbs further right and a stock long enough to reach them. The
// limb, stock and bolt rows are the same as picture 1's.
constexpr const char* kCrossbow5[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                 |\\                           ",
    "                                                 | \\                          ",
    "                         ________________________|--\\--.                      ",
    "                        (________________________|   |==>                     ",
    "                                                 |--/--'                      ",
    "                                                 | /                          ",
    "                                                 |/                           ",
    "                                                                              ",
    "                                                                              ",
};
// The second shape again: limbs from row 1 to row 9 and the "====>" bolt, moved further right with
// a longer stock.
constexpr const char* kCrossbow6[] = {
    "                                                                              ",
    "                                              |\\                              ",
    "                                              | \\                             ",
    "                                              |  \\                            ",
    "                       _______________________|---\\---.                       ",
    "                      (_______________________|    |====>                     ",
    "                                              |---/---'                       ",
    "                                              |  /                            ",
    "                                              | /                             ",
    "                                              |/                              ",
    "                                                                              ",
};
// The third shape again, with doubled limbs and tips on rows 0 and 10, moved further right with a
// longer stock.
constexpr const char* kCrossbow7[] = {
    "                                                 \\                            ",
    "                                                |\\\\                           ",
    "                                                | \\\\                          ",
    "                                                |  \\\\                         ",
    "                       _________________________|---\\\\--.                     ",
    "                      (_________________________|    ||===>                   ",
    "                                                |---//--'                     ",
    "                                                |  //                         ",
    "                                                | //                          ",
    "                                                |//                           ",
    "                                                 /                            ",
};
// The fourth shape again. The '=' bar on row 6 is longer along with the stock, and the "[#]" block
// is kept on the bolt line.
constexpr const char* kCrossbow8[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                   |\\                         ",
    "                                                   | \\                        ",
    "                      _____________________________|--\\--.                    ",
    "                     (_____________________________|  [#]=>                   ",
    "                      '================='          |--/--'                    ",
    "                                                   | /                        ",
    "                                                   |/                         ",
    "                                                                              ",
    "                                                                              ",
};
// The first shape for the third time, with the limbs further right than in pictures 1 and 5.
constexpr const char* kCrossbow9[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                    |\\                        ",
    "                                                    | \\                       ",
    "                     _______________________________|--\\--.                   ",
    "                    (_______________________________|   |==>                  ",
    "                                                    |--/--'                   ",
    "                                                    | /                       ",
    "                                                    |/                        ",
    "                                                                              ",
    "                                                                              ",
};
// The second shape for the third time, with its stock the longest of the three pictures of that
// shape.
constexpr const char* kCrossbow10[] = {
    "                                                                              ",
    "                                                  |\\                          ",
    "                                                  | \\                         ",
    "                                                  |  \\                        ",
    "                    ______________________________|---\\---.                   ",
    "                   (______________________________|    |====>                 ",
    "                                                  |---/---'                   ",
    "                                                  |  /                        ",
    "                                                  | /                         ",
    "                                                  |/                          ",
    "                                                                              ",
};
// clang-format on
constexpr WeaponPictureRows kCrossbowPictures[] = {
    kCrossbow1, kCrossbow2, kCrossbow3, kCrossbow4, kCrossbow5,
    kCrossbow6, kCrossbow7, kCrossbow8, kCrossbow9, kCrossbow10,
};
// Only the number of pictures is checked, not that each picture has 11 rows; a picture of another
// length would still compile and only change that span's size. The header numbers pictures from 1,
// so picture n is element n − 1 of the returned span.
static_assert(std::size(kCrossbowPictures) == 10);
}  // namespace

// The table converts to a span over all ten entries. The rows are shared, not copied, and each
// element's size gives that picture's row count.
std::span<const WeaponPictureRows> crossbowPictures() {
  return kCrossbowPictures;
}
