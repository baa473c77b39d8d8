#pragma once

#include <utility>

// Control-flow signals. None derives from std::exception, so no handler for
// ordinary errors can swallow them; each is caught only where it belongs.
struct HubJump {};
struct CraftingJump {};
struct BattleResultJump {};
// Leaves the game for the front menus (exit to title, permadeath); with replayStartup the
// start-up screens play again before the title menu.
struct ReturnToTitle {
  bool replayStartup = false;
};
// Ends the program; caught in main so that destructors run in order.
struct ProgramExit {
  int code = 0;
};

// Times the hub loop was entered by a call (jumps back into it are not counted).
extern int hubCallCount;

[[noreturn]] void jumpToHub();
[[noreturn]] void jumpToCraftingMenu();
[[noreturn]] void jumpToBattleResult();
[[noreturn]] void clearScreenAndExit();

// How many calls of each anchor function are on the stack.
extern int hubAnchorDepth;
extern int craftingAnchorDepth;
extern int battleResultAnchorDepth;

// Runs body as an anchor function: a Jump thrown below restarts body from its top.
template <class Jump, class Body>
void runAnchored(int& depth, Body&& body) {
  struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
  } guard(depth);
  for (;;) {
    try {
      std::forward<Body>(body)();
      return;
    } catch (const Jump&) {
      // Resume from the top, with the state the jumping screen left.
    }
  }
}
