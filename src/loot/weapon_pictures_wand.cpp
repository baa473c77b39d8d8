/*
 * Holds the ten wand pictures as constant arrays of text rows and returns them as one span through
 * wandPictures, which the weapon reveal catalogue reads when a wand is offered. Each picture is
 * eleven rows of space-padded art showing the wand as a horizontal shaft of underscores with a tip
 * on the right. The order of kWandPictures sets the picture numbers: the catalogue numbers from 1,
 * so picture 1 is kWand1 at index 0. Backslashes are written doubled in the source, and each pair
 * prints as one. The <iterator> include supplies std::size for the count check.
 */
#include <iterator>

#include "loot/weapon_picture_families.h"

namespace {
// clang-format off
constexpr const char* kWand1[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                             \\ /                              ",
    "                                   _________ -*-                              ",
    "                                  (_________)/ \\                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
};
// Picture 2 keeps the starburst tip of picture 1 and adds a dot above and a quote below, joined by
// vertical bars, to make a taller spark on a slightly longer shaft.
constexpr const char* kWand2[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                             .                                ",
    "                                           \\ | /                              ",
    "                                 __________ -*-                               ",
    "                                (__________)/|\\                               ",
    "                                             '                                ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
};
// Picture 3 replaces the star with a round knob drawn as two stacked ( ) cells fused to the shaft
// end, with tildes trailing to its right and below it.
constexpr const char* kWand3[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                               _                              ",
    "                                ______________( )                             ",
    "                               (______________( )~                            ",
    "                                               ~ ~                            ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
};
// Picture 4 puts an o-centred burst inside a ring of asterisks. Pictures 4 and 10 are the only
// ones whose art reaches the third and ninth rows, leaving just two blank rows at the top and
// bottom.
constexpr const char* kWand4[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                *                             ",
    "                                              * | *                           ",
    "                                               \\|/                            ",
    "                               _______________ -o-                            ",
    "                              (_______________)/|\\                            ",
    "                                              * | *                           ",
    "                                                *                             ",
    "                                                                              ",
    "                                                                              ",
};
// Picture 5 caps the shaft with a rounded head outlined by .--. and '--' around a <> gem, with one
// star off its right side. Its lower shaft row ends in a backslash instead of the closing
// parenthesis the other pictures use.
constexpr const char* kWand5[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                              .--.                            ",
    "                              _______________/    \\                           ",
    "                             (_______________\\ <> /*                          ",
    "                                              '--'                            ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
};
// Picture 6 ends in a --<> point with a backslash above it, a slash below it, and stars and dots
// scattered around it.
constexpr const char* kWand6[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                  .  *                        ",
    "                                                *   \\                         ",
    "                             ___________________ --<>                         ",
    "                            (___________________)  / .                        ",
    "                                                *    *                        ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
};
// Pictures 7 to 10 repeat the tips of pictures 1 to 4 in the same order. Their shafts are much
// longer and start further left, and the tips sit further right. Picture 7 therefore matches
// picture 1 apart from the shaft length and position.
constexpr const char* kWand7[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                   \\ /                        ",
    "                           _______________________ -*-                        ",
    "                          (_______________________)/ \\                        ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
};
// Picture 8 is the spark of picture 2 on the longer shaft.
constexpr const char* kWand8[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                     .                        ",
    "                                                   \\ | /                      ",
    "                           ________________________ -*-                       ",
    "                          (________________________)/|\\                       ",
    "                                                     '                        ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
};
// Picture 9 is the knob of picture 3 on the longer shaft, keeping the same tilde wisps.
constexpr const char* kWand9[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                      _                       ",
    "                         ____________________________( )                      ",
    "                        (____________________________( )~                     ",
    "                                                      ~ ~                     ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
    "                                                                              ",
};
// Picture 10 is the ringed burst of picture 4 on the longer shaft. As the last table entry, it is
// number 10 in the catalogue.
constexpr const char* kWand10[] = {
    "                                                                              ",
    "                                                                              ",
    "                                                       *                      ",
    "                                                     * | *                    ",
    "                                                      \\|/                     ",
    "                        _____________________________ -o-                     ",
    "                       (_____________________________)/|\\                     ",
    "                                                     * | *                    ",
    "                                                       *                      ",
    "                                                                              ",
    "                                                                              ",
};
// clang-format on
constexpr WeaponPictureRows kWandPictures[] = {
    kWand1, kWand2, kWand3, kWand4, kWand5, kWand6, kWand7, kWand8, kWand9, kWand10,
};
// Pins the table at exactly ten entries, so adding or removing a picture breaks the build until
// this count is changed too. The count also bounds the numbers the reveal code draws and accepts
// for wands.
static_assert(std::size(kWandPictures) == 10);
}  // namespace

// Returns a view over the static table, not a copy. The arrays live for the whole program, so the
// span stays valid after the call. Index 0 holds kWand1, so callers that number from 1 must
// subtract one.
std::span<const WeaponPictureRows> wandPictures() {
  return kWandPictures;
}
