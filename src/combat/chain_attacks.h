#pragma once

// The three attack keys of each attack skillset. Keys 1 and 2 attack once per chain and
// reposition when pressed again; key 3 arms the Finisher, and the Finisher ends the chain
// and switches to the other skillset.
void useAttack1a();
void useAttack2a();
void useAttack3a();
void useAttack1b();
void useAttack2b();
void useAttack3b();

// The terms every attack is built from, worked out afresh at each use.
double attackSum();         // S: the five attack terms
double attackFifth();       // F: a fifth of playerAttack, truncated
double moveBase();          // V: playerAttack + bonusAttack + weaponDamage + F
double classTerm();         // C: three times the class's main attribute
double drawAttackRandom();  // randomEngine modulo a fifth of the attack; 0 when that is 0
