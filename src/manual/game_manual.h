#pragma once

// The Game Manual's topic menu; returns to the character screen after "A".
void showGameManual();
