#include "runtime/delays.h"

#include <chrono>

#include "runtime/print_stream.h"
#include "runtime/terminal.h"

double inBattle = 0;
double enemyHp = 500;

long long monotonicMs() {
  if (terminal.isOpen()) return terminal.device().nowMs();
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

long long GameClock::restart() {
  const long long now = monotonicMs();
  const long long elapsed = now - start_;
  start_ = now;
  return elapsed;
}

namespace {
void waitOut(const GameClock& clock, int milliseconds) {
  for (;;) {
    terminal.pollKey();  // keys pressed during a delay are consumed and lost
    const long long elapsed = clock.elapsedMs();
    if (elapsed > milliseconds) return;
    terminal.device().rest(milliseconds - elapsed + 1);
  }
}
}  // namespace

void delayWithoutRefresh(int milliseconds) {
  const GameClock clock;
  waitOut(clock, milliseconds);
}

void delay(int milliseconds) {
  // The clock starts before the drawing, so drawing a frame is part of the delay, not added
  // to it: a splash shown for a second lasts a second.
  const GameClock clock;
  terminal.refresh();
  waitOut(clock, milliseconds);
}

void pauseForKey() {
  if (inBattle == 1 && enemyHp < 1) {
    waitForEnter();
    return;
  }
  setTextColor(15);
  runConsoleCommand("pause");
  setTextColor(15);
}

void waitForEnter() {
  terminal.readLine();
}
