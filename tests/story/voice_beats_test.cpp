/*
 * Tests the pages that runBossAftermath plays after a story boss falls. It checks the defeat
 * flags, the chosen story text path, the Soul Shard loot, the speech audio and the order of the
 * screens. SetUp links the shipped Terminal assets into the temporary working directory, so the
 * story texts load by relative path. playAftermath notes how many screens were kept before it
 * runs, and screenWith searches from that index. Each index it returns is therefore a screen shown
 * by this aftermath, and a smaller index means an earlier screen.
 */
#include "story/voice_beats.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cinematics/story_player.h"
#include "combat/battle_play_support.h"
#include "state/hub_state.h"
#include "state/story.h"
#include "story/boss_aftermath.h"

namespace fs = std::filesystem;

namespace {

const std::string kFrame = "+" + std::string(77, '-') + "+";

// A hero who has just won a story boss fight, the shipped story texts beside it.
class VoiceBeatTest : public BattlePlayTest {
 protected:
  void SetUp() override {
    BattlePlayTest::SetUp();
    // The link is made in the test's temporary working directory, which TempDir removes
    // afterwards.
    fs::create_directory_symlink(fs::path(KORVANE_SOURCE_DIR) / "assets" / "Terminal", "Terminal");
    dialogueDisabled = 0;
    soulShards = 0;
    soulShardHintPending = 0;
  }
  void TearDown() override {
    // playAftermath sets inBattle and the mode test sets survivalModeActive, so both are cleared
    // before the shared teardown runs.
    inBattle = 0;
    survivalModeActive = 0;
    BattlePlayTest::TearDown();
  }
  // The aftermath of `id`, played with Enter for every key wait; returns the first screen
  // it showed.
  int playAftermath(int id, const std::string& name) {
    fightId = id;
    enemyName = name;
    inBattle = 1;
    // Zero enemy HP presents the fight as won when the aftermath starts.
    enemyHp = 0;
    // Cleared so that the path checked afterwards can only be one this aftermath chose.
    storyTextPath.clear();
    const int first = static_cast<int>(device->keptScreens().size());
    // Two hundred Enters are more than the pages need; the aftermath must still end back at the
    // hub.
    EXPECT_EQ(playBelowHub(std::string(200, '\n'), runBossAftermath), FightEnd::Hub);
    return first;
  }
  int screenWith(const std::string& text, int from) const {
    const auto& screens = device->keptScreens();
    for (int i = from; i < static_cast<int>(screens.size()); ++i) {
      if (screens[static_cast<std::size_t>(i)].find(text) != std::string::npos) return i;
    }
    // Returns -1 when no screen matches, which makes every EXPECT_LT that puts it second fail.
    return -1;
  }
};

TEST_F(VoiceBeatTest, AfterTheKeeperTheVoiceSendsTheHeroToTheMatron) {
  const int first = playAftermath(2006, "The Keeper");
  EXPECT_EQ(keeperDefeated, 1);
  EXPECT_EQ(storyTextPath, "Terminal/Text/Act2/keeperpost.dat");
  const int parting = screenWith(">> The Keeper <<", first);
  const int story = screenWith("The Keeper's chains fall from it one by one", first);
  const int fallen = screenWith("> The Keeper has fallen.", first);
  const int go = screenWith("> Now go... find the Matron. Put an end to her madness.", first);
  const int shards = screenWith("  LOOT: You have obtained three Soul Shards!", first);
  ASSERT_GE(parting, 0);
  ASSERT_GE(fallen, 0);
  EXPECT_LT(parting, fallen);
  EXPECT_LT(fallen, go);
  EXPECT_LT(go, shards);
  ASSERT_GE(story, 0);
  EXPECT_LT(parting, story);
  EXPECT_LT(story, fallen);
  EXPECT_EQ(soulShards, 3);
  bool speech = false;
  for (const auto& line : audioLog()) {
    // A speech cue is a music line for a track under Audio/ whose name contains "Speech".
    speech |= line.rfind("music Audio/", 0) == 0 && line.find("Speech") != std::string::npos;
  }
  EXPECT_TRUE(speech);

  // A Voice page: frame, the orb's 20 rows, frame, the line, frame.
  const auto& page = device->keptScreens().at(static_cast<std::size_t>(go));
  std::vector<std::string> rows;
  std::size_t at = 0;
  // Splits on '\n' and keeps a final empty row when the page ends with a newline, because at then
  // equals size, find fails and substr(size) gives "".
  while (at <= page.size()) {
    const std::size_t end = page.find('\n', at);
    rows.push_back(page.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  // 25 rows: frame, 20 orb rows, frame, the Voice line, frame, and the row below.
  ASSERT_GE(rows.size(), 25u);
  EXPECT_EQ(rows[0], kFrame);
  EXPECT_EQ(rows[21], kFrame);
  EXPECT_EQ(rows[22], "> Now go... find the Matron. Put an end to her madness.");
  EXPECT_EQ(rows[23], kFrame);
  // The fight is still on screen with the enemy at 0 HP: the pause waits for Enter unprompted.
  EXPECT_EQ(rows[24], "");
}

TEST_F(VoiceBeatTest, TheMatronsEndingFollowsTheGameMode) {
  struct Mode {
    const char* code;
    const char* ending;  // "" for none
    double classicAfter;
  };
  // The ending text depends on the mode code. Codes 2 and 4 share the classic ending and set the
  // classic flag, and survival code 3 gets no ending text at all.
  const Mode modes[] = {
      {"1", "Terminal/Text/Act3/act3endsoftcore.dat", 0},
      {"2", "Terminal/Text/Act3/act3endclassic.dat", 1},
      {"4", "Terminal/Text/Act3/act3endclassic.dat", 1},
      {"3", "", 0},
  };
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.code);
    gameModeCode = m.code;
    // Survival mode is switched on only for code 3, matching that code.
    survivalModeActive = std::string(m.code) == "3" ? 1 : 0;
    matronDefeatedClassic = 0;
    matronDefeated = 0;
    soulShards = 0;
    const int first = playAftermath(3006, "The Matron");
    EXPECT_EQ(matronDefeated, 1);
    EXPECT_EQ(storyTextPath, m.ending);
    EXPECT_EQ(matronDefeatedClassic, m.classicAfter);
    // Shards are zeroed before each mode, so six here means a single award of six.
    EXPECT_EQ(soulShards, 6);
    const int parting = screenWith(">> The Matron <<", first);
    const int notOver = screenWith("> The fight is not over.", first);
    const int rest =
        screenWith("> The Matron has been put to rest, but her legion still remains.", first);
    const int free = screenWith("> You must destroy them in order to set us free.", first);
    const int shards = screenWith("  LOOT: You have obtained six Soul Shards!", first);
    ASSERT_GE(parting, 0);
    EXPECT_LT(parting, notOver);
    EXPECT_LT(notOver, rest);
    EXPECT_LT(rest, free);
    EXPECT_LT(free, shards);
  }
}

}  // namespace
