/*
 * Draws the portal art: three 22-row frames (dense swirl, thin swirl, empty arch) played as short
 * animations under the portal sound, plus a still arch for panels. Each frame prints grey between
 * frame lines, is held for 500 and then cleared, so every animation ends on a blank screen.
 * playPortalOpening ends on the empty arch; playLongPortalOpening swaps between the swirls over
 * five frames.
 */
#include "activities/portal_opening.h"

#include <array>
#include <initializer_list>
#include <string>

#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/settings.h"

namespace {

using PortalFrame = std::array<const char*, 22>;

// clang-format off
const PortalFrame kDenseSwirl = {{
    "                               .-<>-.  .-<>-.",
    "                          .-<>-'      ''      '-<>-.",
    "                        .'  <>                  <>  '.",
    "                      .'  .-''-.              .-''-.  '.",
    "                     /  .'  ***%'.%%%%***....'...*  '.  \\",
    "                    |  / **%%@@@@@@@@@@@%%**.......*% \\  |",
    "                    | | %%@@@@@@@@@@@@@@@@@%%*......*% | |",
    "                    |o| @@@@@@%%%****%%%@@@@@%*.....*% |o|",
    "                    | | @@@%%**........*%%@@@@%*.....* | |",
    "                    | | @%%*.............*@@@@%*.....* | |",
    "                    | | %%*......**%%%...*@@@@%*.....* | |",
    "                    | | %*.....*%@@@@@%%@@@@@%*.....*% | |",
    "                    | | *.....*%@@@@*...%%%**......*%% | |",
    "                    | | *.....*%@@@@*.............*%%@ | |",
    "                    | | *.....*%@@@@%%*........**%%@@@ | |",
    "                    |o| %*.....*%@@@@@%%%****%%%@@@@@@ |o|",
    "                    | | %*......*%%@@@@@@@@@@@@@@@@@%% | |",
    "                    | | @%*.......**%%@@@@@@@@@@@%%**. | |",
    "                    | | @@%%*........***%%%%%%%***.... | |",
    "                   _| |________________________________| |_",
    "                   : : : : : : : : : : : : : : : : : : : :",
    "                    : : : : : : : : : : : : : : : : : : : :",
}};
// Keeps kDenseSwirl's border rows with a lighter spiral, so the two frames swap in place.
const PortalFrame kThinSwirl = {{
    "                               .-<>-.  .-<>-.",
    "                          .-<>-'      ''      '-<>-.",
    "                        .'  <>                  <>  '.",
    "                      .'  .-''-.              .-''-.  '.",
    "                     /  .'      '.          .'  .*  '.  \\",
    "                    |  /                         ..** \\  |",
    "                    | |       .........           ..** | |",
    "                    |o|    ..************.         .** |o|",
    "                    | |  .*****..    ..***.         .* | |",
    "                    | | .***..          .**.        .* | |",
    "                    | | ***.            .**.        .* | |",
    "                    | | **.         .****.         .** | |",
    "                    | | *.        .**.            .*** | |",
    "                    | | *.        .**.          ..***. | |",
    "                    | | *.         .***..    ..*****.  | |",
    "                    |o| **.         .************..    |o|",
    "                    | | **..           .........       | |",
    "                    | | ***..                          | |",
    "                    | | .****.                         | |",
    "                   _| |________________________________| |_",
    "                   : : : : : : : : : : : : : : : : : : : :",
    "                    : : : : : : : : : : : : : : : : : : : :",
}};
// The border alone; drawPortalFrame prints it as the still picture.
const PortalFrame kEmptyArch = {{
    "                               .-<>-.  .-<>-.",
    "                          .-<>-'      ''      '-<>-.",
    "                        .'  <>                  <>  '.",
    "                      .'  .-''-.              .-''-.  '.",
    "                     /  .'      '.          .'      '.  \\",
    "                    |  /                              \\  |",
    "                    | |                                | |",
    "                    |o|                                |o|",
    "                    | |                                | |",
    "                    | |                                | |",
    "                    | |                                | |",
    "                    | |                                | |",
    "                    | |                                | |",
    "                    | |                                | |",
    "                    | |                                | |",
    "                    |o|                                |o|",
    "                    | |                                | |",
    "                    | |                                | |",
    "                    | |                                | |",
    "                   _| |________________________________| |_",
    "                   : : : : : : : : : : : : : : : : : : : :",
    "                    : : : : : : : : : : : : : : : : : : : :",
}};
// clang-format on

void showFrame(const PortalFrame& frame) {
  // Prints the rows in grey and puts white back before the closing line. The clear at the end
  // leaves the next frame, or the caller, a blank screen.
  printFrameLine();
  setTextColor(7);
  for (const char* row : frame) out() << row << "\n";
  setTextColor(15);
  printFrameLine();
  delay(500);
  runConsoleCommand("CLS");
}

// Clears once and starts the sound once, so the effect runs under all the frames.
void playFrames(std::initializer_list<const PortalFrame*> frames) {
  runConsoleCommand("CLS");
  effectChannel.playEffect("GIPortal", soundEffectsOff);
  for (const PortalFrame* frame : frames) showFrame(*frame);
}

}  // namespace

void drawPortalFrame() {
  // The still arch: two plain pillar rows fewer than the animation's frames, widened to the
  // picture's 78 columns.
  for (std::size_t i = 0; i < kEmptyArch.size(); ++i) {
    // Rows 9 and 12 are plain pillar rows, so the still arch keeps its shape at 20 rows.
    if (i == 9 || i == 12) continue;
    std::string row = kEmptyArch[i];
    // The rows are shorter than 78 columns, so this only adds trailing spaces.
    row.resize(78, ' ');
    out() << row << "\n";
  }
}

// Three frames, about 1500 of delay in all.
void playPortalOpening() {
  playFrames({&kDenseSwirl, &kThinSwirl, &kEmptyArch});
}

// Five frames starting and ending on the dense swirl.
void playLongPortalOpening() {
  playFrames({&kDenseSwirl, &kThinSwirl, &kDenseSwirl, &kThinSwirl, &kDenseSwirl});
}
