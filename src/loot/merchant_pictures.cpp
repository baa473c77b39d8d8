/*
 * Prints two fixed 20-line pictures for the blacksmith's trading panels through one shared helper
 * that writes every row followed by a newline. The weapon picture is printed in whatever text
 * colour is already in force. The ring picture is printed in colour 12, and the colour is then set
 * to 15.
 */
#include "loot/merchant_pictures.h"

#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace {
// clang-format off
// An empty line, then 19 rows of exactly 74 columns.
constexpr const char* kWeaponOnDisplay[20] = {
    "",
    "                 _____________________________________________            ",
    "                |  _________________________________________  |           ",
    "                | |                    /\\                   | |           ",
    "                | |                   |  |                  | |           ",
    "                | |                   |  |                  | |           ",
    "                | |                   |  |                  | |           ",
    "                | |                   |  |                  | |           ",
    "                | |                   |  |                  | |           ",
    "                | |                   |  |                  | |           ",
    "                | |                   |  |                  | |           ",
    "                | |                 __|  |__                | |           ",
    "                | |                |___  ___|               | |           ",
    "                | |                    ||                   | |           ",
    "                | |                    ||                   | |           ",
    "                | |                    ()                   | |           ",
    "                | |_________________________________________| |           ",
    "                |_____________________________________________|           ",
    "                      ||                               ||                 ",
    "                     _||_                             _||_                ",
};
// The rows carry no trailing blanks, so each line ends where its ink ends. The four leading and
// five trailing empty strings each print as a bare newline, which keeps the picture at 20 lines.
constexpr const char* kRing[20] = {
    "",
    "",
    "",
    "",
    "                                  _.-*-._",
    "                                 (  \\|/  )",
    "                                  '-.|.-'",
    "                              _.-'' ' ''-._",
    "                            .'             '.",
    "                           /                 \\",
    "                          |                   |",
    "                           \\                 /",
    "                            '.             .'",
    "                              '-._______.-'",
    "                                ~~~~~~~~~~~~~~",
    "",
    "",
    "",
    "",
    "",
};
// clang-format on

void printRows(const char* const (&rows)[20]) {
  // The parameter is a reference to an array of exactly 20 pointers, so passing an array of any
  // other length fails to compile. An empty row prints only its newline.
  for (const char* row : rows) out() << row << "\n";
}
}  // namespace

void drawMerchantWeaponArt() {
  // No colour is set here, so the frame and stand appear in the caller's current colour.
  printRows(kWeaponOnDisplay);
}

void drawMerchantRingArt() {
  // Red is set before any row is printed, so the whole ring, blank lines included, is drawn in it.
  setTextColor(12);
  printRows(kRing);
  // This sets 15 rather than restoring the earlier colour, so a caller that was in another colour
  // carries on in 15.
  setTextColor(15);
}
