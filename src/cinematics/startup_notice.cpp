#include "cinematics/startup_notice.h"

#include <vector>

#include "pictures/cinematic_pictures.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/main_save.h"
#include "state/settings.h"

namespace {

// Frame line in the colour in force (white at start-up), the grey archway, then the
// message in orange between white frame lines and the key prompt.
void showNoticeScreen(const std::vector<std::string>& picture, const std::string& message) {
  runConsoleCommand("CLS");
  printFrameLine();
  setTextColor(7);
  for (const std::string& row : picture) out() << row << "\n";
  setTextColor(15);
  printFrameLine();
  setTextColor(16);
  printCentered(message);
  setTextColor(15);
  printFrameLine();
  pauseForKey();
}

}  // namespace

void drawPortalArtPlain(const std::string& message) {
  showNoticeScreen(portalPlainRows(), message);
}

void drawPortalArtSwirl(const std::string& message) {
  showNoticeScreen(portalSwirlRows(), message);
}

void showStartupNotice() {
  if (startupNoticeShown == 4) return;
  drawPortalArtPlain(kAnnouncementHeading);
  drawPortalArtPlain(kAnnouncementQuestion);
  drawPortalArtSwirl(kAnnouncementInvitation);
  startupNoticeShown = 4;
  saveMainFile();
}

void applyFirstRunDefaults() {
  if (firstRunMarker == 3) return;
  tutorialOn = 1;
  firstRunMarker = 3;
  saveMainFile();
}
