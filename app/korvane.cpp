#include <memory>

#include "runtime/program.h"
#include "runtime/terminal.h"
#include "runtime/window_device.h"

int main() {
  ProgramOptions options;
  options.audio = AudioMode::Real;
  const int code = runProgram(std::make_unique<WindowDevice>(), options);
  shutdownAudio();  // the audio library must stop before its own globals go
  terminal.close();
  return code;
}
