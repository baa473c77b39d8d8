/*
 * Holds five text busts, one per body type, and prints the one that matches the character's
 * bodyType. findSilhouette compares the word exactly, case included, against each entry. It
 * returns a pointer into the static table, or null when nothing matches. drawBodySilhouette prints
 * every row of the found picture, each followed by a newline, and prints nothing for an unmatched
 * word. The heads and shoulders widen step by step from Tiny to Thick.
 */
#include "creation/body_silhouettes.h"

#include <iterator>

#include "runtime/print_stream.h"
#include "state/character.h"

namespace {

// Head, chin and three shoulder rows; each row centred on the console's middle.
constexpr SilhouettePicture kSilhouettes[] = {
    {"Tiny",
     {"", "", "                                    _.--._",
      "                                   :      :", "                                  :        :",
      "                                  :        :",
      "                                  :        :", "                                   :      :",
      "                                    `-..-'", "                                  _.::..::._",
      "                              _.::::::::::::::._",
      "                            .::::::::::::::::::::."}},
    {"Thin",
     {"                                    _.----._",
      "                                   :        :",
      "                                  :          :",
      "                                  :          :",
      "                                  :          :",
      "                                  :          :",
      "                                  :          :",
      "                                   :        :",
      "                                    `-.__.-'",
      "                                 _.:::.__.:::._",
      "                             _.::::::::::::::::::._",
      "                           .::::::::::::::::::::::::."}},
    {"Medium",
     {"                                   _.------._",
      "                                  :          :",
      "                                 :            :",
      "                                 :            :",
      "                                 :            :",
      "                                 :            :",
      "                                 :            :",
      "                                  :          :",
      "                                   `-.____.-'",
      "                                _.::::.__.::::._",
      "                            _.::::::::::::::::::::._",
      "                          .::::::::::::::::::::::::::."}},
    {"Muscular",
     {"                                   _.------._",
      "                                  :          :",
      "                                 :            :",
      "                                 :            :",
      "                                 :            :",
      "                                 :            :",
      "                                 :            :",
      "                                  :          :",
      "                                   `-.____.-'",
      "                              _.::::::.__.::::::._",
      "                          _.::::::::::::::::::::::::._",
      "                        .::::::::::::::::::::::::::::::."}},
    {"Thick",
     {"                                  _.--------._",
      "                                 :            :",
      "                                :              :",
      "                                :              :",
      "                                :              :",
      "                                :              :",
      "                                :              :",
      "                                 :            :",
      "                                  `-.______.-'",
      "                             _.:::::::.__.:::::::._",
      "                         _.::::::::::::::::::::::::::._",
      "                       .::::::::::::::::::::::::::::::::."}},
};
// The five entries match the five body type words of the body type step. Tiny opens with two empty
// rows, so its smaller head sits lower while it keeps the twelve-row height of the others.
static_assert(std::size(kSilhouettes) == 5);

}  // namespace

// The table has static storage, so the returned pointer stays valid for the whole run. "tiny" or
// "Tiny " would find nothing.
const SilhouettePicture* findSilhouette(std::string_view type) {
  for (const SilhouettePicture& picture : kSilhouettes) {
    if (picture.bodyType == type) return &picture;
  }
  return nullptr;
}

void drawBodySilhouette() {
  const SilhouettePicture* picture = findSilhouette(bodyType);
  // With no match, no rows are printed at all, so the caller's next frame line follows straight
  // after the one before.
  if (picture == nullptr) return;
  // Empty rows still print a newline, so every found picture takes exactly twelve lines.
  for (std::string_view row : picture->rows) out() << row << "\n";
}
