#pragma once

// The Stranger's contract on an exploration step: gives it or its reward (and jumps to the
// hub), else returns.
void runStrangerContract();

// Ten rows: three blank, a sword lying flat with its point to the left (five rows, at most
// 69 columns), two blank.
void drawStrangerSwordArt();

// One of the Stranger's pages on a clear screen: his name, his face, one line of his, and the
// key wait after a short pause.
void showStrangerSays(const char* line);
