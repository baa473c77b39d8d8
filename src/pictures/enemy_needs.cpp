// Stand-ins for the pictures the enemy screens draw, until the picture generator proper is
// in: each prints the right number of rows and draws as many numbers as the real one.
#include <iterator>
#include <string>

#include "pictures/picture_generator.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"

// The generator object the enemy screens draw through.
PictureGenerator pictureGenerator;

namespace {

// Every picture here is 18 rows, with its label on row index 9.
constexpr int kPictureRows = 18;

constexpr const char* kKindWords[] = {"Slime",      "Insect", "Bird",  "Beast", "Robot",
                                      "GiantRobot", "Bat",    "Demon", "Titan", "Dragon"};
static_assert(std::size(kKindWords) == 10);

// Only the label row holds text, so the height always matches kPictureRows.
void printPlaceholder(const std::string& label) {
  for (int row = 0; row < kPictureRows; ++row) {
    if (row == kPictureRows / 2) {
      out() << "            [" << label << "]\n";
    } else {
      out() << "\n";
    }
  }
}

// Numbers outside 1..100 are replaced by a randomMod draw.
std::int32_t settle(std::int32_t number) {
  return number >= 1 && number <= 100 ? number : randomMod(100, 1);
}

}  // namespace

// Two engine draws happen whether or not the kind matches. An unknown kind prints an error line
// instead of any rows.
void PictureGenerator::drawMonsterKindPicture(std::string kind) {
  randomEngine.next();
  randomEngine.next();
  for (const char* word : kKindWords) {
    if (kind == word) {
      printPlaceholder(kind);
      return;
    }
  }
  out() << " ERROR 0009, PLEASE REPORT!\n";
}

void PictureGenerator::drawHumanFigure(std::int32_t build, std::int32_t head, std::int32_t gear,
                                       std::int32_t /*lean*/) {
  // A build other than 1 or 2 is drawn. The three choices are stored only after printing.
  const std::int32_t first = build == 1 || build == 2 ? build : randomMod(2, 1);
  const std::int32_t second = settle(head);
  const std::int32_t third = settle(gear);
  printPlaceholder("Human");
  choice1 = first;
  choice2 = second;
  choice3 = third;
}

void PictureGenerator::drawSkeletonFigure(std::int32_t skull, std::int32_t jaw, std::int32_t gear,
                                          std::int32_t /*lean*/) {
  const std::int32_t first = settle(skull);
  const std::int32_t second = settle(jaw);
  const std::int32_t third = settle(gear);
  printPlaceholder("Skeleton");
  choice1 = first;
  choice2 = second;
  choice3 = third;
}
