#include "progression/point_screens.h"

#include "state/character_file.h"
#include "state/main_save.h"

// Stand-ins until the stat and passive pages are built: the points stay unspent for later,
// and the saves the pages end with still happen, so a level-up is never lost.
void assignStatPoints() {
  saveMainFile();
  saveCharacterFile();
}

void assignPassivePoints() {
  saveMainFile();
  saveCharacterFile();
}
