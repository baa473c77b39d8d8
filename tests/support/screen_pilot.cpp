/*
 * Implements the screen-reading pilot's key wait and the hub run it plays.
 */
#include "support/screen_pilot.h"

#include "runtime/jumps.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "town/hub_loop.h"

void ScreenPilot::onKeyWait(const TCOD_Console& shown) {
  HeadlessDevice::onKeyWait(shown);
  // Answers only once the queued keys are used up, and stops after maxWaits_ such waits, so a
  // pilot stuck on one screen still ends the run.
  if (keysLeft() > 0 || ++waits_ > maxWaits_) return;
  lastScreen = screenText(shown);
  addScript(answer(lastScreen));
}

void playHubWith(std::unique_ptr<ScreenPilot> pilot, std::uint64_t seed,
                 const std::function<void()>& beforeClose) {
  terminal.open(std::move(pilot), "test");
  seedAllEngines(seed);
  try {
    runAnchored<HubJump>(hubAnchorDepth, [] { runHubLoop(); });
  } catch (const KeysExhausted&) {
  }
  beforeClose();
  terminal.close();
}
