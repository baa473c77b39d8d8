#include "progression/augments.h"

#include "runtime/random.h"
#include "state/character.h"
#include "state/story.h"

namespace {
// One try: a die whose size grows as the augments are unlocked; exactly 125 wins. The
// locked augments are known to the augment screens; until they exist the first die stands.
bool tryAugmentUnlock() {
  return rollDie(250) == 125;
}
}  // namespace

void rollAugmentUnlock() {
  int tries = 1;
  if (difficultyTier == 2) ++tries;
  if (difficultyTier == 2 && monsterPowerLevel == 5) ++tries;
  if (playerLevel == 300) ++tries;
  for (int i = 0; i < tries; ++i) {
    if (tryAugmentUnlock()) {
      unlockRandomAugment();
      return;
    }
  }
}

// The augment list and its notice come with the augment screens.
void unlockRandomAugment() {}
