#pragma once

// What the prefixes of the equipped items do once per upkeep pass.
void applyUnstableAndOnusWeapon();   // early in the pass
void applyCharmAndWeaponPrefixes();  // Vamp, Tetra, Jinxing, Hunter, Holy; Unholy .. Icetoad
void applyCursedWeapon();            // after the timers
// Heavy armour's bleed relief, the elemental charms on one shared d20, Voodoo, the affixes
// that repay the enemy's last hit, then the sustain prefixes of charm, armour and shield.
void applyPrefixesGroupB();
