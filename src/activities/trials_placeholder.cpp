// Stand-in until the trials land: no trial is ever met.
#include "activities/trials.h"

void checkTrials() {}
