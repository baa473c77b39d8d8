#include "runtime/program.h"

#include <csignal>
#include <filesystem>

#include "cinematics/startup_notice.h"
#include "front/build_info.h"
#include "front/startup.h"
#include "progression/death.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/character_file.h"
#include "state/main_save.h"
#include "state/session.h"
#include "state/settings.h"
#include "text_lists/random_text.h"

namespace {

// The program's global objects, in their fixed order: the text engine first, the terminal
// before anything prints, the build facts before the version is copied.
void buildGlobals(std::unique_ptr<TerminalDevice> device, const ProgramOptions& options) {
  // Past a file-size limit a write then fails (and the save says so) instead of ending the
  // program with everything unsaved.
  std::signal(SIGXFSZ, SIG_IGN);
  seedRandomTextEngine();
  if (options.seed) randomTextEngine.seed(*options.seed);
  terminal.open(std::move(device), "Orvandel RPG");
  setAudioMode(options.audio);
  seedGameEngines();
  if (options.seed) {
    randomEngine.seed(*options.seed);
    diceEngine.seed(*options.seed);
  }
  deathAdverb = randomText.pickDeathAdverb();
  buildVersion = buildInfo.getVersion();
  playTimeClock.restart();
}

}  // namespace

int runMain() {
  setAugmentDefaults();
  exitMode = 3;
  loadAllEffects();
  std::error_code ignored;
  std::filesystem::create_directory("Data", ignored);
  musicOff = 0;
  soundEffectsOff = 0;
  saveCharacterFile();
  loadMainFileAndSay(true);
  showStartupNotice();
  applyFirstRunDefaults();
  if (currentSlot != 1 && currentSlot != 2) currentSlot = 1;
  musicChannel.volume = channelVolume(musicVolume);
  musicChannel.applyVolume();
  for (AudioChannel* bank : {&effectChannel, &monsterEffectChannel, &menuEffectChannel}) {
    bank->volume = channelVolume(soundEffectsVolume);
    bank->applyVolume();
  }
  if (fullscreenOn == 1) terminal.setFullscreen(true);
  terminal.setTitle("VeduvaroZIV: Korvane Edition " + buildVersion);
  setTextColor(15);
  runStartupSequence();
  return 0;
}

int runProgram(std::unique_ptr<TerminalDevice> device, const ProgramOptions& options) {
  buildGlobals(std::move(device), options);
  try {
    return runMain();
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
}
