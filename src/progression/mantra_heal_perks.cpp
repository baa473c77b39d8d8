#include "progression/mantra_heal_perks.h"

#include "state/abilities.h"

// The choice screens come with the character pages; the unlock flags stand meanwhile.
void unlockMantra() {
  mantraUnlocked = 1;
}

void unlockHealPerk() {
  healPerkUnlocked = 1;
}
