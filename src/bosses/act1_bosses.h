#pragma once

// The centred line ">> " + enemy name + " <<", in white.
void showEnemyBanner();

// The six story bosses of act 1; each sets up its fight, shows its intro screens and runs
// the battle. None returns.
[[noreturn]] void startBlueSlimeBattle();  // the tutorial boss that blocks zone 1
[[noreturn]] void startTerminalBossBattle();
[[noreturn]] void startDoctorBattle();
[[noreturn]] void startReaperBattle();
[[noreturn]] void startMysticGuardianBattle();  // behind the Silver Key gate
[[noreturn]] void startFallenBattle();          // behind the Chaos Orb portal

// The Mystic Guardian's repeated affix tags are dropped: third against first, third against
// second, then second against first.
void dropRepeatedGuardianAffixes();
