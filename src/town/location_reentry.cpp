#include "town/location_reentry.h"

namespace {
// Not a std::exception: only the running copy of its screen catches it.
struct ScreenRestart {
  const ReenterableScreen* screen;
};

struct DepthGuard {
  int& depth;
  explicit DepthGuard(int& d) : depth(d) { ++depth; }
  ~DepthGuard() { --depth; }
};

// Both kinds of screen run here: visit() over and over until it returns false. A nested call
// of the same screen unwinds to this loop, which starts a new visit.
template <class Visit>
void visitUntilDone(const ReenterableScreen* screen, int& depth, Visit visit) {
  if (depth > 0) throw ScreenRestart{screen};
  DepthGuard guard(depth);
  for (;;) {
    try {
      if (!visit()) return;
    } catch (const ScreenRestart& restart) {
      if (restart.screen != screen) throw;
    }
  }
}
}  // namespace

void ReenterableScreen::run(void (*enter)(), void (*pass)()) {
  // Its visits never end of themselves: the screen is left only by a jump.
  for (;;) {
    visitUntilDone(this, depth_, [&]() -> bool {
      enter();
      for (;;) pass();
    });
  }
}

void ReenterableScreen::runVisits(bool (*visit)()) {
  visitUntilDone(this, depth_, visit);
}
