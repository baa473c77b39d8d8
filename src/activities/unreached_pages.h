#pragma once

// Finished pages and print pieces that no command opens; none changes the game state.

// The feedback page's contact.
extern const char* const kSupportContact;

void printFrameLineAndBlank();        // the frame line, then an empty row
void printGreyFrameLine();            // the frame line in dark grey, then white
void printBlankBlock();               // twelve rows of 19 blanks
void printFramedExclamationBanner();  // frame line, a 45-column "!" mark between empty rows
// "  This zone is locked." under the big mark, a key, then the hub.
[[noreturn]] void showZoneLockedNotice();
// A full screen of "Resting..." in block letters, shown for a second.
void showRestingBanner();
void pauseForKeyStub();
// A dragon in flight and where to send feedback; stops the music after its key.
void showFeedbackPage();
// An 18-row walking war machine at the cursor.
void drawRobotPicture();
