/*
 * Defines the unsaved crafting values, each starting at zero.
 */
#include "activities/crafting_state.h"

double craftingMats = 0;
double hammeringOverheated = 0;
double craftingStock = 0;
