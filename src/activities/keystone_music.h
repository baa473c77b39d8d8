#pragma once

#include <string>

// The music of the keystone portals screen, picked anew on every hub pass.
extern std::string currentKeystonePath;

void pickKeystoneMusic();
