/*
 * Assembles random charm names from three word tables: a head, a tail and a kind. Each part is
 * drawn with the shared die by setting rollSides and reading lastRoll. buildCharmName rolls the
 * parts in that order with a short random delay after each, then joins them into
 * generatedCharmName. The part globals keep the last words rolled.
 */
#include "items/charm_names.h"

#include <iterator>

#include "runtime/delays.h"
#include "runtime/random.h"

// Each starts as a single blank until the first roll replaces it.
std::string charmNameHead = " ";
std::string charmNameTail = " ";
std::string charmNameKind = " ";
std::string generatedCharmName = " ";

namespace {
// Face 65 names nothing.
constexpr const char* kHeads[] = {
    "Omni",   "Trans", "Chrono", "Psioni", "Pyro",   "Cata",   "Retro", "Exo",    "Cosmo", "Multi",
    "Zero",   "Dyna",  "Maxi",   "Flux",   "Hyper",  "Mega",   "Anti",  "Sub",    "Iso",   "Proto",
    "Magno",  "Ener",  "Astro",  "Circu",  "Ionic",  "Ima",    "Morph", "Laser",  "Magne", "Vorte",
    "Quanu",  "Ultra", "Nuclo",  "Warp",   "Ionic",  "Coval",  "Oscil", "Mazer",  "Proto", "Aeron",
    "Gigan",  "Prost", "Micro",  "Float",  "Double", "String", "Dig",   "Soft",   "Circa", "Hard",
    "Magnet", "Tempo", "Ocean",  "Indy",   "Open",   "Corti",  "Hemo",  "Wizar",  "Tri",   "Wire",
    "Bunio",  "Gold",  "Broad",  "Acne",   "",       "Anal",   "Dirt",  "Bat",    "Tally", "Flex",
    "Flat",   "Sharp", "Dull",   "Gapin",  "Eroti",  "Built",  "Spiky", "Charge", "Truff", "Roote",
    "Summe",  "Fall",  "Winte",  "Flum",   "Taxi",   "Awkwo",  "Wet",   "Mean",   "Broke", "Butt",
    "Nose",   "Eye",   "Tooth",  "Chive",  "Acorn",  "Break",  "Feast", "Mump",   "Crunx", "Spice"};
// Faces 54 and 98 name nothing.
constexpr const char* kTails[] = {
    "grind",  "hacker", "stitch", "wreck",  "burn",   "swish",   "wisher", "hatch",  "masher",
    "kaiser", "file",   "bar",    "sand",   "tron",   "maw",     "goger",  "flow",   "valet",
    "lever",  "staple", "driver", "fluxer", "pad",    "spaner",  "clamp",  "hitter", "zapper",
    "charer", "nanny",  "gliner", "drill",  "scale",  "friar",   "gorn",   "vibe",   "child",
    "rapper", "wrap",   "cyclon", "pump",   "drill",  "stick",   "lens",   "hat",    "tea",
    "moon",   "sun",    "sky",    "water",  "fire",   "pyre",    "pole",   "pull",   "",
    "jaw",    "star",   "space",  "land",   "fungus", "spa",     "sneeze", "tote",   "day",
    "drum",   "scrub",  "lamb",   "ball",   "square", "post",    "big",    "bra",    "pant",
    "leg",    "head",   "sack",   "pot",    "hand",   "stroker", "tocher", "face",   "licker",
    "shirt",  "mouse",  "monit",  "tower",  "cord",   "set",     "apple",  "orange", "turnip",
    "potato", "prick",  "needle", "pain",   "jumper", "bead",    "grade",  "",       "grate",
    "grasp"};
constexpr const char* kKinds[] = {" Charm",  " Amulet", " Ring",  " Shard", " Relic",
                                  " Trophy", " Bust",   " Token", " Piece", " Mark"};

// The sizes fix the die each part uses: d100 for heads and tails, d10 for kinds.
static_assert(std::size(kHeads) == 100 && std::size(kTails) == 100 && std::size(kKinds) == 10);

// Rolls the part's die until its face names a word, so that no name is left without a
// head or a tail (or with the part of the charm before).
void rollPart(std::string& part, std::span<const char* const> faces) {
  for (;;) {
    rollSides = static_cast<std::int32_t>(faces.size());
    rollConfiguredDie();
    // Faces count from 1, so face 1 reads index 0. Example: a tail roll of 54 hits an empty word
    // and the loop rolls again. The kind table has no empty word, so a single roll always settles
    // it.
    const char* word = faces[static_cast<int>(lastRoll) - 1];
    if (*word != '\0') {
      part = word;
      return;
    }
  }
}
}  // namespace

std::span<const char* const> charmHeadFaces() {
  // The spans cover the whole tables, empty faces included.
  return kHeads;
}
std::span<const char* const> charmTailFaces() {
  return kTails;
}
std::span<const char* const> charmKindFaces() {
  return kKinds;
}

void rollCharmNameHead() {
  rollPart(charmNameHead, kHeads);
}

void rollCharmNameTail() {
  rollPart(charmNameTail, kTails);
}

void rollCharmNameKind() {
  rollPart(charmNameKind, kKinds);
}

void joinCharmName() {
  // Head and tail join with no space and the kind brings its own blank, so Pyro, burn and Charm
  // make Pyroburn Charm.
  generatedCharmName = charmNameHead + charmNameTail + charmNameKind;
}

void buildCharmName() {
  rollCharmNameHead();
  // The second and third delays are drawn with the previous delay as their bound.
  const int first = randomMod(6, 1);
  delay(first);
  rollCharmNameTail();
  const int second = randomMod(first, 1);
  delay(second);
  rollCharmNameKind();
  const int third = randomMod(second, 1);
  delay(third);
  joinCharmName();
}
