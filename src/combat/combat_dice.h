#pragma once

#include <deque>
#include <string>
#include <vector>

// Every draw the exchange rules make goes through these three, so a fight can be replayed
// face by face.
// A dN through the dice helpers: drawn from diceEngine and kept in lastRoll.
int rollCombatDie(int sides);
// A uniform whole number low..high from diceEngine, lastRoll untouched; a range whose low
// end passes its high end gives the low end.
int drawDiceUniform(int low, int high);
// randomEngine's own draw: one step, the value mod n, plus base.
int drawRandomMod(int n, int base);

// Faces queued in place of the engines (tests script the dice with it). While `active`,
// each draw takes the next face; a face outside its draw's range, or a draw with no face
// left, is noted in `misfits` and the draw falls back to its engine.
struct CombatDrawScript {
  bool active = false;
  std::deque<int> faces;
  std::vector<std::string> misfits;
};
extern CombatDrawScript combatDrawScript;
