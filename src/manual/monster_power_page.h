#pragma once

// The manual page on Monster Power: what the temple's bar does and the reward gain per
// level. Clears, waits for a key, clears again and returns.
void showMonsterPowerPage();
