#pragma once

// The gender and body type steps of creation. Each returns once its word is stored; "a" goes
// back to the slot screen.
void chooseGender();
void chooseBodyType();

// The one-point move between attributes that the chosen body type brings.
struct AttributeShift {
  double strength = 0;
  double dexterity = 0;
  double vitality = 0;
};

// The shift of the body type chosen last. The new-game road resets the attributes after the
// body type step, so it gives the shift again on top of the class's starting values.
extern AttributeShift bodyTypeShift;
// Adds bodyTypeShift to strength, dexterity and vitality.
void applyBodyTypeShift();
