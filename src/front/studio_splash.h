#pragma once

// The studio's name built up in large letters, ending on its web address; waits for
// a key and leaves the screen cleared.
void playStudioSplash();
// The splash's last frame as a still picture: 24 lines at the cursor, no clear, no colour.
void drawStudioLogo();
// A raw hide in outline for the end of the credits: 15 lines at the cursor, in white.
void drawCreditsHide();
