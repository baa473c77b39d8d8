#pragma once

// The arena gladiator: numbers from the arena rank (Survival's own factors on top), then its
// intro and the fight; never returns. The caller has started the battle music.
[[noreturn]] void startArenaBattle();
// The gladiator's markers and numbers alone, before its affixes and intro.
void rollArenaGladiatorStats();
// Names the gladiator and shows its encounter screen; returns after the key.
void showArenaOpponentIntro();
// The "Virtual Machine" of the colosseum's training: a million HP, left by running away.
[[noreturn]] void startTrainingBattle();
