// Interim start-up screens until the splash and the title animation land.
#include "front/studio_splash.h"
#include "front/title_animation.h"

void playStudioSplash() {}
void playTitleAnimation() {}
