#pragma once

// 1 once the Blue Slime has refused the first escape of its fight (the state's runBlocked).
extern double& blueSlimeRunRefused;
// The training dummy's HP snapshot as the escape reads it (trainingReturnHp).
extern double& colosseumSavedHp;

// The Run of key 5: a step away, then a broken snare, a refusal, the way out of training or
// an escape roll. Returns unless the player got away; an escape leaves for the hub.
void tryRun();
