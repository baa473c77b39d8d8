#pragma once

// The mysterious artifact at each of its four stages, 16 rows each. The first three print
// in the colour in force; the complete one is green and leaves colour 15.
void drawArtifactOnePiece();
void drawArtifactTwoPieces();
void drawArtifactThreePieces();
void drawArtifactFourPieces();
// The picture for a count of pieces: 1, 2, 3, or 4 and more; nothing otherwise.
void drawArtifactForCount(double pieces);
