#pragma once

// The splash, the title animation and the title menu, from which the whole game runs.
void runStartupSequence();
