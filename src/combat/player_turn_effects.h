#pragma once

// The player's side of the upkeep pass: who the player is and what the player has. Each
// runs at its own place in the pass.
void applyMercenaryPerks();  // the assisting mercenary's small help by its class
void applyDelayedStrikes();  // a Druid's echo and the Assassin's follow-up strike
void applyTalents();         // Blood Spring, Brute Force, Arcane Might, Steady Will
void applyGarbs();           // once per fight, then every pass
void applyDivineRelic();     // the augment feeds RAGE while the ULT is charged
void applyClassPerks();      // class and Discipline perks
void applyBuffsAndAttackCounter();
void applyGuardianRefill();  // the Guardian keeps the player at full HP
void applyGuardianTurn();    // its cleanse, heal and energy drain
void applyHunterAndGuardianEnergy();
void applyPassiveTreeProcs();
void rollPaladinBlock();
