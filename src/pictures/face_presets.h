#pragma once

// Faces of recurring characters and random townsfolk, drawn on pictureGenerator.
void drawRandomFaceA();
void drawRandomFaceB();
void drawDianeFace();
void drawStrangerFace();
