#pragma once

// The last act's story bosses. The hub sets fightId before either call (4001 to 4006 for the
// six paths' Legion Warriors, 5001 for the final boss); neither set-up writes it. Each shows
// its intro screen with one taunt and runs the battle; neither returns.
[[noreturn]] void startLegionWarriorBattle();
// The Infernal Guardian, named the Eternal Guardian on Inferno; plays its own story text and
// music.
[[noreturn]] void startInfernalGuardianBattle();
