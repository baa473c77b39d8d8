#pragma once

// What the enemy's affix tags, affix levels and title do on each upkeep pass, one group
// per place in the pass.
void applyAffixesGroupA();  // CAUSTIC, DANGEROUS, MASOCHIST, MIRRORING, RANGED
void applyAffixesGroupB();  // the every-pass tags, then the periodic ("pulse") tags
void applyAffixesGroupC();  // INSIDIOUS levels and IMMUNE
void applyTitleMoves();     // DOOMCASTER, MANATHRESH and THORNGUARD get ready
void applyAffixesGroupD();  // DEMONIC, PUNISHING, OPPORTUNE pay back the enemy's last hit
void applyAffixLevels();    // INSIDIOUS growth, CHAMPION, SAPPER, MOLTEN, VAMPIRIC
