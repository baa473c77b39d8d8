#pragma once

// The townspeople's faces: fixed portrait calls on talkPictureGenerator, 12 rows at the
// cursor in the current colour. Every choice lies inside its piece count, so each preset
// draws no random number and always shows the same face. The Guardian's crystal ball is in
// talk/guardian_portrait.h.
void drawOctaviusPortrait();
void drawBrotherThomasPortrait();
void drawBlacksmithPortrait();
void drawGladiusPortrait();
void drawLycanPortrait();
void drawLyssaPortrait();
void drawCynthiaPortrait();
void drawJohannaPortrait();
