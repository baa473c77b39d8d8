#include "pictures/face_presets.h"

#include "pictures/picture_generator.h"

// Two identical random faces: the townsfolk chooser calls one or the other.
void drawRandomFaceA() {
  pictureGenerator.drawPortrait('x', 0, 0, 0, 50);
}
void drawRandomFaceB() {
  pictureGenerator.drawPortrait('x', 0, 0, 0, 50);
}

void drawDianeFace() {
  pictureGenerator.drawPortrait('f', 8, 7, 18, 0);
}
void drawStrangerFace() {
  pictureGenerator.drawPortrait('m', 1, 14, 15, 0);
}
