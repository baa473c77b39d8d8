#pragma once

// A keystone fight in the slot keystoneSlot: the portal guardian, its encounter screen and
// the fight; never returns.
[[noreturn]] void startKeystoneBattle();
// The guardian's numbers from the player's level; five times the HP and three times the
// rewards (and three quarters of the attack) in a boss room.
void setUpPortalGuardian();
