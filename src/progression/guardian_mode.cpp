#include "progression/guardian_mode.h"

// The choice screen comes with the character pages; the Guardian keeps its mode meanwhile.
void chooseGuardianMode() {}
