#include "talk/townsfolk_portraits.h"

#include "pictures/picture_generator.h"

void drawBlacksmithPortrait() {
  talkPictureGenerator.drawPortrait('m', 5, 13, 15, 0);
}

void drawGladiusPortrait() {
  talkPictureGenerator.drawPortrait('m', 1, 10, 18, 0);
}
