#include "progression/levels.h"

// The level-up screens come with the character pages; nothing to raise until then.
void checkLevelUp() {}
