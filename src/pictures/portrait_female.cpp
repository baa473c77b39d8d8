// Female portrait pieces: six head tops, five hair frames that hold the eyes, cheeks,
// mouth and chin between their sides, earrings, necks, shoulders and garments.
#include <iterator>
#include <string>

#include "pictures/picture_rows.h"
#include "pictures/portrait_parts.h"

namespace {

// Each top selects a block of five rows in kTopRows starting at top * 5, so kParted reads rows 0
// to 4 and kSideSweptTop reads rows 25 to 29. The enum order must match the blocks' order.
enum Top { kParted, kFringe, kBun, kCentreParted, kTousled, kSideSweptTop };
// Each frame indexes kFrames, so the order must match that table. kShort also decides whether
// earrings are drawn, kSideSwept cuts the eyes, and kLongStraight and kLongWavy pick the
// two-choice necks.
enum Frame { kShort, kChinLength, kLongStraight, kLongWavy, kSideSwept };

struct HeadShape {
  Top top;
  Frame frame;
};

// Indexed by c1 - 1, so choices 1 to 19 map to entries 0 to 18. The last two entries are
// identical, so choices 18 and 19 draw the same head.
constexpr HeadShape kShapes[] = {
    {kParted, kShort},
    {kFringe, kShort},
    {kParted, kChinLength},
    {kParted, kLongStraight},
    {kBun, kShort},
    {kFringe, kChinLength},
    {kFringe, kLongStraight},
    {kParted, kLongWavy},
    {kBun, kChinLength},
    {kBun, kLongStraight},
    {kFringe, kLongWavy},
    {kCentreParted, kShort},
    {kCentreParted, kChinLength},
    {kCentreParted, kLongStraight},
    {kBun, kLongWavy},
    {kCentreParted, kLongWavy},
    {kTousled, kShort},
    {kSideSweptTop, kSideSwept},
    {kSideSweptTop, kSideSwept},
};
// Ties the table's length to kFemaleTops (19), so a shape added or removed without updating that
// count fails to compile.
static_assert(std::size(kShapes) == kFemaleTops);

// The sides a frame puts around the face rows. The eye-row left side of the
// side-swept frame reaches over the left eye, so only the right half of the eyes shows.
struct FrameSides {
  // Printed directly before the 11-column eye design and joined to it. eyeRight follows it.
  const char* eyeLeft;
  const char* eyeRight;
  const char* cheeks;  // the short frame's "E" marks are where the earrings hang
  // mouthLeft and mouthRight wrap the 11-column mouth in the same way that the eye sides wrap the
  // eyes.
  const char* mouthLeft;
  const char* mouthRight;
  const char* chin;
};

// clang-format off
constexpr const char* kTopRows[] = {
    // parted
    "",
    R"(                                   .-"""""-.)",
    R"(                                 .'///'\\\\\'.)",
    R"(                                ///'       '\\\)",
    R"(                               //| ~~     ~~ |\\)",
    // fringe
    "",
    R"(                                   .-"""""-.)",
    R"(                                 .'"""""""""'.)",
    R"(                                /|||||||||||||\)",
    R"(                               (|=============|))",
    // bun
    R"(                                     (@@@))",
    R"(                                   .-"""""-.)",
    R"(                                 .'////^\\\\'.)",
    R"(                                ///'       '\\\)",
    R"(                               //| ~~     ~~ |\\)",
    // centre-parted
    "",
    R"(                                   .-"/|\"-.)",
    R"(                                 .'////|\\\\'.)",
    R"(                                ////'     '\\\\)",
    R"(                               //| ~~     ~~ |\\)",
    // tousled
    "",
    R"(                                  ,~.~,~.~,~.)",
    R"(                                ~~'~~~~~~~~~'~~)",
    R"(                               ~~~~'~'~~~'~'~~~~)",
    R"(                               ~~| ~~     ~~ |~~)",
    // side-swept
    "",
    R"(                                   .-"""""-.)",
    R"(                                 .'\\\\\\\\\'.)",
    R"(                                /\\\\\\\\\\'  \)",
    R"(                               /\\\\\\\\' ~~ |\)",
};
// Six tops of five rows each. The first row of a block is empty except for the bun, whose first
// row carries the bun above the head.
static_assert(std::size(kTopRows) == 6 * 5);

// Indexed by Frame, so the entries must stay in enum order, from short to side-swept.
constexpr FrameSides kFrames[] = {
    // short
    {R"(                                (|)", R"(|))",
     R"(                               E(|           |)E)",
     R"(                                 \)", R"(/)",
     R"(                                   '-.___.-')"},
    // chin-length
    {R"(                              (((|)", R"(|))))",
     R"(                              (((|           |))))",
     R"(                              (((\)", R"(/))))",
     R"(                              (((  '-.___.-'  ))))"},
    // long straight
    {R"(                             |||||)", R"(|||||)",
     R"(                             |||||           |||||)",
     R"(                             ||||\)", R"(/||||)",
     R"(                             ||||| '-.___.-' |||||)"},
    // long wavy
    {R"(                             ((((|)", R"(|)))))",
     R"(                             ))))|           |(((()",
     R"(                             ((((\)", R"(/)))))",
     R"(                             ))))  '-.___.-'  (((()"},
    // side-swept
    {R"(                                \\\\\\\\)", R"(|\)",
     R"(                                \|           |\)",
     R"(                                 \)", R"(/ \)",
     R"(                                   '-.___.-'  \)"},
};
static_assert(std::size(kFrames) == 5);

// Eye designs (11 columns between the face sides): eyes "*", "a", "e", "o", "u",
// closed, narrow, square and round spectacles.
constexpr const char* kEyes[] = {
    R"(  *     *  )",
    R"(  a     a  )",
    R"(  e     e  )",
    R"(  o     o  )",
    R"(  u     u  )",
    R"(  ^     ^  )",
    R"(  -     -  )",
    R"(-[o]---[o]-)",
    R"(-(o)---(o)-)",
};
// Ties the count to kFemaleEyes (9), so c2 runs from 1 to 9 and is read as kEyes[c2 - 1].
static_assert(std::size(kEyes) == kFemaleEyes);

// By c3 mod 4: ".-.", "-=-", "---" and a wide grin.
constexpr const char* kMouths[] = {
    R"(    .-.    )",
    R"(    -=-    )",
    R"(    ---    )",
    R"(   \___/   )",
};
// Indexed by c3 % 4. For example, c3 = 5 gives 1, which is "-=-", and c3 = 8 gives 0, which is
// ".-.".
static_assert(std::size(kMouths) == 4);

// Left and right earring of each group: none, small drops, "!", "8", "O", "d"/"b".
constexpr const char* kEarrings[] = {
    R"(  )",
    R"(,,)",
    R"(!!)",
    R"(88)",
    R"(OO)",
    R"(db)",
};
// Indexed by (c3 - 1) / 8, so lower choices 1 to 48 fall into six groups of eight. For example, c3
// = 17 gives 16 / 8 = 2, which is "!!".
static_assert(std::size(kEarrings) == 6);

// Used by the short and chin-length frames, which reach neckRow's default branch.
constexpr const char* kNeckShortOrChin = R"(                                     |   |)";
constexpr const char* kNeckSideSwept = R"(                                     |   |    \)";
// The two entries are alternatives, and neckRow picks one by the parity of c3. Only one neck row
// is ever printed.
constexpr const char* kNeckLongStraight[] = {R"(                             ||||| __|   |__ |||||)", R"(                             |||||   |   |   |||||)"};
constexpr const char* kNeckLongWavy[] = {R"(                             (((( __ |   | __ )))))", R"(                             ((((    |   |    )))))"};
constexpr const char* kShoulders[] = {R"(                           _______.-'     '-._______)", R"(                           _________/     \_________)"};
// Used only for the long straight frame with an even c3, so that the hair runs down past the
// shoulders. Every other case takes kShoulders[parity].
constexpr const char* kShouldersLongStraightEven = R"(                          ___|||||.-'     '-.|||||___)";
constexpr const char* kGarments[] = {R"(                          /       .~~~~~~~~~.       \)", R"(                          /           \_/           \)"};
// clang-format on

std::string withEarrings(std::string cheeks, const char* pair) {
  // The first find hits the left 'E'. Once it is replaced, the second find hits the right one. The
  // row is taken by value, so the table itself stays unchanged. The caller passes only the short
  // frame's cheeks, the one row that holds both marks.
  cheeks[cheeks.find('E')] = pair[0];
  cheeks[cheeks.find('E')] = pair[1];
  return cheeks;
}

// parity is c3 % 2, so it is 0 or 1 and indexes the two-entry neck arrays directly.
const char* neckRow(Frame frame, int parity) {
  switch (frame) {
    case kLongStraight:
      return kNeckLongStraight[parity];
    case kLongWavy:
      return kNeckLongWavy[parity];
    case kSideSwept:
      return kNeckSideSwept;
    default:
      return kNeckShortOrChin;
  }
}

}  // namespace

// c1, c2 and c3 are 1-based choices within kFemaleTops, kFemaleEyes and kFemaleLowers. c3 alone
// drives the earrings, mouth, neck, shoulders and garment. For example, c3 = 22 gives earring
// group 21 / 8 = 2 ("!!"), mouth 22 % 4 = 2 ("---") and parity 0.
void printFemalePortrait(std::int32_t c1, std::int32_t c2, std::int32_t c3) {
  const HeadShape shape = kShapes[c1 - 1];
  const FrameSides& sides = kFrames[shape.frame];
  const std::string eyes = kEyes[c2 - 1];
  const int earringGroup = (c3 - 1) / 8;
  const int parity = c3 % 2;

  for (int row = 0; row < 5; ++row) pictures::printRow(kTopRows[shape.top * 5 + row]);
  // The side-swept frame keeps only columns 6 to 10, so "  *     *  " becomes "  *  ", the right
  // eye. Its eyeLeft stands over the left eye.
  const std::string shownEyes = shape.frame == kSideSwept ? eyes.substr(6) : eyes;
  pictures::printRow(sides.eyeLeft + shownEyes + sides.eyeRight);
  // Only the short frame's cheeks carry the 'E' marks. Every other frame prints its cheek row as
  // it is.
  pictures::printRow(shape.frame == kShort ? withEarrings(sides.cheeks, kEarrings[earringGroup])
                                           : std::string(sides.cheeks));
  pictures::printRow(sides.mouthLeft + std::string(kMouths[c3 % 4]) + sides.mouthRight);
  pictures::printRow(sides.chin);
  pictures::printRow(neckRow(shape.frame, parity));
  // Rows are printed in order: top, eyes, cheeks, mouth, chin, neck, shoulders, garment. The
  // shoulder row is the only one that depends on both the frame and the parity.
  const bool ownShoulders = shape.frame == kLongStraight && parity == 0;
  pictures::printRow(ownShoulders ? kShouldersLongStraightEven : kShoulders[parity]);
  pictures::printRow(kGarments[parity]);
}
