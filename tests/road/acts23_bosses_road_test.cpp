#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "combat/player_battle_state.h"
#include "road/boss_pilot.h"
#include "road/gate_keys.h"
#include "road/road_hero.h"
#include "runtime/audio.h"
#include "runtime/jumps.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/inventory.h"
#include "state/resets.h"
#include "state/rules.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "support/headless.h"
#include "town/hub_loop.h"

namespace {

namespace fs = std::filesystem;

// A strong Barbarian past act 1 who has won enough in every zone of acts 2 and 3 for each
// gate to open as soon as the boss before it falls. `act3` starts it at act 3's hub.
void prepareSave(bool act3) {
  startRoadHero("Walker", 90, 60000, 3000);
  blueSlimeDefeated = terminalDefeated = doctorDefeated = reaperDefeated = fallenDefeated = 1;
  mysticGuardianFought = fallenFought = 1;
  ultUnlocked = townUnlocked = 1;
  arenaRank = 2;
  act1Complete = 1;
  zone1Victories = zone2Victories = zone3Victories = zone4Victories = 5;
  zone7Victories = zone8Victories = zone9Victories = zone10Victories = 5;
  zone11Victories = 10;
  zone13Victories = zone14Victories = zone15Victories = zone16Victories = 5;
  zone17Victories = 10;
  if (act3) {
    adamDefeated = seekerDefeated = crusherDefeated = machinistDefeated = cynDefeated = 1;
    keeperDefeated = 1;
    act2Complete = 1;
  }
  godMode = 1;  // the road is about the gates and the fights' ends, not about surviving
  ASSERT_TRUE(saveCharacterFile());
}

// Reads the prepared hero back from its file, as the slot list would.
void loadPreparedSave() {
  ASSERT_TRUE(reloadRoadHero());
  godMode = 1;
}

struct Road {
  std::vector<std::string> met;
  bool reached = false;
  std::string last;
};

Road playRoad(const std::vector<std::string>& banners, bool (*goal)()) {
  auto owned = std::make_unique<BossPilot>(banners, acts23GateKey, goal);
  const BossPilot* pilot = owned.get();
  Road road;
  playHubWith(std::move(owned), 2026, [&] {
    road = Road{pilot->bossesMet, pilot->reachedGoal, pilot->lastScreen};
  });
  return road;
}

const std::vector<std::string> kAct2Banners = {">> A.D.A.M. <<",    ">> The Seeker <<",
                                               ">> The Crusher <<", ">> The Machinist <<",
                                               ">> C.Y.N. <<",      ">> The Keeper <<"};
const std::vector<std::string> kAct3Banners = {">> A.D.A.M. 2.0 <<", ">> The Penitent <<",
                                               ">> The Tribunal <<", ">> The Megalith <<",
                                               ">> The Revenant <<", ">> The Matron <<"};

class ActsRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory("Data");
    fs::create_directory_symlink(fs::path(KORVANE_SOURCE_DIR) / "assets" / "Terminal", "Terminal");
    setAudioMode(AudioMode::Silent);
    audioLog().clear();
  }
  TempDir dir;
};

TEST_F(ActsRoad, EveryBossOfAct2FallsInTurnAndAct3Opens) {
  prepareSave(false);
  loadPreparedSave();
  ASSERT_EQ(act1Complete, 1);
  ASSERT_EQ(act2Complete, 0);

  const Road road = playRoad(kAct2Banners, [] { return act2Complete == 1; });

  EXPECT_TRUE(road.reached) << road.last;
  EXPECT_EQ(road.met, kAct2Banners);
  for (double flag : {adamDefeated, seekerDefeated, crusherDefeated, machinistDefeated, cynDefeated,
                      keeperDefeated}) {
    EXPECT_EQ(flag, 1);
  }
  EXPECT_EQ(act2Complete, 1);
  EXPECT_EQ(act3Complete, 0);
  // Five bosses gave one shard each, The Keeper's Voice three.
  EXPECT_EQ(soulShards, 8);
  EXPECT_NE(road.last.find("-Purgatory Gate-"), std::string::npos) << road.last;
  // The act flag reached the character file.
  std::ifstream file(*currentCharacterFilePath());
  resetNewCharacter();
  className = "Barbarian";
  ASSERT_TRUE(loadCharacterFile(file));
  EXPECT_EQ(act2Complete, 1);
  EXPECT_EQ(keeperDefeated, 1);
}

TEST_F(ActsRoad, EveryBossOfAct3FallsInTurnAndAct4Opens) {
  prepareSave(true);
  loadPreparedSave();
  ASSERT_EQ(act2Complete, 1);

  const Road road = playRoad(kAct3Banners, [] { return act3Complete == 1; });

  EXPECT_TRUE(road.reached) << road.last;
  EXPECT_EQ(road.met, kAct3Banners);
  for (double flag : {adam2Defeated, penitentDefeated, tribunalDefeated, megalithDefeated,
                      revenantDefeated, matronDefeated}) {
    EXPECT_EQ(flag, 1);
  }
  EXPECT_EQ(act3Complete, 1);
  EXPECT_EQ(act4Complete, 0);
  // Five bosses gave one shard each, The Matron's Voice six.
  EXPECT_EQ(soulShards, 11);
  EXPECT_EQ(matronDefeatedClassic, 0);  // a Softcore hero
  EXPECT_NE(road.last.find("[1] -> Dark Gate"), std::string::npos) << road.last;
  bool fightTrack = false;
  for (const auto& line : audioLog()) {
    fightTrack |= line.rfind("music Audio/904_FinalBossFight.ogg loop", 0) == 0;
  }
  EXPECT_TRUE(fightTrack);
}

}  // namespace
