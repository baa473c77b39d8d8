#pragma once

// 1 while a battle is on screen; owned by the combat screens.
extern double inBattle;
// The current enemy's HP; owned by the combat and enemy code.
extern double enemyHp;

void delay(int milliseconds);
void delayWithoutRefresh(int milliseconds);
void pauseForKey();
void waitForEnter();

// Milliseconds on the terminal device's clock (virtual when headless).
long long monotonicMs();

// A stopwatch on the device clock; the play-time clock is one of these.
class GameClock {
 public:
  GameClock() : start_(monotonicMs()) {}
  long long restart();
  long long elapsedMs() const { return monotonicMs() - start_; }

 private:
  long long start_;
};
