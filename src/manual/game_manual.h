#pragma once

#include "manual/activity_pages.h"
#include "manual/item_pages.h"

// The game manual's topic menu, opened by the character screen's "1"; returns when the
// player goes back, and the character screen shows itself again.
void showGameManual();
