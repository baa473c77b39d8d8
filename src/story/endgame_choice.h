#pragma once

// The epilogue after the final boss falls: its closing text, the Voice's last words, the
// choice marked pending and both files saved; then the choice itself. Never returns.
[[noreturn]] void runInfernalAftermath();
// The end-of-game choice: the Voice's closing pages and "Choose Your Fate", which restarts
// the story on the same or the next difficulty tier (or, at the top tier, sacrifices the
// character). Also opened by the hub while fateChoicePending is 1. Ends at the hub, or in the
// death handling after a sacrifice; never returns.
[[noreturn]] void showEndgameChoice();
