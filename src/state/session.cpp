#include "state/session.h"

#include "runtime/delays.h"

double characterInPlay = 0;
double slotBeingDeleted = 0;
double saveStatus = 1;
bool mainSaveFailed = false;
bool characterSaveFailed = false;
double elapsedPlaySeconds = 0;
double levelAtDeath = 0;
PlayTimeClock playTimeClock;

void PlayTimeClock::restart() {
  startMs_ = monotonicMs();
  started_ = true;
}

double PlayTimeClock::takeWholeSeconds() {
  const long long now = monotonicMs();
  // A clock never started, or one whose time source changed under it, has counted nothing.
  const long long elapsed = started_ && now > startMs_ ? now - startMs_ : 0;
  startMs_ = now;
  started_ = true;
  return static_cast<double>(elapsed / 1000);
}
