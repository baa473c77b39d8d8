#pragma once

// The six story bosses of act 3, in the order of their zone keys; each sets up its fight,
// shows its intro screen and runs the battle. None returns. The first five send the player
// back to the hub, unseen, while the first zone of act 1 has fewer than 5 wins.
[[noreturn]] void startAdam2Battle();
[[noreturn]] void startPenitentBattle();
[[noreturn]] void startTribunalBattle();
[[noreturn]] void startMegalithBattle();
[[noreturn]] void startRevenantBattle();
// The act's last boss: a DOOMCASTER without a title tag, the TRANSLOCATION meter, her own
// red picture and the final-boss fight track once the intro screen is gone.
[[noreturn]] void startMatronBattle();
