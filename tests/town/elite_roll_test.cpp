#include <gtest/gtest.h>

#include <string>

#include "enemies/current_enemy.h"
#include "enemies/encounter_text.h"
#include "runtime/headless_device.h"
#include "runtime/random.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/resets.h"
#include "state/story.h"
#include "support/location_test.h"
#include "town/zone_keys.h"

namespace {

// Zone 1's key, walked many times: now and then a titled elite stands in the zone's enemy.
class EliteRoll : public LocationTest {
 protected:
  void SetUp() override {
    LocationTest::SetUp();
    blueSlimeDefeated = 1;
    playerLevel = 10;
    rollEncounterLines();
  }
};

TEST_F(EliteRoll, SomeZoneStepsMeetAnEliteInstead) {
  int elites = 0;
  int ordinary = 0;
  for (int seed = 1; seed <= 40; ++seed) {
    seedAllEngines(seed);
    resetBattleState();
    enemyName.clear();
    playLocation([] { runZoneKey(1); }, "");
    if (enemyName.empty()) continue;  // an event took the step
    if (extraScalingOff == 1) {
      ++elites;
      EXPECT_EQ(monsterKind, "Skeleton");
      EXPECT_NE(enemyTitle, "");
      EXPECT_EQ(zoneId, 1);
    } else {
      ++ordinary;
      EXPECT_EQ(enemyTitle, "");
    }
  }
  EXPECT_GT(elites, 0);
  EXPECT_GT(ordinary, elites);
}

// In the last act the paths roll for elites too, though act 3 is over.
TEST_F(EliteRoll, TheLastActsPathsMeetElitesToo) {
  act1Complete = act2Complete = act3Complete = 1;
  act4Complete = 0;
  playerLevel = 80;
  int elites = 0;
  for (int seed = 1; seed <= 30; ++seed) {
    seedAllEngines(seed);
    resetBattleState();
    zoneId = 0;
    playLocation([] { runZoneKey(2); }, std::string(12, 'k'));
    HeadlessDevice unused;
    device->moveKeysTo(unused);
    if (extraScalingOff == 1) {
      ++elites;
      EXPECT_EQ(monsterKind, "Skeleton");
      EXPECT_EQ(zoneId, 1);
    }
  }
  EXPECT_GT(elites, 0);
  EXPECT_LT(elites, 30);
}

}  // namespace
