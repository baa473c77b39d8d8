#pragma once

// Up to four tries at unlocking a selectable augment, by difficulty, Monster Power and level.
void rollAugmentUnlock();
// Unlocks one locked augment and shows its notice.
void unlockRandomAugment();
