// Until the battle loop is in, a set-up's fight ends before it starts.
#include "combat/battle.h"

void runBattle(BattleOpening /*opening*/) {}
