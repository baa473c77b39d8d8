#include "progression/wardrobe_unlock.h"

// The wardrobe's pieces come with the wardrobe screen; until then nothing is unlocked.
void unlockRandomWardrobe() {}
