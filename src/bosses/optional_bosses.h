#pragma once

// The bosses met by chance while exploring. None of the screens returns to its caller.

// The mystery boss screen: "1" fights an optional boss, "2" walks back to the hub.
[[noreturn]] void showMysteryBossEvent();
// Plays the optional-boss music and starts one of the nine bosses at random.
[[noreturn]] void startOptionalBossBattle();

// HP, attack, rewards, first affix, title, meter and the sure drop of an optional boss (and of
// the turncoat), from the player's level and the story so far. The caller has stored the
// enemy's MP and fight id.
void rollOptionalBossStats();

// The foot of a chance boss's intro screen, below its picture: the grey "BOSS ENCOUNTER"
// line, a short pause and a key, then the fight with the player moving first.
[[noreturn]] void finishBossEncounterScreen();

// The nine set-ups: each fixes its boss's kind, name, MP and picture, shows the intro screen
// and runs the fight.
[[noreturn]] void startDragonRiderBattle();
[[noreturn]] void startWildDragonBattle();
[[noreturn]] void startMechanizedDragonBattle();
[[noreturn]] void startDragonWhelpBattle();
[[noreturn]] void startDragonkinBattle();
[[noreturn]] void startTitanBossBattle();
[[noreturn]] void startBeastBossBattle();
[[noreturn]] void startBlightguardBattle();
[[noreturn]] void startDeadfordBattle();
