/*
 * Settles a portrait's gender and three part choices, prints the male or female portrait, and
 * records all four results in the generator's choice fields.
 */
#include "pictures/picture_generator.h"
#include "pictures/picture_rows.h"
#include "pictures/portrait_parts.h"
#include "runtime/random.h"

namespace {

// A choice of 1 or more wraps into 1..pieces; for example, 5 with 4 pieces gives 1. Below 1,
// pickLeanedChoice draws the choice using lean.
std::int32_t settle(std::int32_t choice, std::int32_t pieces, std::int32_t lean) {
  return choice >= 1 ? pictures::wrapChoice(choice, pieces) : pickLeanedChoice(pieces, lean);
}

}  // namespace

void PictureGenerator::drawPortrait(char gender, std::int32_t c1, std::int32_t c2, std::int32_t c3,
                                    std::int32_t lean) {
  char letter = gender;
  if (gender != 'M' && gender != 'm' && gender != 'F' && gender != 'f') {
    // Any letter other than M, m, F or f is replaced by one engine draw's parity: an odd draw
    // gives 'm' and an even draw gives 'f'.
    letter = randomEngine.next() % 2 == 1 ? 'm' : 'f';
  }
  const bool male = letter == 'M' || letter == 'm';
  // Settled in this order so the engine steps follow each other top to bottom.
  c1 = settle(c1, male ? kMaleTops : kFemaleTops, lean);
  c2 = settle(c2, male ? kMaleEyes : kFemaleEyes, lean);
  c3 = settle(c3, male ? kMaleLowers : kFemaleLowers, lean);
  if (male) {
    printMalePortrait(c1, c2, c3);
  } else {
    printFemalePortrait(c1, c2, c3);
  }
  choice1 = c1;
  choice2 = c2;
  choice3 = c3;
  genderLetter = letter;
}
