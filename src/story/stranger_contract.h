#pragma once

// The Stranger's contract on an exploration step: gives it or its reward (and jumps to the
// hub), else returns.
void runStrangerContract();
