/*
 * Checks which music tracks the speech-track players request. From a fixed seed, the dark player
 * gives only its three dark tracks and the general one reaches six distinct tracks; both leave
 * lastRoll between 1 and 3. With music off, the die is still rolled but nothing is requested.
 */
#include "talk/speech_tracks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runtime/audio.h"
#include "runtime/random.h"
#include "state/settings.h"

namespace {

// Runs `play` many times from a fixed seed; returns the tracks heard and checks lastRoll.
std::set<std::string> tracksHeard(void (*play)()) {
  setAudioMode(AudioMode::Silent);
  seedAllEngines(7);
  musicOff = 0;
  std::set<std::string> heard;
  for (int i = 0; i < 200; ++i) {
    // Resetting the current track gives each of the 200 calls the same starting state, so only the
    // die decides which track is requested.
    musicChannel.currentTrack = "NULL";
    audioLog().clear();
    play();
    EXPECT_GE(lastRoll, 1);
    EXPECT_LE(lastRoll, 3);
    EXPECT_EQ(audioLog().size(), 1u);
    if (!audioLog().empty()) heard.insert(audioLog().front());
  }
  return heard;
}

TEST(SpeechTracks, DarkTrackPicksOnlyTheThreeDarkVoices) {
  const std::set<std::string> expected = {"music Audio/208_SpeechDark.ogg loop volume 80",
                                          "music Audio/208_SpeechDarkB.ogg loop volume 80",
                                          "music Audio/208_SpeechDarkC.ogg loop volume 80"};
  EXPECT_EQ(tracksHeard(playDarkSpeechTrack), expected);
}

TEST(SpeechTracks, AnySpeechTrackReachesAllSix) {
  EXPECT_EQ(tracksHeard(playSpeechTrack).size(), 6u);
}

// musicOff is a global, so it is set back to 0 at the end for the tests that follow in the same
// process.
TEST(SpeechTracks, MusicOffStillRollsTheDie) {
  setAudioMode(AudioMode::Silent);
  seedAllEngines(7);
  musicOff = 1;
  audioLog().clear();
  lastRoll = 0;
  playDarkSpeechTrack();
  EXPECT_GE(lastRoll, 1);
  EXPECT_TRUE(audioLog().empty());
  musicOff = 0;
}

}  // namespace
