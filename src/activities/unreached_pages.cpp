/*
 * Holds full-screen pages and print pieces built from ASCII-art tables and the frame line. The
 * pages clear the screen, frame their content between frame lines and hold it for a second with
 * delay(1000). The zone notice and the feedback page then wait for a key, while the resting banner
 * returns after its delay. The zone notice ends in jumpToHub, and the feedback page stops the
 * music after its key. The smaller pieces print at the cursor without clearing. Each piece that
 * changes the text colour sets it back to white (15) before returning.
 */
#include "activities/unreached_pages.h"

#include <array>
#include <string>

#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"

// Where the feedback page sends players; a neutral placeholder until a real one exists.
const char* const kSupportContact = "support@example.invalid";

namespace {

// clang-format off
const std::array<const char*, 7> kRestingLetters = {{
    "   ######                                                               ",
    "   ##   ##   ####    #####  ######  ##  ##   ##   ####                  ",
    "   ##   ##  ##  ##  ##        ##    ##  ###  ##  ##                     ",
    "   ######   ######   ####     ##    ##  ## # ##  ## ###                 ",
    "   ##  ##   ##          ##    ##    ##  ##  ###  ##  ##                 ",
    "   ##   ##   ####   #####     ##    ##  ##   ##   ####   ##   ##   ##   ",
    "                                                         ##   ##   ##   ",
}};

// Fifteen rows that the feedback page prints in colour 7, between white frame lines.
const std::array<const char*, 15> kDragon = {{
    "                         __                                   ",
    "                        /  \\___              ___              ",
    "              _,-~~~-._/  ^  _ \\__       _,-'   `-.           ",
    "           ,-'   ___    \\_  (o)   `-._ ,'  ,--.    `.         ",
    "         ,'  _,-'   `-.   `-.__ ,-~~-.\\   /    \\     \\        ",
    "        /  ,'  /\\/\\/\\  `.      `/ vvvv \\`-'      |    |        ",
    "       /  /   /\\/\\/\\/\\   \\      \\ ^^^^ /         |    |       ",
    "      |  |   /\\/\\/\\/\\/\\   |      `-..-'    ,--.  /    /       ",
    "      |  |   \\/\\/\\/\\/\\/   |    ___/  \\____/   `-'   ,'        ",
    "       \\  \\   \\/\\/\\/\\/   /  ,-'   \\__/          _,-'          ",
    "        `. `.  \\/\\/\\/  ,' ,'  /|   /|   ,--~~~~'              ",
    "          `-._`-....-'_,-'   / |  / |  /                      ",
    "               ~~~~~~      _/  | /  | /                       ",
    "                          (___/ (___/                         ",
    "                  ~  ~  the wind carries it home  ~  ~        ",
}};

// Eighteen rows that drawRobotPicture prints as they stand, with no clearing or colour change.
const std::array<const char*, 18> kRobot = {{
    "                              .-=========-.                              ",
    "                             /  [o]   [o]  \\                             ",
    "                            |   _________   |                            ",
    "                            |  |_|_|_|_|_|  |                            ",
    "                   _____    '-.___________.-'    _____                   ",
    "                  |#####|  ____|_________|____  |#####|                  ",
    "                  |#####|=|    ===========    |=|#####|                  ",
    "                  |_____| |  [==] .--. [==]  | |_____|                  ",
    "                    | |   |       |()|       |   | |                    ",
    "                   _|_|_  |  [==] '--' [==]  |  _|_|_                   ",
    "                  [=====] |___________________| [=====]                  ",
    "                           |   |         |   |                           ",
    "                          _|___|_       _|___|_                          ",
    "                         |  ___  |     |  ___  |                         ",
    "                         | |   | |     | |   | |                         ",
    "                        _| |___| |_   _| |___| |_                        ",
    "                       /___________\\ /___________\\                       ",
    "                    ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~                ",
}};
// clang-format on

// One row of the big exclamation mark: `width` marks centred in 45 columns.
std::string markRow(int width) {
  // Every width used is odd, so 45 minus it is even and the mark sits exactly centred: width 9
  // gets 18 blanks on the left and width 5 gets 20. Nothing is padded after the marks.
  const int left = (45 - width) / 2;
  return std::string(static_cast<std::size_t>(left), ' ') +
         std::string(static_cast<std::size_t>(width), '!');
}

}  // namespace

void printFrameLineAndBlank() {
  printFrameLine();
  out() << "\n";
}

void printGreyFrameLine() {
  setTextColor(8);
  printFrameLine();
  setTextColor(15);
}

// Advances twelve rows, each filled with 19 blanks and a newline.
void printBlankBlock() {
  for (int i = 0; i < 12; ++i) out() << std::string(19, ' ') << "\n";
}

void printFramedExclamationBanner() {
  // The stroke widths widen from 9 to 11 and narrow to 5, giving the tapering bar; one empty row
  // separates it from the four dot rows.
  static constexpr int kStroke[11] = {9, 11, 11, 11, 9, 9, 9, 7, 7, 5, 5};
  static constexpr int kDot[4] = {5, 7, 7, 5};
  printFrameLine();
  out() << "\n\n";
  for (int width : kStroke) out() << markRow(width) << "\n";
  out() << "\n";
  for (int width : kDot) out() << markRow(width) << "\n";
  out() << "\n\n";
}

// The banner opens with its own frame line, so the message sits between a second frame line and a
// closing one. After the one-second hold and the key, jumpToHub leaves this function for good.
void showZoneLockedNotice() {
  runConsoleCommand("CLS");
  out() << "\n";
  printFramedExclamationBanner();
  printFrameLine();
  out() << "  This zone is locked.\n";
  printFrameLine();
  delay(1000);
  pauseForKey();
  jumpToHub();
}

void showRestingBanner() {
  runConsoleCommand("CLS");
  printFrameLine();
  // Eight empty rows above and below the seven letter rows put the block letters in the middle of
  // the screen. There is no key wait, so the caller continues after the one-second delay.
  for (int i = 0; i < 8; ++i) out() << "\n";
  for (const char* row : kRestingLetters) out() << row << "\n";
  for (int i = 0; i < 8; ++i) out() << "\n";
  printFrameLine();
  delay(1000);
}

// Forwards to pauseForKey with nothing before or after it.
void pauseForKeyStub() {
  pauseForKey();
}

// The contact prints in colour 10 between white text, and the music is stopped only after the
// player's key.
void showFeedbackPage() {
  runConsoleCommand("CLS");
  printFrameLine();
  setTextColor(7);
  for (const char* row : kDragon) out() << row << "\n";
  setTextColor(15);
  printFrameLine();
  out() << "  Enjoying the game? We'd love to hear from you! ";
  setTextColor(10);
  out() << kSupportContact;
  setTextColor(15);
  out() << "\n";
  printFrameLine();
  out() << "\n\n\n\n";
  printFrameLine();
  delay(1000);
  pauseForKey();
  stopAndForgetMusic();
}

// Rows go out at the current cursor and colour, with no screen clear, so the caller places and
// colours the picture.
void drawRobotPicture() {
  for (const char* row : kRobot) out() << row << "\n";
}
