// Stand-in until the end-of-game choice lands: the choice stays pending and the hub goes on.
#include "story/endgame_choice.h"

void showEndgameChoice() {}
