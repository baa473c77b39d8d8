#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/audio.h"
#include "runtime/device.h"

struct ProgramOptions {
  std::optional<std::uint64_t> seed;  // seeds every engine; otherwise as the game does
  AudioMode audio = AudioMode::Real;
};

// The program from the building of its globals to its end; returns the exit code.
int runProgram(std::unique_ptr<TerminalDevice> device, const ProgramOptions& options);

// The entry point's own steps, after the globals are built.
int runMain();
