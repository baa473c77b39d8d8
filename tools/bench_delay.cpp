// Measures the CPU that the game's timed delay of one second uses in the real window, beside the
// same process simply asleep for a second. Both run with the title music looping, as the game's
// delays usually do, so the sleep is the process's own floor (the audio threads) and the
// difference is what the delay adds. Delays and sleeps take turns; each prints one line:
//   delay|sleep WALL_MS CPU_MS
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "runtime/window_device.h"

namespace {
// CPU of every thread of the process, in milliseconds.
double cpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

template <class Wait>
void sample(const char* what, Wait wait) {
  const double before = cpuMs();
  const long long start = monotonicMs();
  wait();
  const long long wall = monotonicMs() - start;
  std::printf("%s %lld %.3f\n", what, wall, cpuMs() - before);
  std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv) {
  const int pairs = argc > 1 ? std::atoi(argv[1]) : 5;
  terminal.open(std::make_unique<WindowDevice>(), "delay benchmark");
  setAudioMode(AudioMode::Real);
  musicChannel.playMusic("Audio/102_TitleScreen.ogg", true, 0);
  out() << "A frame before the delays\n";
  terminal.refresh();
  std::this_thread::sleep_for(std::chrono::seconds(1));  // the music's first buffers filled
  for (int i = 0; i < pairs; ++i) {
    sample("delay", [] { delay(1000); });
    sample("sleep", [] { std::this_thread::sleep_for(std::chrono::seconds(1)); });
  }
  shutdownAudio();
  terminal.close();
  return 0;
}
