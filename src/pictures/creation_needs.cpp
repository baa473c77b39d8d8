// The least of the picture generator that character creation draws with: the portrait with
// its piece choice, and the skyline with the tent whose door is the "[X]" key cap.

#include <cstdint>
#include <string>

#include "pictures/picture_generator.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/conversions.h"

// The single generator object that the portrait calls run on; drawPortrait leaves the settled
// piece numbers and gender letter in its fields.
PictureGenerator pictureGenerator;

namespace {

// These are the piece counts for each gender. settlePiece wraps a given choice into 1..n, and
// pickLeanedChoice draws within 1..n. Each top count stays within the 21 hair glyphs.
constexpr std::int32_t kMaleTops = 11;
constexpr std::int32_t kMaleEyes = 15;
constexpr std::int32_t kMaleLowers = 19;
constexpr std::int32_t kFemaleTops = 19;
constexpr std::int32_t kFemaleEyes = 9;
constexpr std::int32_t kFemaleLowers = 48;

// A piece number in 1..n, drawn evenly at lean 50 and pushed low or high away from it.
std::int32_t pickLeanedChoice(std::int32_t n, std::int32_t lean) {
  // p starts as an even draw in 1..n. A lean below 50 pushes it down and a lean above 50 pushes it
  // up. For example, with n 11 and lean 0, w is 0 and h is 5.5, so p drops by a random amount plus
  // 1.65 and is then clamped.
  double p = static_cast<double>(randomEngine.next() % static_cast<std::uint32_t>(n)) + 1;
  // At lean 50, w equals h, so neither branch runs and the even draw stands.
  const double w = lean / 100.0 * n;
  const double h = n / 2.0;
  if (w < h) {
    // Forcing the spread to at least one keeps the modulo from dividing by zero when w lies within
    // one of h.
    const std::int32_t spread = atLeastOne(h - w - 1);
    p -= static_cast<double>(randomEngine.next() % static_cast<std::uint32_t>(spread)) +
         0.3 * (h - w);
  } else if (w > h) {
    const std::int32_t spread = atLeastOne(w - h - 1);
    p += static_cast<double>(randomEngine.next() % static_cast<std::uint32_t>(spread)) +
         0.3 * (w - h);
  }
  // Results pushed past either end are clamped to 1 or n. Only in-range values go through toInt32
  // with 0.5 added.
  if (p < 1) return 1;
  if (p > n) return n;
  return toInt32(p + 0.5);
}

// A choice below 1 means draw one. Otherwise the choice wraps by n, and multiples of n map to n
// itself. With n 11, choice 23 gives 1 and choice 22 gives 11.
std::int32_t settlePiece(std::int32_t choice, std::int32_t n, std::int32_t lean) {
  if (choice < 1) return pickLeanedChoice(n, lean);
  const std::int32_t piece = choice % n;
  return piece == 0 ? n : piece;
}

// Portrait rows are centred on column 39.
const std::string kIndent(32, ' ');

// Every portrait row gets the same 32-blank indent.
void row(const std::string& text) {
  out() << kIndent << text << "\n";
}

// Hair glyphs are indexed by top minus 1. Eye glyphs cycle every six eye numbers.
const char kHairGlyphs[] = "~=#%&@*+^;:oO8$sSxXzZ";
const char kEyeGlyphs[] = "*aeoun";

// Fixed numbers give glasses or closed eyes. The rest pick a glyph from (eyes - 1) % 6, and male
// eyes 7 to 12 add a nose bar. For example, male eyes 8 gives "|  a  |  a  |".
std::string eyesRow(std::int32_t eyes, bool male) {
  if (male && eyes == 14) return "| [o]---[o] |";
  if (male && eyes == 15) return "| (o)---(o) |";
  if (!male && eyes == 8) return "| [o]---[o] |";
  if (!male && eyes == 9) return "| (o)---(o) |";
  if (male && eyes == 13) return "|  -     -  |";
  if (!male && eyes == 7) return "|  -     -  |";
  const char eye = kEyeGlyphs[(eyes - 1) % 6];
  const bool nose = male && eyes >= 7 && eyes <= 12;
  return std::string("|  ") + eye + (nose ? "  |  " : "     ") + eye + "  |";
}

// The mouth is picked by lower % 4, so the mouths repeat every four lower numbers.
const char* const kMouths[] = {".-.", "-=-", "---", "\\_/"};

void drawMale(std::int32_t top, std::int32_t eyes, std::int32_t lower) {
  // Top 5 draws blank hair. Tops 8 to 10 add a three-glyph tuft; every other top prints an empty
  // first row, so the row count stays the same.
  const std::string hair(9, top == 5 ? ' ' : kHairGlyphs[top - 1]);
  row(top >= 8 && top <= 10
          ? std::string("    ") + kHairGlyphs[top - 1] + kHairGlyphs[top - 1] + kHairGlyphs[top - 1]
          : "");
  row("  .-" + hair.substr(0, 5) + "-.");
  row(" /" + hair + "\\");
  row("|" + hair.substr(0, 2) + "       " + hair.substr(0, 2) + "|");
  row("|           |");
  row(eyesRow(eyes, true));
  row("|     L     |");
  row(std::string("|    ") + kMouths[lower % 4] + "    |");
  // Lowers from 9 grow a beard whose glyph cycles every four, so lower 14 gives "~". Lowers 14,
  // 15, 18 and 19 carry the beard down into the neck row.
  const char beard = lower >= 9 ? "-~%#"[(lower - 9) % 4] : ' ';
  row(" \\  " + std::string(5, beard) + "  /");
  row("  '-.___.-'");
  row(lower == 14 || lower == 15 || lower == 18 || lower == 19
          ? " __|" + std::string(5, beard) + "|__"
          : " __|     |__");
  row("/             \\");
}

// A tuft shows when top % 4 is 1. Hair locks frame the side rows.
void drawFemale(std::int32_t top, std::int32_t eyes, std::int32_t lower) {
  const char hair = kHairGlyphs[top - 1];
  const std::string lock(1, hair);
  row(top % 4 == 1 ? std::string("     ") + hair + hair + hair : "");
  row("  .-" + std::string(5, hair) + "-.");
  row(" /" + std::string(11, hair) + "\\");
  row(lock + "|" + std::string(3, hair) + "     " + std::string(3, hair) + "|" + lock);
  row(lock + "|           |" + lock);
  row(lock + eyesRow(eyes, false) + lock);
  // Each run of eight lowers shares one earring: lowers 1 to 8 get none, 9 to 16 get "!", and 41
  // to 48 get "b".
  const char earring = " !8Odb"[((lower - 1) / 8) % 6];
  row(std::string(1, earring) + "|           |" + earring);
  row(std::string(" |    ") + kMouths[lower % 4] + "    |");
  row("  \\         /");
  row("   '-.___.-'");
  // Odd lowers draw one collar and even lowers draw the other.
  row(lower % 2 == 1 ? "  __|     |__" : "  __)     (__");
  row(lower % 2 == 1 ? " /  '.   .'  \\" : " /   \\ v /   \\");
}

// The skyline's walls and towers, then a tent among them whose door is the key cap.
const char* const kSkylineRows[] = {
    "          |>                                                    |>",
    "         /^\\        ^                          ^               /^\\",
    "        |   |      /#\\          _             /#\\       ||     |   |",
    "   _    |[] |  _  |   |   _    |~|     _     |   |      ||  _  |[] |    _",
    "  | |___|   |_| |_|[] |__| |___| |____| |____|[] |______||_| |_|   |___|",
    "  |  _   _   _   _   _   _   _   _   _   _   _   _   _   _   _   _   _  |",
    "  | | | | | | | | | | | | | | | | | | | | | | | | | | | | | | | | | | | |",
    "  |                        _/^\\_                                         |",
    "  |    ,'`.     ,'`.      /     \\      ,'`.              ,'`.            |",
};
// The door row is split so the "X" between its halves can be printed in its own colour.
constexpr const char* kTentDoorLeft = "  |___/_||_\\___/_||_\\_____/_[";
constexpr const char* kTentDoorRight = "]_\\________________________________________|";

}  // namespace

// Any gender letter other than m, M, f or F is replaced by a random pick. That pick happens before
// the piece draws, so it consumes an engine number first. The fields are written only after
// drawing.
void PictureGenerator::drawPortrait(char gender, std::int32_t top, std::int32_t middle,
                                    std::int32_t bottom, std::int32_t lean) {
  char letter = gender;
  if (letter != 'm' && letter != 'M' && letter != 'f' && letter != 'F') {
    letter = randomEngine.next() % 2 == 1 ? 'm' : 'f';
  }
  const bool male = letter == 'm' || letter == 'M';
  const std::int32_t c1 = settlePiece(top, male ? kMaleTops : kFemaleTops, lean);
  const std::int32_t c2 = settlePiece(middle, male ? kMaleEyes : kFemaleEyes, lean);
  const std::int32_t c3 = settlePiece(bottom, male ? kMaleLowers : kFemaleLowers, lean);
  if (male) {
    drawMale(c1, c2, c3);
  } else {
    drawFemale(c1, c2, c3);
  }
  choice1 = c1;
  choice2 = c2;
  choice3 = c3;
  genderLetter = letter;
}

// Three blank rows sit above the skyline. The door's X switches to colour 10 and back to 15 before
// the rest of the row.
void PictureGenerator::drawSkylineWithXKey() {
  out() << "\n";
  out() << "\n";
  out() << "\n";
  for (const char* skylineRow : kSkylineRows) out() << skylineRow << "\n";
  out() << kTentDoorLeft;
  terminal.setColor(10);
  out() << "X";
  terminal.setColor(15);
  out() << kTentDoorRight << "\n";
}
