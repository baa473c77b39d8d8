#pragma once

// The class's ultimate sound, played before the move when it can go ahead: the empowered
// cue with a full RAGE meter. Other classes have none.
void playUltimateCue();

// The strongest move: refused while ensnared, cursed, against an IMMUNE enemy or with the
// ULT meter not charged; otherwise pushes the enemy back and hits for three times the
// attack (six with a full RAGE meter). A hit that fells the enemy goes on to the victory.
void useUltimate();
