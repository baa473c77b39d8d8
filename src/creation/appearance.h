#pragma once

#include <cstdint>

// The face being designed on the appearance screen; 0 for a piece still to be drawn at random.
extern char faceGender;
extern std::int32_t faceChoice1;
extern std::int32_t faceChoice2;
extern std::int32_t faceChoice3;

// The class's default face for the chosen gender (a coin toss for "Other").
void setDefaultLook();
// Shapes the character's face; the face shown last is stored as the character's. Returns on
// "f", "F" or "123"; "a" or "A" go back to the slot screen.
void chooseAppearance();
