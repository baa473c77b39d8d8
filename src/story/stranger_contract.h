#pragma once

// The Stranger's contract on an exploration step: gives it or its reward (and jumps to the
// hub), else returns.
void runStrangerContract();

// Ten rows: three blank, a sword lying flat with its point to the left (five rows, at most
// 69 columns), two blank.
void drawStrangerSwordArt();
