#pragma once

// The lower skillsets' keys Q, W and E, and the class special that takes Q's place when
// the player is in trouble. Each checks its unlock and its price, acts, prints one line
// and ends the action.
void useClassSpecial();   // once a fight: Mana Tide, Death Knell or Subsistence
void useRiposte();        // reflects the enemy's last hit; spends the Barrier
void useBarrier();        // raises, stacks or refreshes the Barrier
void useChronoCapture();  // takes a snapshot of HP and MP, or goes back to it
void useBloodthrust();    // Bloodthrust while bleeding, else Sacrifice
void useManaExpunge();    // Mana Expunge at half HP or more, else Mana Embrace
void useAdrenalSmash();   // breaks a guarding enemy's guard
