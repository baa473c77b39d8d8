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
}  // namespace

void ReenterableScreen::run(void (*enter)(), void (*pass)()) {
  if (depth_ > 0) throw ScreenRestart{this};
  DepthGuard guard(depth_);
  enter();
  for (;;) {
    try {
      pass();
    } catch (const ScreenRestart& restart) {
      if (restart.screen != this) throw;
      enter();
    }
  }
}

void ReenterableScreen::runVisits(bool (*visit)()) {
  if (depth_ > 0) throw ScreenRestart{this};
  DepthGuard guard(depth_);
  for (;;) {
    try {
      if (!visit()) return;
    } catch (const ScreenRestart& restart) {
      if (restart.screen != this) throw;
    }
  }
}
