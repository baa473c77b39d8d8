#pragma once

#include <string>

#include "runtime/typed_words.h"

// 1 once the player left the hub for the title in this run: the studio splash is skipped.
extern double skipStudioSplash;
// 1 after the first press of Erase All Saved Data.
extern double eraseArmed;
// The last words typed at the two exit prompts; the new-game intro question shares the second.
extern std::string exitPromptInput;
extern std::string quitPromptInput;

void showTitleMenu();
void showSettings();
void drawTitleSkylineNormal();
void drawTitleSkylineCropped();

void confirmExitToTitle();
void confirmQuitGame();
void saveAndExit();
// Writes the character file, then the main save; false when either write failed.
bool saveBothFiles();
// One line saying the last save failed, then a key.
void showSaveFailedNotice();
