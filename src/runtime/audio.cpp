#include "runtime/audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <SFML/System/Err.hpp>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

AudioChannel musicChannel;
AudioChannel menuEffectChannel;
AudioChannel monsterEffectChannel;
AudioChannel effectChannel;

namespace {
AudioMode currentMode = AudioMode::Silent;
std::unique_ptr<std::ofstream> logFile;
bool keepingLog = false;

void record(const std::string& line) {
  if (keepingLog) audioLog().push_back(line);
  if (logFile) *logFile << line << '\n';
}
}  // namespace

namespace {
// Sends the standard error of the whole process to /dev/null while it lives.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

// Holds the audio device open from the probe until shutdown. The library opens the device
// with its first sound object and closes it with its last, so without this the probe's
// buffer would close it again at once (and so would every effect file that fails to load).
std::unique_ptr<sf::SoundBuffer> deviceKeeper;

// Opens the audio device through one small sound buffer and listens to the library's error
// stream: without a working device it complains (and its streaming thread would spin on
// failing calls), so the game goes silent instead. The sound system below the library writes
// its own complaints straight to standard error while it looks for a device, so those are
// kept off the terminal during the probe; the library's are kept off for good.
bool audioDeviceAvailable() {
  if (deviceKeeper) return true;
  static std::ostringstream complaints;
  complaints.str(std::string());
  sf::err().rdbuf(complaints.rdbuf());
  const QuietStandardError quiet;
  auto probe = std::make_unique<sf::SoundBuffer>();
  const sf::Int16 silence[2] = {0, 0};
  probe->loadFromSamples(silence, 2, 1, 22050);
  if (!complaints.str().empty()) return false;  // the failed device closes here, still quietly
  deviceKeeper = std::move(probe);
  return true;
}

// Buffers decoded at start-up by file, so the same file loaded into two banks is held once.
std::map<std::string, std::weak_ptr<const sf::SoundBuffer>>& decodedEffects() {
  static std::map<std::string, std::weak_ptr<const sf::SoundBuffer>> decoded;
  return decoded;
}
}  // namespace

void setAudioMode(AudioMode mode) {
  if (mode == AudioMode::Real && !audioDeviceAvailable()) {
    std::cerr << "No audio device could be opened: the game runs without sound.\n";
    mode = AudioMode::Silent;
  }
  currentMode = mode;
}
AudioMode audioMode() {
  return currentMode;
}

std::vector<std::string>& audioLog() {
  static std::vector<std::string> log;
  return log;
}

void keepAudioLog(bool on) {
  keepingLog = on;
}

void setAudioLogFile(const std::string& path) {
  logFile = std::make_unique<std::ofstream>(path, std::ios::trunc);
}

AudioChannel::AudioChannel() {}

void AudioChannel::applyVolume() {
  if (music_) music_->setVolume(static_cast<float>(volume));
  if (sound_) sound_->setVolume(static_cast<float>(volume));
}

// Worked in 64 bits and held within 0 to 100, so no volume or step can overflow.
void AudioChannel::lowerVolume(int n) {
  const std::int64_t lowered = std::int64_t{volume} - n;
  volume = static_cast<int>(std::clamp<std::int64_t>(lowered, 0, 100));
  applyVolume();
}

void AudioChannel::raiseVolume(int n) {
  const std::int64_t raised = std::int64_t{volume} + n;
  volume = static_cast<int>(std::clamp<std::int64_t>(raised, 0, 100));
  applyVolume();
}

void AudioChannel::playMusic(const std::string& path, bool loop, double flag) {
  if (flag == 1 || path == currentTrack || flag != 0) return;
  currentTrack = path;
  musicLooping = loop;
  record("music " + path + (loop ? " loop" : " once") + " volume " + std::to_string(volume));
  if (currentMode != AudioMode::Real) return;
  if (!music_) music_ = std::make_unique<sf::Music>();
  music_->stop();
  music_->openFromFile(path);
  music_->setVolume(static_cast<float>(volume));
  music_->play();
  music_->setLoop(loop);
}

void AudioChannel::stopMusic() {
  record("music stop");
  if (music_) music_->stop();
}

void AudioChannel::stopEffect() {
  if (sound_) sound_->stop();
}

void AudioChannel::playEffect(const std::string& id, double flag) {
  if (flag != 0) return;
  const auto found = effects.find(id);
  if (found == effects.end()) {
    std::cout << "INVALID ID: " << id << std::endl;
    return;
  }
  lastEffect = id;
  record("effect " + id + " " + name + " volume " + std::to_string(volume));
  if (currentMode != AudioMode::Real || !found->second) return;
  if (!sound_) sound_ = std::make_unique<sf::Sound>();
  sound_->setBuffer(*found->second);
  sound_->setVolume(static_cast<float>(volume));
  sound_->play();
}

void AudioChannel::loadEffect(const std::string& path, const std::string& id) {
  if (currentMode != AudioMode::Real) {
    // Nothing is decoded; the bank still knows which ids it holds.
    effects[id] = nullptr;
    return;
  }
  std::shared_ptr<const sf::SoundBuffer> buffer = decodedEffects()[path].lock();
  if (!buffer) {
    auto decoded = std::make_shared<sf::SoundBuffer>();
    if (!decoded->loadFromFile(path)) return;
    buffer = decoded;
    decodedEffects()[path] = buffer;
  }
  if (sound_ && sound_->getBuffer() == effects[id].get()) sound_->resetBuffer();
  effects[id] = std::move(buffer);
}

void AudioChannel::release() {
  if (sound_) sound_->stop();
  if (music_) music_->stop();
  sound_.reset();
  music_.reset();
  effects.clear();
}

namespace {
const char* const kListG1[] = {
    "Stop",           "GIContinue",    "GISelect",         "GISave",
    "GIUpgrade",      "GIDeath",       "GIItemGet",        "GIItemRoll",
    "GINewGame",      "GIFootsteps",   "GIFootstepsHeavy", "GIYes",
    "GINo",           "GIItemEquip",   "GIItemSalvage",    "GINewEvent",
    "GIBackpack",     "GIChestUnlock", "GIHammerLight",    "GIHammerMid",
    "GIHammerStrong", "GIItemBuy",     "GIItemSell",       "GIPortal",
    "GIQuestDone",    "GIRestock",     "GISellBeer",       "GITavernUpgrade",
    "GIKeyDeposit",   "GIKeyWithdraw", "GILevelUpSFX",     "GITransition"};
static_assert(std::size(kListG1) == 32);

const char* const kListM[] = {"GISelectionA", "GISelectionB",  "GISelectionC", "GISelectionD",
                              "GISelectionE", "GISelectionF",  "GISelectionG", "GIYes",
                              "Flourish",     "ButtonForward", "ButtonBack"};
static_assert(std::size(kListM) == 11);

const char* const kMonsterAttacks[] = {"MAtk1", "MAtk2", "MAtk3", "MAtk4", "MUlt"};
const char* const kClassLetters[] = {"B", "P", "A", "W", "D", "R"};
const char* const kClassAttacks[] = {"Atk1a", "Atk2a",  "Atk3as", "Atk3al", "Atk3af", "Atk1b",
                                     "Atk2b", "Atk3bs", "Atk3bl", "Atk3bf", "Ult",    "Ult2"};
const char* const kSkillSounds[] = {
    "GHeal",          "GHealPitchUp",   "GHealPitchUp2", "GHealPitchDown", "GHealPitchDown2",
    "GDazingHeal",    "GMantra",        "GSwapSkillset", "GRiposte",       "GBarrier",
    "GChronoCapture", "GTimeRetrieval", "GSacrifice",    "GBloodthrust",   "GManaEmbrace",
    "GManaExpunge",   "GAdrenalSmash",  "GReposition",   "GRun",           "GBreakFree",
    "GIncorrect"};
static_assert(std::size(kMonsterAttacks) + std::size(kClassLetters) * std::size(kClassAttacks) +
                  std::size(kSkillSounds) ==
              98);

const char* const kMonsterKinds[] = {"Bat",   "Beast",  "Bird",  "Demon",    "Dragon", "GiantRobot",
                                     "Human", "Insect", "Robot", "Skeleton", "Slime",  "Titan"};
const char* const kMonsterHits[] = {"MABash1",  "MABash2",  "MABash3",  "MAClaw1",  "MAClaw2",
                                    "MAClaw3",  "MAHit1",   "MAHit2",   "MAHit3",   "MAPunch1",
                                    "MAPunch2", "MAPunch3", "MASwipe1", "MASwipe2", "MASwipe3"};
static_assert(std::size(kMonsterKinds) * 2 + std::size(kMonsterHits) == 39);
}  // namespace

std::vector<EffectLoad> effectTable() {
  std::vector<EffectLoad> table;
  for (const char* id : kListG1) table.push_back({&effectChannel, id});
  for (const char* id : kListM) table.push_back({&menuEffectChannel, id});
  for (const char* id : kMonsterAttacks) table.push_back({&effectChannel, id});
  for (const char* letter : kClassLetters) {
    for (const char* attack : kClassAttacks)
      table.push_back({&effectChannel, std::string(letter) + attack});
  }
  for (const char* id : kSkillSounds) table.push_back({&effectChannel, id});
  for (const char* kind : kMonsterKinds) {
    table.push_back({&monsterEffectChannel, std::string("MA") + kind + "Appears"});
    table.push_back({&monsterEffectChannel, std::string("MA") + kind + "Dies"});
  }
  for (const char* id : kMonsterHits) table.push_back({&monsterEffectChannel, id});
  return table;
}

std::vector<std::string> knownEffectIds() {
  std::set<std::string> ids;
  for (const EffectLoad& load : effectTable()) ids.insert(load.id);
  return {ids.begin(), ids.end()};
}

void loadAllEffects() {
  musicChannel.name = "music";
  effectChannel.name = "general";
  menuEffectChannel.name = "menu";
  monsterEffectChannel.name = "monster";
  for (const EffectLoad& load : effectTable()) {
    load.bank->loadEffect("Audio/SFX/" + load.id + ".wav", load.id);
  }
}

void shutdownAudio() {
  for (AudioChannel* channel :
       {&musicChannel, &menuEffectChannel, &monsterEffectChannel, &effectChannel}) {
    channel->release();
  }
  decodedEffects().clear();
  deviceKeeper.reset();
  logFile.reset();  // the rest of the log reaches its file
}
