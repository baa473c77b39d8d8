#pragma once

// The statuses on both fighters tick and the boss meters fill, at their places in the pass.
void applyBleedImmunity();  // skeletons and robots do not bleed
void fillDivinationAndLaceration();
void applyStunClearsShock();  // a stunned enemy builds no SHOCK and its wind-ups end
// ENRAGED, CONFUSE, POISON, SHOCK, the DECIMATION and LOCK meters, CURSED.
void tickStatusesAndMeters();
void tickBurnAndBleed();
