/*
 * Drives one keystone portal run from the hub and checks the save state it leaves. prepareSave
 * writes a god-mode hero holding keystones, and the test reloads that hero from disk and shrinks
 * enemy stats. playHubWith then runs the hub under a KeystonePilot with seed 77. The pilot reads
 * each screen, notes flags along the way and picks the next key. The test copies those flags
 * inside the callback, while the pilot is still alive, and then checks the portal and keystone
 * counters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "combat/player_battle_state.h"
#include "enemies/current_enemy.h"
#include "road/road_hero.h"
#include "runtime/audio.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/battle_state.h"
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
#include "support/screen_pilot.h"

namespace {

namespace fs = std::filesystem;

// From the hub into the colosseum, through its keystone entry into portal 1, fighting until
// the portal's boss falls and its chest key shows the three doors.
class KeystonePilot : public ScreenPilot {
 public:
  KeystonePilot() : ScreenPilot(20000) {}
  bool sawBossRoom = false;
  bool sawOpening = false;
  bool reachedDoors = false;

 private:
  // Flags are noted before any key is chosen, so every screen counts toward them, including one
  // that a later rule answers.
  std::string answer(const std::string& screen) override {
    if (has(screen, " [1] + Boss Room +")) sawBossRoom = true;
    if (has(screen, "  Portal Opened: ")) sawOpening = true;
    if (has(screen, "Press any key to continue")) return "k";
    if (has(screen, "| KEYSTONE PORTALS:")) {
      // A chest key means the portal's boss has fallen: the empty answer ends the run here, and
      // whether the doors showed is judged from this last portal screen alone.
      if (keystoneChestKeys > 0) {
        reachedDoors = has(screen, "[77]");
        return "";
      }
      return "1\n";
    }
    if (has(screen, "| COLOSSEUM:")) return "2\n";
    if (has(screen, "[C] Character")) return "f\n";
    if (has(screen, "[E] Equip")) return "s\n";
    if (has(screen, "[A] Assign Later")) return "a\n";
    static const char* const kChain[] = {"1\n", "2\n", "3\n"};
    return kChain[chain_++ % 3];
  }
  int chain_ = 0;
};

void prepareSave() {
  startRoadHero("Delver", 40, 900, 400);
  blueSlimeDefeated = 1;
  ultUnlocked = 1;
  townUnlocked = 1;
  portal1KeystoneHeld = 2;  // the Stranger's keystone
  godMode = 1;              // the road is about the portal, not about surviving
  ASSERT_TRUE(saveCharacterFile());
}

TEST(KeystoneRoad, APortalOpenedFromTheColosseumIsClearedToItsChest) {
  TempDir dir;
  fs::create_directory("Data");
  setAudioMode(AudioMode::Silent);
  prepareSave();
  ASSERT_TRUE(reloadRoadHero());
  godMode = 1;
  enemyStatFactor = 0.01;  // guardians that fall to a few blows, whatever their affixes

  auto owned = std::make_unique<KeystonePilot>();
  const KeystonePilot* pilot = owned.get();
  bool opening = false, bossRoom = false, doors = false;
  std::string last;
  playHubWith(std::move(owned), 77, [&] {
    opening = pilot->sawOpening;
    bossRoom = pilot->sawBossRoom;
    doors = pilot->reachedDoors;
    last = pilot->lastScreen;
  });
  EXPECT_TRUE(opening) << last;
  EXPECT_TRUE(bossRoom) << last;
  EXPECT_TRUE(doors) << last;
  EXPECT_EQ(portal1Active, 0);
  EXPECT_EQ(portal1EnemiesLeft, 0);
  // Opening the portal spends one of the two keystones set in prepareSave, so 2 becomes 1.
  EXPECT_EQ(portal1KeystoneHeld, 1);
  EXPECT_EQ(keystoneChestKeys, 1);
  EXPECT_GE(keystoneGuardiansDefeated, 2);
  // enemyStatFactor is global, so it is set back for the tests that run after this one.
  enemyStatFactor = 1;
}

}  // namespace
