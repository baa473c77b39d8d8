#pragma once

// The build kind and number, then the game's title centred in green.
void printBuildLine();
// The frame line, then the build line.
void printFramedBuildLine();
