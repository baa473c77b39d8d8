#pragma once

// Cynthia, the market keeper: her talk tree, which returns on "a" or "A" at its greeting
// screen. Her face is the preset in townsfolk_portraits.h.
#include "talk/townsfolk_portraits.h"

void talkToCynthia();
