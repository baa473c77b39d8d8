/*
 * Draws the stored face from its saved gender letter and part numbers, using a blank letter when
 * none is stored.
 */
#include "progression/player_portrait.h"

#include "pictures/picture_generator.h"
#include "state/character.h"

void drawPlayerPortrait() {
  const char letter = playerFaceGender.empty() ? ' ' : playerFaceGender[0];
  pictureGenerator.drawPortrait(letter, playerFacePart1, playerFacePart2, playerFacePart3, 50);
}
