/*
 * Holds the thirteen dagger pictures as fixed rows of text and returns them as one read-only span
 * of row spans, in the WeaponPictureRows form the header declares. Each picture is 11 blank-padded
 * rows with the handle on the left, the guard in the middle and the point on the right. Handle and
 * blade sit on rows 4 and 5 in every picture. Pictures 8 to 13 repeat the shapes of 1 to 6 in
 * order, each starting further left with a longer handle and blade. Picture 7 has no repeat.
 * Picture 1 uses rows 4 to 6 only: an open handle, a plain blade ending in "/", and one tick under
 * the join.
 */
#include <iterator>

#include "loot/weapon_picture_families.h"

namespace {
// clang-format off
constexpr const char* kDagger1[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                 ___ ___________                              ",
    "                                (___|__________/                              ",
    "                                    '                                         ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
};
// A boxed guard crosses the grip: a cap on row 3, "| |" through rows 4 and 5, and a "|_|" foot on
// row 6. The blade ends in a ">" point rather than picture 1's "/". The ink spans rows 3 to 6.
constexpr const char* kDagger2[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                     _                                        ",
    "                                 ___| |__________                             ",
    "                                (___| |_________>                             ",
    "                                    |_|                                       ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
};
// A closed pommel, "(___)", stands on rows 4 and 5, with a gap on row 4 before the blade. Two
// ticks, "''", sit on row 6 under the join, and the point is ">".
constexpr const char* kDagger3[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                               ___  ____________                              ",
    "                              (___)|____________>                             ",
    "                                   ''                                         ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
};
// A diamond guard: "/\" on row 3 and "\/" on row 6 close the "|  |" sides around the grip. In
// source, "\\" prints one backslash, so the escaped text is one character longer than what appears
// on screen. The blade ends in "/".
constexpr const char* kDagger4[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                    /\\                                        ",
    "                               ____|  |___________                            ",
    "                              (____|  |__________/                            ",
    "                                    \\/                                        ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
};
// Picture 2's boxed guard with a serrated blade. The source "/\\/\\" prints as "/\/\" on row 4,
// and row 5 begins with the mirror "\/\/", so the two edges zigzag against each other. Only row 5
// carries the ">" point.
constexpr const char* kDagger5[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                    _                                         ",
    "                               ____| |/\\/\\/\\/\\/\\/\\                            ",
    "                              (____| |\\/\\/\\/\\/\\/\\/>                           ",
    "                                   |_|                                        ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
};
// A banded guard, "|=|", is three rows tall, from row 4 to row 6. A dot sits above it on row 3 and
// a tick below on row 7, so this shape's ink spans rows 3 to 7. The blade ends in "/".
constexpr const char* kDagger6[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                   .                                          ",
    "                             _____|=|______________                           ",
    "                            (_____|=|_____________/                           ",
    "                                  |=|                                         ",
    "                                   '                                          ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
};
// The tallest guard: a "|  |" column from row 3 to row 6, capped by "__" on row 2 and closed by
// "|__|" on row 7 and "'  '" on row 8. The ink spans rows 2 to 8. The handle, "(_____)", and the
// blade sit on either side of the column on rows 4 and 5. No later picture repeats this shape.
constexpr const char* kDagger7[] = {
    "                                                                              ",
    "                                                                              ",
    "                                    __                                        ",
    "                                   |  |                                       ",
    "                             _____ |  | ____________                          ",
    "                            (_____)|  |(___________>                          ",
    "                                   |  |                                       ",
    "                                   |__|                                       ",
    "                                   '  '                                       ",
    "                                                                              ",
    "                                                                              ",
};
// Picture 1's shape again: open handle, plain blade ending in "/", and one tick under the join,
// starting further left with a longer handle and blade. From here on, each picture repeats the
// next of pictures 1 to 6 in turn.
constexpr const char* kDagger8[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                             ______ _________________                         ",
    "                            (______|________________/                         ",
    "                                   '                                          ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
};
// Picture 2's shape again: boxed guard from row 3 to row 6 and a ">" point, with a longer handle
// and blade.
constexpr const char* kDagger9[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                   _                                          ",
    "                           _______| |________________                         ",
    "                          (_______| |_______________>                         ",
    "                                  |_|                                         ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
};
// Picture 3's shape again: closed pommel, a gap before the blade, and two ticks on row 6 under the
// join, with a longer handle and blade.
constexpr const char* kDagger10[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                           ______  __________________                         ",
    "                          (______)|__________________>                        ",
    "                                  ''                                          ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
};
// Picture 4's diamond guard again, with its tips on rows 3 and 6 and a "/" point, on a longer
// handle and blade.
constexpr const char* kDagger11[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                   /\\                                         ",
    "                           _______|  |_________________                       ",
    "                          (_______|  |________________/                       ",
    "                                   \\/                                         ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
};
// Picture 5's serrated shape with more teeth. Each "/\\" or "\\/" pair in source is two screen
// columns, so the zigzag's width on screen is two thirds of its escaped length in source.
constexpr const char* kDagger12[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                _                                             ",
    "                         ______| |/\\/\\/\\/\\/\\/\\/\\/\\/\\/\\                        ",
    "                        (______| |\\/\\/\\/\\/\\/\\/\\/\\/\\/\\/>                       ",
    "                               |_|                                            ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
};
// Picture 6's banded guard with a dot above and a tick below, on a longer handle and blade. This
// is the last of the repeats.
constexpr const char* kDagger13[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                  .                                           ",
    "                         ________|=|____________________                      ",
    "                        (________|=|___________________/                      ",
    "                                 |=|                                          ",
    "                                  '                                           ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
};
// clang-format on
constexpr WeaponPictureRows kDaggerPictures[] = {
    kDagger1, kDagger2, kDagger3,  kDagger4,  kDagger5,  kDagger6,  kDagger7,
    kDagger8, kDagger9, kDagger10, kDagger11, kDagger12, kDagger13,
};
// Only the count of thirteen pictures is checked, not the row count of each picture. Picture n of
// the header's numbering is element n − 1 of the returned span.
static_assert(std::size(kDaggerPictures) == 13);
}  // namespace

// The table and the row arrays it refers to have static storage, so the span returned here stays
// valid for the whole run. The rows are shared, not copied.
std::span<const WeaponPictureRows> daggerPictures() {
  return kDaggerPictures;
}
