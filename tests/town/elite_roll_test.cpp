#include <gtest/gtest.h>

#include <string>

#include "enemies/current_enemy.h"
#include "enemies/encounter_text.h"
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

}  // namespace
