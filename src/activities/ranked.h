#pragma once

// The league title of the ranked rating.
void setRankedLeagueName();

// The ranked opponent's markers and numbers from the win tier, with its affixes deduplicated.
void rollRankedOpponentStats();
// Names the ranked opponent and shows its encounter screen; returns after the key.
void showRankedOpponentIntro();
// The colosseum's "3": sets up a ranked opponent and fights it; never returns. The caller has
// started the battle music.
[[noreturn]] void setUpRankedMatch();
