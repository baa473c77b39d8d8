// Measures the CPU that one timed delay of a second uses in the real window.
#include <sys/resource.h>

#include <cstdio>
#include <memory>

#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "runtime/window_device.h"

namespace {
double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
}  // namespace

int main() {
  terminal.open(std::make_unique<WindowDevice>(), "delay benchmark");
  out() << "A frame before the delay\n";
  terminal.refresh();
  const double before = cpuSeconds();
  const long long start = monotonicMs();
  delay(1000);
  const long long wall = monotonicMs() - start;
  const double used = cpuSeconds() - before;
  std::printf("%lld ms of delay used %.1f ms of CPU: %.1f %% of a core\n", wall, used * 1000,
              used * 100000 / static_cast<double>(wall));
  terminal.close();
  return 0;
}
