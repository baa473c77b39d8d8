#include "front/startup.h"

#include "front/build_info.h"
#include "front/front_menus.h"
#include "front/studio_splash.h"
#include "front/title_animation.h"
#include "runtime/jumps.h"

double skipStudioSplash = 0;

// The front menus run here as a loop: leaving the game for the title unwinds back to it,
// so a new start-up never runs inside the old game's calls.
void runStartupSequence() {
  bool playStartupScreens = true;
  for (;;) {
    try {
      if (playStartupScreens) {
        debugMode = buildInfo.getDebugFlag();
        if (debugMode != 1) {
          if (skipStudioSplash == 0) playStudioSplash();
          playTitleAnimation();
        }
      }
      playStartupScreens = false;
      showTitleMenu();
    } catch (const ReturnToTitle& leave) {
      playStartupScreens = leave.replayStartup;
    }
  }
}
