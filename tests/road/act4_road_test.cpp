#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "combat/player_battle_state.h"
#include "enemies/current_enemy.h"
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

// Plays the last act from the hub the way a player reads the screen: the first path not yet
// cleared, then the final gate, the fight's chain keys, every key wait answered, and at the
// end the fate choice given by `fate`; stops at the first hub after the choice.
class PathPilot : public ScreenPilot {
 public:
  explicit PathPilot(std::string fate) : ScreenPilot(40000), fate_(std::move(fate)) {}

  std::vector<std::string> seen;  // banners and markers, in the order first met
  bool choseFate = false;
  bool reachedHubAfterChoice = false;

 private:
  void note(const std::string& marker) {
    if (seen.empty() || seen.back() != marker) seen.push_back(marker);
  }

  std::string answer(const std::string& screen) override {
    for (const char* marker : {"The Dark Path is a road", ">> Legion Warrior <<",
                               ">> Infernal Guardian <<", "(ACT 4 COMPLETE)", "> I have no words.",
                               "Careful! Enemies in this zone have the <CURSING> affix!"}) {
      if (has(screen, marker)) note(marker);
    }
    if (has(screen, "Choose Your Fate")) {
      choseFate = true;
      note("Choose Your Fate");
      return fate_;
    }
    if (has(screen, "Press any key to continue")) return "k";
    if (has(screen, "[C] Character")) {
      if (choseFate) {
        reachedHubAfterChoice = true;
        return "";  // the keys run out here
      }
      return act4PathKey();
    }
    if (has(screen, "[E] Equip")) return "e\n";
    static const char* const kChain[] = {"1\n", "2\n", "3\n"};
    return kChain[chain_++ % 3];
  }

  std::string fate_;
  int chain_ = 0;
};

// A mighty Barbarian past the Matron: acts 1 to 3 complete, the Dark Path never walked (nine
// ordinary fights stand before its Legion Warrior), ten victories on the other five paths.
void prepareSave() {
  startRoadHero("Walker", 99, 4000000, 4000);
  ultUnlocked = 1;
  townUnlocked = 1;
  arenaRank = 3;
  act1Complete = act2Complete = act3Complete = 1;
  for (double* flag :
       {&blueSlimeDefeated, &terminalDefeated, &doctorDefeated, &reaperDefeated, &fallenDefeated,
        &adamDefeated, &seekerDefeated, &crusherDefeated, &machinistDefeated, &cynDefeated,
        &keeperDefeated, &adam2Defeated, &penitentDefeated, &tribunalDefeated, &megalithDefeated,
        &revenantDefeated, &matronDefeated, &mysticGuardianFought, &fallenFought}) {
    *flag = 1;
  }
  zone19Victories = 0;
  zone20Victories = zone21Victories = zone22Victories = zone23Victories = zone24Victories = 10;
  godMode = 1;  // the road is about the gates and the story, not about surviving
  ASSERT_TRUE(saveCharacterFile());
}

struct Road {
  std::vector<std::string> seen;
  std::string last;
  bool reached = false;
};

Road playTheLastAct(const std::string& fate) {
  prepareSave();
  EXPECT_TRUE(reloadRoadHero());
  godMode = 1;

  auto owned = std::make_unique<PathPilot>(fate);
  const PathPilot* pilot = owned.get();
  Road road;
  playHubWith(std::move(owned), 4242, [&] {
    road = Road{pilot->seen, pilot->lastScreen, pilot->reachedHubAfterChoice};
  });
  return road;
}

// Reads both save files back into a fresh state.
void reloadFromDisk() {
  ASSERT_TRUE(reloadRoadHero());
  loadMainFile();
}

TEST(Act4Road, ThePathsTheGuardianAndARestartOnInferno) {
  TempDir dir;
  fs::create_directory("Data");
  fs::create_directory_symlink(fs::path(KORVANE_SOURCE_DIR) / "assets" / "Terminal", "Terminal");
  setAudioMode(AudioMode::Silent);
  dialogueDisabled = 0;
  const Road road = playTheLastAct("i\n");
  ASSERT_TRUE(road.reached) << road.last;

  // Dark Path's first tale and warning, its Legion Warrior and five more, the act's end, the
  // Guardian, the Voice's last words and the choice, in that order.
  const std::vector<std::string> want = {"Careful! Enemies in this zone have the <CURSING> affix!",
                                         ">> Legion Warrior <<",
                                         "(ACT 4 COMPLETE)",
                                         ">> Infernal Guardian <<",
                                         "> I have no words.",
                                         "Choose Your Fate"};
  std::size_t at = 0;
  for (const std::string& marker : road.seen) {
    if (at < want.size() && marker == want[at]) ++at;
  }
  EXPECT_EQ(at, want.size()) << ::testing::PrintToString(road.seen);

  // In memory: the story restarted on Inferno without the tutorial boss.
  EXPECT_EQ(difficultyTier, 2);
  EXPECT_EQ(blueSlimeDefeated, 1);
  EXPECT_EQ(fateChoicePending, 0);
  EXPECT_EQ(act1Complete + act2Complete + act3Complete + act4Complete, 0);
  EXPECT_EQ(finalBossDefeated, 0);
  EXPECT_EQ(darkPathCleared + lightPathCleared, 0);
  const double lifetime = lifetimeExp;
  EXPECT_GT(lifetime, 0);

  // And on disk: both files hold the restart.
  reloadFromDisk();
  EXPECT_EQ(difficultyTier, 2);
  EXPECT_EQ(blueSlimeDefeated, 1);
  EXPECT_EQ(fateChoicePending, 0);
  EXPECT_EQ(act3Complete + act4Complete, 0);
  EXPECT_EQ(zone19Victories, 0);
  EXPECT_EQ(lifetimeExp, lifetime);
}

}  // namespace
