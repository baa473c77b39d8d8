#pragma once

// Everything that hangs on the player's attack of this turn, from lastPlayerDamage: prefixes
// that act on a hit, the weapon type's stat damage, class and race perks and penalties,
// fatigue and faction, and the assisting mercenary's strike and wage.
void applyOnHitEffects();
