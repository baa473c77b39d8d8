// Stand-ins until the manual's menu and pages land: each hands straight back to its caller.
#include "manual/game_manual.h"

void showGameManual() {}
void showMasteriesPage() {}
void showWardrobePage() {}
