#pragma once

// The new character's augment: the seven augments, the locked ones hidden. Returns once an
// unlocked one is chosen into equippedAugment; there is no way back from this screen.
void chooseStartingAugment();
