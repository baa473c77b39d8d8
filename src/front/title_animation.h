#pragma once

// Opens the frame lines on the title, types the edition line under it, waits for
// a key and starts the title music.
void playTitleAnimation();
