#pragma once

// A location screen that an item screen opens again (the return to where the player was)
// must not stack a second copy of itself on the first: the inner call unwinds to the copy
// already running, which enters afresh. One object per screen.
class ReenterableScreen {
 public:
  // Runs enter(), then pass() over and over; a nested run() of the same screen unwinds to
  // this one, which runs enter() again. Leaves only by an exception (a jump).
  [[noreturn]] void run(void (*enter)(), void (*pass)());
  // Runs visit() until it returns false, then returns; a nested call of the same screen
  // unwinds to this one, which starts a new visit from its top.
  void runVisits(bool (*visit)());

 private:
  int depth_ = 0;
};
