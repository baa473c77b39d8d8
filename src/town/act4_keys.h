#pragma once

// Zone key k (1..6) while the last act is played: each key walks its own path, whose
// guardian, the Legion Warrior, stands after nine victories.
void runAct4PathKey(int key);
// Zone key k once the last act is complete: key 1 is the final boss's gate, and after its
// fall the way to Inferno; the other keys do nothing.
void runFinalGateKey(int key);
