/*
 * Eight townsperson faces, each drawn by one drawPortrait call on talkPictureGenerator with a
 * letter and numbers that never change. A face can therefore be redrawn at any point of a talk and
 * comes out identical each time.
 */
#include "talk/townsfolk_portraits.h"

#include "pictures/picture_generator.h"

void drawOctaviusPortrait() {
  talkPictureGenerator.drawPortrait('m', 9, 3, 8, 0);
}

void drawBrotherThomasPortrait() {
  talkPictureGenerator.drawPortrait('m', 5, 13, 1, 0);
}

void drawBlacksmithPortrait() {
  talkPictureGenerator.drawPortrait('m', 5, 13, 15, 0);
}

void drawGladiusPortrait() {
  talkPictureGenerator.drawPortrait('m', 1, 10, 18, 0);
}

void drawLycanPortrait() {
  talkPictureGenerator.drawPortrait('m', 3, 2, 15, 0);
}

void drawLyssaPortrait() {
  talkPictureGenerator.drawPortrait('f', 1, 4, 43, 0);
}

void drawCynthiaPortrait() {
  talkPictureGenerator.drawPortrait('f', 18, 3, 45, 0);
}

void drawJohannaPortrait() {
  talkPictureGenerator.drawPortrait('f', 10, 2, 36, 0);
}
