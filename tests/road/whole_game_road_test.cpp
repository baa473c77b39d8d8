#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "combat/player_battle_state.h"
#include "road/gate_keys.h"
#include "road/road_hero.h"
#include "road/story_banners.h"
#include "runtime/audio.h"
#include "runtime/jumps.h"
#include "runtime/program.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/character.h"
#include "state/character_file.h"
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

namespace {

namespace fs = std::filesystem;

// A town place: its hub key and the title its screen shows.
struct Place {
  const char* key;
  const char* title;
};

const std::array<Place, 7> kPlaces = {{{"q", "| BLACKSMITH:"},
                                       {"w", "| MARKET:"},
                                       {"e", "| TEMPLE:"},
                                       {"z", "| LIBRARY:"},
                                       {"d", "| TAVERN:"},
                                       {"f", "| COLOSSEUM:"},
                                       {"g", "| CAMPGROUND:"}}};

// Plays the whole story from the hub as a player reading the screen: once the town has
// opened (the Terminal fallen), it walks into each town place once and straight back out;
// otherwise it takes the gate of the next story fight, answers every key wait of the fight
// and the tales, and at the end makes the fate choice; it stops at the first hub after it.
class WholeGamePilot : public ScreenPilot {
 public:
  WholeGamePilot() : ScreenPilot(100000) {}

  std::vector<std::string> seen;                         // banners and markers, in the order met
  std::array<std::string, kPlaces.size()> placeScreens;  // each place's first screen
  int placesLeft = 0;                                    // visits that ended back at the hub
  bool choseFate = false;
  bool reachedHubAfterChoice = false;

 private:
  void note(const std::string& marker) {
    if (seen.empty() || seen.back() != marker) seen.push_back(marker);
  }

  std::string answer(const std::string& screen) override {
    for (const char* banner : kStoryBossBanners) {
      if (has(screen, banner)) note(banner);
    }
    if (has(screen, "(ACT 4 COMPLETE)")) note("(ACT 4 COMPLETE)");
    if (has(screen, "Choose Your Fate")) {
      choseFate = true;
      note("Choose Your Fate");
      return "i\n";
    }
    if (has(screen, "Press any key to continue")) return "k";
    // Side areas found on the way are turned down: they are not the story.
    if (has(screen, "] Yes  -or-  [A] No")) return "a\n";
    const bool atHub = has(screen, "[C] Character");
    if (visiting_ >= 0 && !atHub) {
      // Inside a place: note its first screen, then take its back key.
      std::string& shown = placeScreens[static_cast<std::size_t>(visiting_)];
      if (shown.empty()) shown = screen;
      return "a\n";
    }
    if (atHub) {
      if (visiting_ >= 0) ++placesLeft;
      visiting_ = -1;
      if (choseFate) {
        reachedHubAfterChoice = true;
        return "";  // the keys run out here
      }
      if (terminalDefeated == 1 && nextPlace_ < static_cast<int>(kPlaces.size())) {
        visiting_ = nextPlace_++;
        return std::string(kPlaces[static_cast<std::size_t>(visiting_)].key) + "\n";
      }
      // A side area already entered is walked to its end, spot by spot.
      for (int k = 1; k <= 6; ++k) {
        const std::string spot = "[" + std::to_string(k) + "] -> Explore Area";
        if (has(screen, spot)) return std::to_string(k) + "\n";
      }
      return storyGateKey();
    }
    if (has(screen, "[E] Equip")) return "e\n";
    static const char* const kChain[] = {"1\n", "2\n", "3\n"};
    return kChain[chain_++ % 3];
  }

  int visiting_ = -1;
  int nextPlace_ = 0;
  int chain_ = 0;
};

// A newcomer's first steps, played in an empty folder: the title, a new Barbarian through
// the creation screens, the Stranger's gift, the tutorial's Blue Slime; then save and quit.
class FirstStepsPilot : public ScreenPilot {
 private:
  std::string answer(const std::string& screen) override {
    if (has(screen, "Press any key to continue")) return "k";
    if (has(screen, "Are you sure you want to save and exit the game?")) return "1\n";
    if (has(screen, " [X] Exit") && has(screen, "] Play")) return "1\n";
    // The creation screens: no perk pages, male, medium, the name, the first augment, the
    // default look, Ariat's second race, Softcore, no intro cinematic.
    if (has(screen, "] New Barbarian")) return "1\nx\n2\n1\n3\nWalker\n1\nf\n1\n2\n\n2\na\n";
    if (has(screen, "[E] Equip")) return "e\n";
    if (has(screen, "[C] Character")) return blueSlimeDefeated == 1 ? "s\np\n" : "1\n";
    static const char* const kChain[] = {"1\n", "2\n", "3\n"};
    return kChain[chain_++ % 3];
  }
  int chain_ = 0;
};

// Shortcuts the saved newcomer then takes, all to skip grinding: a mighty Barbarian (level,
// attributes, god mode) who has met the blacksmith, opened the colosseum and ranked in the
// arena, holds act 1's Silver Keys and Chaos Orbs, and has won enough in every zone for each
// gate to open as soon as the boss before it falls (the Dark Path alone is left untouched, so
// its own fights are played).
void skipGrinding() {
  playerLevel = 99;
  strength = 4000000;
  vitality = 4000;
  recomputeMaxHp();
  playerHp = playerMaxHp;
  ultUnlocked = townUnlocked = 1;
  arenaRank = 3;
  silverKeys = 3;
  chaosOrbs = 4;
  for (double* wins : {&zone1Victories, &zone2Victories, &zone3Victories, &zone4Victories,
                       &zone7Victories, &zone8Victories, &zone9Victories, &zone10Victories,
                       &zone13Victories, &zone14Victories, &zone15Victories, &zone16Victories}) {
    *wins = 5;
  }
  zone11Victories = zone17Victories = 10;
  zone20Victories = zone21Victories = zone22Victories = zone23Victories = zone24Victories = 10;
  godMode = 1;  // the road is about the story's order and ends, not about surviving
  ASSERT_TRUE(saveCharacterFile());
}

// Forgets the hero, then reads both save files back as the start-up and slot list would.
void reloadFromDisk() {
  ASSERT_TRUE(reloadRoadHero());
  loadMainFile();
}

TEST(WholeGameRoad, FourActsEveryTownPlaceAndTheFateChoice) {
  TempDir dir;
  fs::create_directory_symlink(fs::path(KORVANE_SOURCE_DIR) / "assets" / "Terminal", "Terminal");
  {
    auto device = std::make_unique<FirstStepsPilot>();
    const FirstStepsPilot* first = device.get();
    ProgramOptions options;
    options.audio = AudioMode::Silent;
    options.seed = 2027;
    int code = -1;
    std::string last;
    try {
      code = runProgram(std::move(device), options);
    } catch (const KeysExhausted&) {
    }
    last = first->lastScreen;
    terminal.close();
    ASSERT_EQ(code, 0) << last;
  }
  reloadFromDisk();
  ASSERT_EQ(characterName, "Walker");
  ASSERT_EQ(blueSlimeDefeated, 1);
  ASSERT_EQ(act1Complete, 0);
  ASSERT_EQ(terminalDefeated, 0);
  skipGrinding();
  reloadFromDisk();
  godMode = 1;
  // Both files go, so that what is found on disk at the end was written by the play.
  fs::remove(kMainSavePath);
  fs::remove(*currentCharacterFilePath());

  auto owned = std::make_unique<WholeGamePilot>();
  const WholeGamePilot* pilot = owned.get();
  std::vector<std::string> seen;
  std::array<std::string, kPlaces.size()> placeScreens;
  int placesLeft = 0;
  bool reached = false;
  std::string last;
  playHubWith(std::move(owned), 2027, [&] {
    seen = pilot->seen;
    placeScreens = pilot->placeScreens;
    placesLeft = pilot->placesLeft;
    reached = pilot->reachedHubAfterChoice;
    last = pilot->lastScreen;
  });
  ASSERT_TRUE(reached) << last << "\n" << ::testing::PrintToString(seen);

  // Every story boss in the order the acts set them, then the act's end, its Guardian and
  // the choice.
  std::vector<std::string> want(kStoryBossBanners.begin(), kStoryBossBanners.end() - 1);
  want.insert(want.end(), {"(ACT 4 COMPLETE)", kStoryBossBanners.back(), "Choose Your Fate"});
  std::size_t at = 0;
  for (const std::string& marker : seen) {
    if (at < want.size() && marker == want[at]) ++at;
  }
  EXPECT_EQ(at, want.size()) << ::testing::PrintToString(seen);

  // Each town place showed its own screen, and its back key led to the hub again.
  EXPECT_EQ(placesLeft, static_cast<int>(kPlaces.size()));
  for (std::size_t i = 0; i < kPlaces.size(); ++i) {
    EXPECT_NE(placeScreens[i].find(kPlaces[i].title), std::string::npos) << kPlaces[i].title << "\n"
                                                                         << placeScreens[i];
  }

  // The choice restarted the story on Inferno, and both files were written with it.
  EXPECT_EQ(difficultyTier, 2);
  const double lifetime = lifetimeExp;
  EXPECT_GT(lifetime, 0);
  ASSERT_TRUE(fs::exists(kMainSavePath));
  ASSERT_TRUE(fs::exists(*currentCharacterFilePath()));
  reloadFromDisk();
  EXPECT_EQ(difficultyTier, 2);
  EXPECT_EQ(fateChoicePending, 0);
  EXPECT_EQ(blueSlimeDefeated, 1);
  EXPECT_EQ(act1Complete + act2Complete + act3Complete + act4Complete, 0);
  EXPECT_EQ(lifetimeExp, lifetime);
}

}  // namespace
