/*
 * Starts a looping speech track picked by dice. playSpeechTrack reads a d6 from the shared
 * lastRoll and hands rolls above 3 to playDarkSpeechTrack, which picks by a d3.
 */
#include "talk/speech_tracks.h"

#include "runtime/audio.h"
#include "runtime/random.h"
#include "state/settings.h"

namespace {
constexpr const char* kVoices[] = {"Audio/207_Speech.ogg", "Audio/209_SpeechB.ogg",
                                   "Audio/210_SpeechC.ogg"};
constexpr const char* kDarkVoices[] = {"Audio/208_SpeechDark.ogg", "Audio/208_SpeechDarkB.ogg",
                                       "Audio/208_SpeechDarkC.ogg"};
}  // namespace

void playSpeechTrack() {
  rollD6();
  const int voice = static_cast<int>(lastRoll);
  // Rolls 1 to 3 index kVoices 0 to 2.
  if (voice <= 3) {
    musicChannel.playMusic(kVoices[voice - 1], true, musicOff);
    return;
  }
  playDarkSpeechTrack();
}

void playDarkSpeechTrack() {
  rollD3();
  musicChannel.playMusic(kDarkVoices[static_cast<int>(lastRoll) - 1], true, musicOff);
}
