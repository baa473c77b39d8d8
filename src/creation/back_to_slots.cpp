/*
 * Throws BackToSlotSelect so that the slot screen's handler unwinds every open creation screen.
 */
#include "creation/back_to_slots.h"

void returnToSlotSelect() {
  throw BackToSlotSelect{};
}
