#include "town/location_reentry.h"

namespace {
// Not a std::exception: only the running copy of its screen catches it.
struct ScreenRestart {
  const ReenterableScreen* screen;
};
}  // namespace

void ReenterableScreen::run(void (*enter)(), void (*pass)()) {
  if (depth_ > 0) throw ScreenRestart{this};
  struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
  } guard(depth_);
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
