#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "combat/player_battle_state.h"
#include "enemies/current_enemy.h"
#include "road/boss_pilot.h"
#include "road/gate_keys.h"
#include "road/road_hero.h"
#include "runtime/audio.h"
#include "runtime/headless_device.h"
#include "runtime/jumps.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/equipment.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/resets.h"
#include "state/rules.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "support/headless.h"
#include "support/screen_pilot.h"
#include "town/hub_loop.h"

namespace {

namespace fs = std::filesystem;

// A seasoned Barbarian who has won five fights in each zone of act 1, beaten the Blue
// Slime, met the blacksmith and won once in the arena, with three Silver Keys and the four
// Chaos Orbs.
void prepareSave() {
  startRoadHero("Walker", 60, 900, 400);
  blueSlimeDefeated = 1;
  ultUnlocked = 1;
  arenaRank = 2;
  zone1Victories = zone2Victories = zone3Victories = zone4Victories = 5;
  silverKeys = 3;
  chaosOrbs = 4;  // the Guardian's orbs are found by a later step's search
  godMode = 1;    // the road is about the gates and the fights' ends, not about surviving
  ASSERT_TRUE(saveCharacterFile());
}

TEST(Act1BossesRoad, EveryBossOfTheActFallsInTurnAndAct2Opens) {
  TempDir dir;
  fs::create_directory("Data");
  setAudioMode(AudioMode::Silent);
  prepareSave();
  ASSERT_TRUE(reloadRoadHero());
  godMode = 1;
  ASSERT_EQ(zone1Victories, 5);

  auto owned = std::make_unique<BossPilot>(
      std::vector<std::string>{">> The Terminal <<", ">> The Doctor <<", ">> The Reaper <<",
                               ">> Mystic Guardian <<", ">> The Fallen <<"},
      act1GateKey, [] { return act1Complete == 1; });
  const BossPilot* pilot = owned.get();
  std::vector<std::string> met;
  bool reached = false;
  std::string last;
  playHubWith(std::move(owned), 2024, [&] {
    met = pilot->bossesMet;
    reached = pilot->reachedGoal;
    last = pilot->lastScreen;
  });

  EXPECT_TRUE(reached) << last;
  EXPECT_EQ(terminalDefeated, 1);
  EXPECT_EQ(doctorDefeated, 1);
  EXPECT_EQ(reaperDefeated, 1);
  EXPECT_EQ(mysticGuardianFought, 1);
  EXPECT_EQ(fallenDefeated, 1);
  EXPECT_EQ(act1Complete, 1);
  ASSERT_GE(met.size(), 5u);
  EXPECT_EQ(met[0], ">> The Terminal <<");
  EXPECT_EQ(met[1], ">> The Doctor <<");
  EXPECT_EQ(met[2], ">> The Reaper <<");
  EXPECT_EQ(met[3], ">> Mystic Guardian <<");
  EXPECT_EQ(met.back(), ">> The Fallen <<");
}

}  // namespace
