#include "explore/walking_animation.h"

#include <array>
#include <cstddef>

#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "state/conversions.h"
#include "state/settings.h"
#include "town/walking.h"

namespace {

struct Frame {
  int upper;
  int lower;
};

constexpr Frame kBlank = {0, 0};

// What follows the shared opening, by the d3: the prints walk on, then blink in place.
constexpr std::array<Frame, 6> kAfterRoll1 = {{{3, 2}, {3, 3}, kBlank, {3, 3}, kBlank, {3, 3}}};
constexpr std::array<Frame, 5> kAfterRoll2 = {{{3, 2}, kBlank, {3, 2}, kBlank, {3, 2}}};
constexpr std::array<Frame, 4> kAfterRoll3 = {{kBlank, {2, 2}, kBlank, {2, 2}}};

void showFrame(const Frame& frame, bool last) {
  printFootprintFrame(frame.upper, frame.lower);
  delay(toInt32(footstepsDelay));
  if (last) return;
  musicChannel.lowerVolume(9);
  runConsoleCommand("CLS");
}

template <std::size_t N>
void playTail(const std::array<Frame, N>& frames) {
  for (std::size_t i = 0; i < N; ++i) showFrame(frames[i], i + 1 == N);
}

}  // namespace

void playWalkingAnimation() {
  footstepsDelay = 100;
  effectChannel.playEffect("GIFootsteps", soundEffectsOff);
  rollD3();
  const int sequence = static_cast<int>(lastRoll);
  if (sequence >= 1 && sequence <= 3) {
    runConsoleCommand("CLS");
    showFrame(kBlank, false);
    playFootprintOpening();
    if (sequence == 1) playTail(kAfterRoll1);
    if (sequence == 2) playTail(kAfterRoll2);
    if (sequence == 3) playTail(kAfterRoll3);
  }
  stopAndForgetMusic();
  // Back to the setting, whatever the fades left: raising by the setting could end above it.
  musicChannel.lowerVolume(100);
  musicChannel.raiseVolume(toInt32(musicVolume));
}
