// Stand-in until the Guardian's talk tree lands: the talk ends at once and the Guardian mode
// screen shows itself again.
#include "talk/guardian_talk.h"

void talkToGuardian() {}
