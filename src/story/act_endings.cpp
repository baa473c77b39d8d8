#include "story/act_endings.h"

#include "runtime/jumps.h"
#include "state/character_file.h"
#include "state/main_save.h"
#include "state/story.h"

// The act-end scenes come with the story; until then an act ends without its pages.
namespace {
[[noreturn]] void endAct(double& flag) {
  flag = 1;
  saveMainFile();
  saveCharacterFile();
  jumpToHub();
}
}  // namespace

void completeAct1() {
  endAct(act1Complete);
}

void completeAct2() {
  endAct(act2Complete);
}

void completeAct3() {
  endAct(act3Complete);
}
