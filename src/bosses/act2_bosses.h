#pragma once

// The six story bosses of act 2, in the order of their zone keys; each sets up its fight,
// shows its intro screen and runs the battle. None returns. The four in between send the
// player back to the hub, unseen, while the first zone of act 1 has fewer than 5 wins.
[[noreturn]] void startAdamBattle();
[[noreturn]] void startSeekerBattle();
[[noreturn]] void startCrusherBattle();
[[noreturn]] void startMachinistBattle();
[[noreturn]] void startCynBattle();
[[noreturn]] void startKeeperBattle();  // the act's last boss
