/*
 * Starts the windowed game: it opens a window device, reports a missing display or any other
 * startup error to stderr with exit code 1, then runs the program with real audio and returns the
 * program's exit code.
 */
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "runtime/program.h"
#include "runtime/terminal.h"
#include "runtime/window_device.h"

int main() {
  std::unique_ptr<WindowDevice> window;
  try {
    window = std::make_unique<WindowDevice>();
  } catch (const NoDisplay&) {
    std::fputs(
        "korvane: no display found. To play without a window, run korvane-headless "
        "(README, \"Playing without a display\").\n",
        stderr);
    return 1;
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "korvane: %s\n", error.what());
    return 1;
  }
  ProgramOptions options;
  options.audio = AudioMode::Real;
  // The device's ownership passes to runProgram, and audio is shut down and the terminal closed
  // only after it returns.
  const int code = runProgram(std::move(window), options);
  shutdownAudio();  // the audio library must stop before its own globals go
  terminal.close();
  return code;
}
