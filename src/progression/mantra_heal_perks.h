#pragma once

// The Mantra and heal-perk unlock screens.
void unlockMantra();
void unlockHealPerk();
