#pragma once

// The session around the two save files; none of it is saved.

// 1 while a character is in play: the hub sets it on every pass, the title menu clears it.
extern double characterInPlay;
// 1 while the slot screen records a deleted slot, so the main save keeps that slot empty.
extern double slotBeingDeleted;
// The hub's save label: 1 offers the command, 2 reports a loaded game, 3 a saved one.
extern double saveStatus;
// Whether the last write of each save file failed (a full disk, a read-only folder): the hub
// then says the game is not saved, whatever `saveStatus` holds.
extern bool mainSaveFailed;
extern bool characterSaveFailed;
inline bool lastSaveFailed() {
  return mainSaveFailed || characterSaveFailed;
}
// Whole seconds of play that the last main-save write took from the play-time clock.
extern double elapsedPlaySeconds;
// The level a permadeath character had when it died, for the death screens and the header.
extern double levelAtDeath;

// Measures play time between main-save writes, on the terminal device's clock.
class PlayTimeClock {
 public:
  // Starts counting from now.
  void restart();
  // Whole seconds since the last restart; restarts the clock.
  double takeWholeSeconds();

 private:
  long long startMs_ = 0;
  bool started_ = false;
};

// Runs from program start; the start-up restarts it once the terminal's clock is in place.
extern PlayTimeClock playTimeClock;
