/*
 * Prints each boss picture as rows of text in one colour per call, then sets colour 15. Every
 * public routine passes a row table and a colour to drawRows, which prints 18 rows by default, or
 * to drawTop, which prints only the first kBossPictureTopRows rows so the picture fits above a
 * meter box. A boss's intro and portrait routines share one table. For the slime and the monitor
 * bosses the intro is cyan and the portrait grey. The monitor table serves three bosses and the
 * keeper table two.
 */
#include "bosses/boss_pictures.h"

#include <cstddef>

#include "bosses/boss_picture_rows.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"

namespace {

constexpr int kCyan = 11;
constexpr int kGrey = 7;
constexpr int kOrange = 16;

// The routine's own colour replaces whatever the caller had set.
void drawRows(const BossPictureRows& rows, int color, std::size_t count = 18) {
  // count defaults to 18, the full height of a picture, and indexes the table directly, so it must
  // not exceed the table's rows.
  setTextColor(color);
  // Each row gets its own newline, so the cursor ends at the start of the line below the picture.
  for (std::size_t i = 0; i < count; ++i) out() << rows[i] << "\n";
  // Colour 15 is set last so that text printed after the picture does not take the picture's
  // colour.
  setTextColor(15);
}

// The same rows from the top, cut to kBossPictureTopRows so a meter box fits below on the same
// screen.
void drawTop(const BossPictureRows& rows, int color) {
  drawRows(rows, color, kBossPictureTopRows);
}

}  // namespace

// The encounter table starts with two empty rows, so the drawing begins two lines below the
// cursor.
void drawBossEncounterArt() {
  drawRows(kEncounterPicture, kCyan);
}

void drawBlueSlimeIntroPortrait() {
  drawRows(kSlimePicture, kCyan);
}
// The same slime rows as the intro, in grey instead of cyan.
void drawBlueSlimePortrait() {
  drawRows(kSlimePicture, kGrey);
}

void drawTerminalBossIntroPortrait() {
  drawRows(kMonitorPicture, kCyan);
}
void drawTerminalBossIntroPortraitTop() {
  drawTop(kMonitorPicture, kCyan);
}
void drawTerminalBossPortrait() {
  drawRows(kMonitorPicture, kGrey);
}

// The intro and the portrait print the same rows in the same colour.
void drawDoctorIntroPortrait() {
  drawRows(kDoctorPicture, kOrange);
}
void drawDoctorIntroPortraitTop() {
  drawTop(kDoctorPicture, kOrange);
}
void drawDoctorPortrait() {
  drawRows(kDoctorPicture, kOrange);
}

void drawReaperIntroPortrait() {
  drawRows(kReaperPicture, kOrange);
}
void drawReaperIntroPortraitTop() {
  drawTop(kReaperPicture, kOrange);
}
void drawReaperPortrait() {
  drawRows(kReaperPicture, kOrange);
}

void drawMysticGuardianIntroPortrait() {
  drawRows(kMysticGuardianPicture, kOrange);
}
void drawMysticGuardianPortrait() {
  drawRows(kMysticGuardianPicture, kOrange);
}

void drawFallenIntroPortrait() {
  drawRows(kFallenPicture, kOrange);
}
void drawFallenIntroPortraitTop() {
  drawTop(kFallenPicture, kOrange);
}
void drawFallenPortrait() {
  drawRows(kFallenPicture, kOrange);
}

// Adam reuses the monitor picture with the same cyan intro and grey portrait as the terminal boss;
// Adam2 below does the same.
void drawAdamIntroPortrait() {
  drawRows(kMonitorPicture, kCyan);
}
void drawAdamPortrait() {
  drawRows(kMonitorPicture, kGrey);
}
void drawSeekerIntroPortrait() {
  drawRows(kSeekerPicture, kOrange);
}
void drawSeekerPortrait() {
  drawRows(kSeekerPicture, kOrange);
}
void drawCrusherIntroPortrait() {
  drawRows(kCrusherPicture, kOrange);
}
void drawCrusherPortrait() {
  drawRows(kCrusherPicture, kOrange);
}
void drawMachinistIntroPortrait() {
  drawRows(kMachinistPicture, kOrange);
}
void drawMachinistPortrait() {
  drawRows(kMachinistPicture, kOrange);
}
void drawCynIntroPortrait() {
  drawRows(kCynPicture, kOrange);
}
void drawCynPortrait() {
  drawRows(kCynPicture, kOrange);
}
void drawKeeperIntroPortrait() {
  drawRows(kKeeperPicture, kOrange);
}
void drawKeeperPortrait() {
  drawRows(kKeeperPicture, kOrange);
}

void drawAdam2IntroPortrait() {
  drawRows(kMonitorPicture, kCyan);
}
void drawAdam2Portrait() {
  drawRows(kMonitorPicture, kGrey);
}
void drawPenitentIntroPortrait() {
  drawRows(kPenitentPicture, kOrange);
}
void drawPenitentPortrait() {
  drawRows(kPenitentPicture, kOrange);
}
void drawTribunalIntroPortrait() {
  drawRows(kTribunalPicture, kOrange);
}
void drawTribunalPortrait() {
  drawRows(kTribunalPicture, kOrange);
}
void drawMegalithIntroPortrait() {
  drawRows(kMegalithPicture, kOrange);
}
void drawMegalithPortrait() {
  drawRows(kMegalithPicture, kOrange);
}
void drawRevenantIntroPortrait() {
  drawRows(kRevenantPicture, kOrange);
}
void drawRevenantPortrait() {
  drawRows(kRevenantPicture, kOrange);
}

void drawLegionWarriorIntroPortrait() {
  drawRows(kLegionWarriorPicture, kOrange);
}
void drawLegionWarriorPortrait() {
  drawRows(kLegionWarriorPicture, kOrange);
}
// The infernal guardian prints the keeper's picture, so changing kKeeperPicture changes both
// bosses.
void drawInfernalGuardianIntroPortrait() {
  drawRows(kKeeperPicture, kOrange);
}
void drawInfernalGuardianPortrait() {
  drawRows(kKeeperPicture, kOrange);
}
