#pragma once

// Lycan's turncoat hunt on an exploration step: a briefing or an encounter jumps away,
// otherwise it returns.
void advanceTurncoatQuest();
// The encounter screen: "1" fights the turncoat, "2" walks back to the hub.
[[noreturn]] void showTurncoatEncounter();
// The turncoat's fight, its numbers those of an optional boss.
[[noreturn]] void startTurncoatBattle();
