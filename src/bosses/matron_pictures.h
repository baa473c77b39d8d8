#pragma once

#include "bosses/boss_picture_rows.h"

// The Matron's three pictures, 18 rows of 79 columns each, outside the portrait family: the
// one her set-up shows, her portrait, and her fall, which the aftermath shows. Her phase
// screens print all three in red.
extern const BossPictureRows kMatronEncounterPicture;
extern const BossPictureRows kMatronPortraitPicture;
extern const BossPictureRows kMatronFallPicture;

// Prints the rows at the cursor in the colour given, then sets white.
void drawMatronRows(const BossPictureRows& rows, int color);
// Her portrait in red.
void drawMatronPortrait();
