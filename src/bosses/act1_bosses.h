#pragma once

// The centred line ">> " + enemy name + " <<", in white.
void showEnemyBanner();
// The tutorial boss that blocks the first walk into zone 1.
[[noreturn]] void startBlueSlimeBattle();
