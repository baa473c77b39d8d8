/*
 * Defines the training-fight HP store, zero until a training fight sets it.
 */
#include "activities/training_return.h"

double trainingReturnHp = 0;
