#pragma once

#include <string>

// The music of the keystone portals screen, picked anew on every hub pass.
extern std::string currentKeystonePath;

void pickKeystoneMusic();
// Plays the picked track looped; with none picked yet, a notice says so and nothing plays.
void replayKeystoneMusic();
