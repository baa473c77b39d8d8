#pragma once

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Silent mode loads nothing from the audio device and only records what was asked.
enum class AudioMode { Real, Silent };
void setAudioMode(AudioMode mode);
AudioMode audioMode();
// Every music and effect request, one line each, kept in memory only while keeping is on
// (tests turn it on; a long run would otherwise grow without end).
std::vector<std::string>& audioLog();
void keepAudioLog(bool on);
// Writes every request to the file as well, from now on.
void setAudioLogFile(const std::string& path);

class AudioChannel {
 public:
  AudioChannel();

  void applyVolume();
  void lowerVolume(int n);
  void raiseVolume(int n);
  void playMusic(const std::string& path, bool loop, double flag);
  void stopMusic();
  void stopEffect();
  void playEffect(const std::string& id, double flag);
  void loadEffect(const std::string& path, const std::string& id);
  bool holdsEffect(const std::string& id) const { return effects.count(id) != 0; }
  // Drops the players and buffers while the audio library is still alive.
  void release();

  std::string name;
  std::string currentTrack;
  int volume = 80;
  bool musicLooping = false;
  std::string lastEffect;  // id given to the sound player last

 private:
  std::unique_ptr<sf::Music> music_;
  std::unique_ptr<sf::Sound> sound_;
  // Shared: an effect loaded into two banks from one file is decoded and held once.
  std::map<std::string, std::shared_ptr<const sf::SoundBuffer>> effects;
};

extern AudioChannel musicChannel;
extern AudioChannel menuEffectChannel;
extern AudioChannel monsterEffectChannel;
extern AudioChannel effectChannel;

// The start-up's 180 loads of the 179 effect ids into their banks.
void loadAllEffects();
struct EffectLoad {
  AudioChannel* bank;
  std::string id;
};
std::vector<EffectLoad> effectTable();
// Every music path and effect file the program can ask for.
std::vector<std::string> knownEffectIds();

// Stops every channel, frees what the audio library holds and closes the log file.
void shutdownAudio();
