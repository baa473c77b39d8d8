// Stand-in until the turncoat quest lands: the hunt does not advance.
#include "story/turncoat_quest.h"

void advanceTurncoatQuest() {}
