#pragma once

// The end-of-game choice the hub opens while fateChoicePending is 1.
void showEndgameChoice();
