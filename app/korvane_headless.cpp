// Plays the game without a display: keys from a script, screens to a file.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "runtime/headless_device.h"
#include "runtime/program.h"
#include "runtime/terminal.h"
#include "state/save_lines.h"

namespace {
// Prints the accepted options and returns 2, the exit code used for every malformed command line.
int usage() {
  std::cerr
      << "usage: korvane-headless [--keys FILE|-] [--screens FILE] [--seed N] [--audio-log FILE]"
         " [--no-sync]\n";
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  std::string keysPath, screensPath, audioLogPath;
  ProgramOptions options;
  options.audio = AudioMode::Silent;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // This is the only flag without a value, so it must be tested before the check that a value
    // follows.
    if (arg == "--no-sync") {
      // Saves are written the same, without waiting for the disk: for tests and long runs.
      setSavesSynced(false);
      continue;
    }
    // An option in last place with no value after it is a usage error, as is any unknown option
    // below.
    if (i + 1 >= argc) return usage();
    const std::string value = argv[++i];
    if (arg == "--keys") {
      keysPath = value;
    } else if (arg == "--screens") {
      screensPath = value;
    } else if (arg == "--seed") {
      try {
        // A seed that std::stoull cannot parse, or that is out of range, becomes a usage error
        // instead of an exception leaving main.
        options.seed = std::stoull(value);
      } catch (const std::exception&) {
        return usage();
      }
    } else if (arg == "--audio-log") {
      audioLogPath = value;
    } else {
      return usage();
    }
  }

  auto device = std::make_unique<HeadlessDevice>();
  if (!keysPath.empty()) {
    std::stringstream script;
    // "-" reads the whole script from standard input; a path is read in binary mode, so its bytes
    // reach addScript unchanged.
    if (keysPath == "-") {
      script << std::cin.rdbuf();
    } else {
      std::ifstream file(keysPath, std::ios::binary);
      if (!file) {
        std::cerr << "cannot read " << keysPath << "\n";
        return 2;
      }
      script << file.rdbuf();
    }
    device->addScript(script.str());
  }
  if (!screensPath.empty()) device->writeScreensTo(screensPath, /*buffered=*/true);
  if (!audioLogPath.empty()) setAudioLogFile(audioLogPath);

  // Taken before ownership moves into runProgram, for the final screen write below.
  HeadlessDevice* headless = device.get();
  int code;
  try {
    code = runProgram(std::move(device), options);
  } catch (const KeysExhausted&) {
    code = 3;
  }
  // Runs after a normal end and after exhausted keys alike, so the last shown screen is always
  // written.
  headless->writeScreen(terminal.shown());
  shutdownAudio();
  terminal.close();
  return code;
}
