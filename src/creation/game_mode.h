#pragma once

// The game mode of the new character: Classic, Softcore, Lunatic or Survival (once unlocked).
// Stores the mode's code in gameModeCode and the values the mode fixes, then returns; "a" goes
// back to the slot screen.
void chooseGameMode();
