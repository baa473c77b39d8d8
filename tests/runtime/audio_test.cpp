/*
 * Tests the audio channels under the headless harness through the audio log, standard output and
 * the music volume seen at each frame delay. The fixture resets all four channels to no track at
 * volume 80, reloads the effect banks, empties the log and clears the settings before each test,
 * so tests do not depend on their order. The last test probes the real device in a forked child.
 */
#include "runtime/audio.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <sstream>

#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/settings.h"
#include "support/headless.h"
#include "text_lists/random_text.h"

namespace {

class AudioTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    for (AudioChannel* c :
         {&musicChannel, &effectChannel, &menuEffectChannel, &monsterEffectChannel}) {
      c->release();
      c->currentTrack.clear();
      c->volume = 80;
    }
    loadAllEffects();
    audioLog().clear();
    musicOff = soundEffectsOff = 0;
    musicVolume = 70;
    // printed() reads this stream; TearDown must put the old buffer back before stdout_ is
    // destroyed, or later writes to std::cout would reach a dead buffer.
    captured_ = std::cout.rdbuf(stdout_.rdbuf());
  }
  void TearDown() override {
    std::cout.rdbuf(captured_);
    musicOff = soundEffectsOff = 0;
    musicVolume = 70;
    HeadlessTest::TearDown();
  }
  std::string printed() const { return stdout_.str(); }

  std::ostringstream stdout_;
  std::streambuf* captured_ = nullptr;
};

TEST_F(AudioTest, EffectTableLoads180Of179IdsIntoTheirBanks) {
  const auto table = effectTable();
  // The table has 180 entries but only 179 distinct ids, because "GIYes" sits at both index 11 and
  // 39 and so lands on two banks.
  EXPECT_EQ(table.size(), 180u);
  EXPECT_EQ(knownEffectIds().size(), 179u);
  EXPECT_EQ(table[11].id, "GIYes");
  EXPECT_EQ(table[39].id, "GIYes");
  EXPECT_EQ(table[43].id, "MAtk1");
  EXPECT_EQ(table[48].id, "BAtk1a");
  EXPECT_EQ(table[119].id, "RUlt2");
  EXPECT_EQ(table[141].id, "MABatAppears");
  EXPECT_EQ(table[179].id, "MASwipe3");
  EXPECT_TRUE(effectChannel.holdsEffect("GIYes"));
  EXPECT_TRUE(menuEffectChannel.holdsEffect("GIYes"));
  EXPECT_TRUE(monsterEffectChannel.holdsEffect("MATitanDies"));
}

TEST_F(AudioTest, EffectOnTheWrongBankIsReportedUnlessEffectsAreOff) {
  // Only the call whose second argument is 0 prints the report, and none of the three writes a log
  // line, so the log later holds just the two "GIYes" plays.
  effectChannel.playEffect("GISelectionA", 0);
  EXPECT_EQ(printed(), "INVALID ID: GISelectionA\n");
  effectChannel.playEffect("GISelectionA", 1);
  effectChannel.playEffect("GISelectionA", 2);
  EXPECT_EQ(printed(), "INVALID ID: GISelectionA\n");
  menuEffectChannel.playEffect("GIYes", 0);
  effectChannel.playEffect("GIYes", 0);
  EXPECT_EQ(audioLog().size(), 2u);
}

TEST_F(AudioTest, MusicStartsOnlyWhenOnAndDifferent) {
  musicChannel.playMusic("Audio/201_MainTown.ogg", true, 0);
  EXPECT_EQ(musicChannel.currentTrack, "Audio/201_MainTown.ogg");
  // Asking for the track already playing is ignored, even with a different looping flag.
  musicChannel.playMusic("Audio/201_MainTown.ogg", false, 0);
  EXPECT_TRUE(musicChannel.musicLooping);  // same path: nothing changes
  // With a third argument of 1 or 0.5 nothing starts: the track stays and the log keeps its one
  // line.
  musicChannel.playMusic("Audio/102_TitleScreen.ogg", true, 1);
  musicChannel.playMusic("Audio/102_TitleScreen.ogg", true, 0.5);
  EXPECT_EQ(musicChannel.currentTrack, "Audio/201_MainTown.ogg");
  EXPECT_EQ(audioLog().size(), 1u);
  stopAndForgetMusic();
  EXPECT_EQ(musicChannel.currentTrack, "NULL");
  // Once the track is forgotten, the same path plays again; the logged volume is the channel's 80,
  // not the musicVolume setting of 70.
  musicChannel.playMusic("Audio/201_MainTown.ogg", true, 0);
  EXPECT_EQ(audioLog().back(), "music Audio/201_MainTown.ogg loop volume 80");
}

// A long run keeps nothing of the log in memory; its file still gets every line.
TEST_F(AudioTest, WithoutKeepingRequestsGoOnlyToTheLogFile) {
  keepAudioLog(false);
  setAudioLogFile("audio.txt");
  musicChannel.playMusic("Audio/201_MainTown.ogg", true, 0);
  menuEffectChannel.playEffect("GIYes", 0);
  musicChannel.stopMusic();
  keepAudioLog(true);
  // Turning keeping back on does not refill the in-memory log, and the file is read only after
  // shutdownAudio closes it.
  EXPECT_TRUE(audioLog().empty());
  shutdownAudio();  // closes the file
  EXPECT_EQ(readFile("audio.txt"),
            "music Audio/201_MainTown.ogg loop volume 80\n"
            "effect GIYes menu volume 80\n"
            "music stop\n");
}

TEST_F(AudioTest, VolumeStepsAreClamped) {
  musicChannel.volume = 5;
  // 5 - 9 = -4 is held at 0, and 80 + 70 = 150 is held at 100.
  musicChannel.lowerVolume(9);
  EXPECT_EQ(musicChannel.volume, 0);
  musicChannel.volume = 80;
  musicChannel.raiseVolume(70);
  EXPECT_EQ(musicChannel.volume, 100);
}

TEST_F(AudioTest, CuesPassTheSettings) {
  playGameOverMusic();
  playGameOverMusic();
  EXPECT_EQ(audioLog().size(), 1u);
  musicOff = 1;
  playCreationMusic();
  EXPECT_EQ(musicChannel.currentTrack, "Audio/998_GameOver.ogg");
  stopAndForgetMusic();
  EXPECT_EQ(musicChannel.currentTrack, "NULL");
  // This cue is skipped while music is off; once music is on, the intro plays without looping.
  playFinalBossIntroMusic();
  musicOff = 0;
  playFinalBossIntroMusic();
  EXPECT_FALSE(musicChannel.musicLooping);
}

TEST_F(AudioTest, RandomCuesDrawEvenWhenSilent) {
  musicOff = 1;
  soundEffectsOff = 1;
  // Both cues draw even with sound off: the combat cue advances randomTextEngine and the selection
  // cue sets lastRoll to 1..7, yet nothing is logged.
  const std::uint32_t textState = randomTextEngine.state;
  playRandomCombatMusic();
  EXPECT_NE(randomTextEngine.state, textState);
  lastRoll = 0;
  playSelectionEffect();
  EXPECT_GE(lastRoll, 1);
  EXPECT_LE(lastRoll, 7);
  EXPECT_TRUE(audioLog().empty());
}

struct TransitionCase {
  int setting;
  int channelStart;
};

class TransitionTest : public AudioTest, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(TransitionTest, FadesAndRestoresTheStartingVolume) {
  musicVolume = GetParam().setting;
  // The 70/5 case shows that the fade restores the channel's own starting volume, not the setting.
  musicChannel.volume = GetParam().channelStart;
  musicChannel.playMusic("Audio/201_MainTown.ogg", true, 0);
  const long long start = monotonicMs();
  playScreenTransition();
  EXPECT_GE(monotonicMs() - start, 900);
  EXPECT_EQ(musicChannel.volume, GetParam().channelStart);
  EXPECT_EQ(musicChannel.currentTrack, "NULL");
  EXPECT_EQ(effectChannel.lastEffect, "GITransition");
  EXPECT_GT(terminal.row, 24);
  playScreenTransition();
  EXPECT_EQ(musicChannel.volume, GetParam().channelStart);
}

INSTANTIATE_TEST_SUITE_P(Volumes, TransitionTest,
                         ::testing::Values(TransitionCase{70, 70}, TransitionCase{80, 80},
                                           TransitionCase{70, 5}));

TEST_F(AudioTest, TransitionStepsDownByNineFrom70) {
  musicChannel.volume = 70;
  // Record the volume at every frame's delay: the headless clock rests once per delay.
  std::vector<int> volumes;
  struct Spy : HeadlessDevice {
    std::vector<int>* seen;
    void rest(std::int64_t ms) override {
      seen->push_back(musicChannel.volume);
      HeadlessDevice::rest(ms);
    }
  };
  terminal.close();
  auto spy = std::make_unique<Spy>();
  // seen is set before the move, since afterwards spy no longer points at the device.
  spy->seen = &volumes;
  terminal.open(std::move(spy), "t");
  playScreenTransition();
  // Nine frame delays: 70 falls by 9 each frame to 7, and the last step from 7 is held at 0.
  EXPECT_EQ(volumes, (std::vector<int>{70, 61, 52, 43, 34, 25, 16, 7, 0}));
  EXPECT_EQ(musicChannel.volume, 70);
}

TEST_F(AudioTest, NoTransitionWithMusicOff) {
  musicOff = 1;
  out() << "stays";
  const long long start = monotonicMs();
  playScreenTransition();
  EXPECT_EQ(monotonicMs(), start);
  EXPECT_EQ(row(0), "stays");
  EXPECT_TRUE(audioLog().empty());
}

// The real device is probed in a child process, so the tests' own audio stays untouched.
// Without a sound card the sound system below the audio library writes a screenful of
// complaints while it looks for one; only the game's own notice may reach the terminal.
TEST(AudioProbe, OnlyTheGamesNoticeReachesStandardError) {
  TempDir dir;
  // The child writes standard error to stderr.txt and exits with 0 if real mode held, 1 if it was
  // dropped, or 2 if the redirect failed.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int err = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err < 0 || ::dup2(err, STDERR_FILENO) < 0) ::_exit(2);
    setAudioMode(AudioMode::Real);
    const bool real = audioMode() == AudioMode::Real;
    // _exit neither flushes streams nor runs the test framework's exit handlers, so std::cerr is
    // flushed by hand first.
    std::cerr.flush();
    ::_exit(real ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  const std::string printed = readFile("stderr.txt");
  if (WEXITSTATUS(status) == 0) {
    EXPECT_EQ(printed, "");
  } else {
    EXPECT_EQ(printed, "No audio device could be opened: the game runs without sound.\n");
  }
}

}  // namespace
