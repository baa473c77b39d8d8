/*
 * Holds one fixed open-chest picture as twenty strings and prints it row by row through the shared
 * output stream. It sets no colour and changes no game state.
 */
#include "loot/chest_art.h"

#include "runtime/print_stream.h"

namespace {
// The lid thrown back above a chest brimming with coins; columns 19 to 57.
const char* const kOpenChest[20] = {
    "                      __________________________________",
    "                     /                                  \\",
    "                    /   .-------------------------.      \\",
    "                   |   /  ~  ~  ~  ~  ~  ~  ~  ~  \\      |",
    "                   |  |___________________________ |     |",
    "                   |  |                           ||     |",
    "                   |__|___________________________||_____|",
    "                   \\   o  O  o  $  o  O  o  $  o  O    /",
    "                    )  $ o  O  $  o  $  O  o  $  o  O (",
    "                   /===================================\\",
    "                   |   |           _____           |   |",
    "                   |   |          |  o  |          |   |",
    "                   |===|          |__|__|          |===|",
    "                   |   |                           |   |",
    "                   |   |                           |   |",
    "                   |===|===========================|===|",
    "                   |   |                           |   |",
    "                   |___|___________________________|___|",
    "                     ''                             ''",
    "",
};
}  // namespace

// Callers get a block of fixed height, whatever the lengths of the rows.
void drawOpenChestArt() {
  // Each row gets its own newline, so the empty twentieth row still prints a blank line and the
  // picture always takes twenty lines.
  for (const char* row : kOpenChest) out() << row << "\n";
}
