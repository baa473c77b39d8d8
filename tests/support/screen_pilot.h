// A player who reads the screen: a headless device that answers each key wait from the text
// on the screen, and the hub run it plays until its answers (or its patience) run out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/headless_device.h"

class ScreenPilot : public HeadlessDevice {
 public:
  explicit ScreenPilot(int maxWaits = 20000) : maxWaits_(maxWaits) {}

  void onKeyWait(const TCOD_Console& shown) override;

  std::string lastScreen;

 protected:
  // The keys for this screen; "" ends the run here.
  virtual std::string answer(const std::string& screen) = 0;
  static bool has(std::string_view screen, std::string_view text) {
    return screen.find(text) != std::string::npos;
  }

 private:
  int maxWaits_;
  int waits_ = 0;
};

// Opens the terminal on the pilot, seeds the dice, plays the hub loop until the pilot stops
// answering, then calls `beforeClose` (the pilot is still alive there, to read what it found)
// and closes the terminal.
void playHubWith(std::unique_ptr<ScreenPilot> pilot, std::uint64_t seed,
                 const std::function<void()>& beforeClose);
