#include "enemies/elite_battles.h"

// The elite and minion enemies come with their set-ups; until then a victory chains no fight.
void startEliteBattle() {}
void startAlphaMinionBattle() {}
void startSubAreaBattle() {}
