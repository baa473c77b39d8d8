// Going back and forth between places for thousands of round trips, on a thread with a small
// stack: a place that calls its way back to itself, instead of returning to the copy already
// running, overflows that stack within a few hundred trips.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/player_battle_state.h"
#include "enemies/current_enemy.h"
#include "road/road_hero.h"
#include "runtime/audio.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/inventory.h"
#include "state/rules.h"
#include "state/story.h"
#include "state/town.h"
#include "support/headless.h"
#include "support/screen_pilot.h"
#include "support/small_stack.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRoundTrips = 2000;

// One answer of the pilot: on a screen showing `text`, press `keys`. A trip rule counts one
// round trip each time it answers; `before` runs first, as the world would change between
// visits (a new day filling the campground's holes).
struct Rule {
  const char* text;
  const char* keys;
  bool trip = false;
  std::function<void()> before = nullptr;
};

// Answers every screen by the first rule whose text shows, until the trips are made. A screen
// no rule knows gets Enter; a run of them ends the run, so a wrong turn shows as missing trips.
class BackAndForthPilot : public ScreenPilot {
 public:
  explicit BackAndForthPilot(std::vector<Rule> rules)
      : ScreenPilot(kRoundTrips * 60), rules_(std::move(rules)) {}
  int trips = 0;

 private:
  std::string answer(const std::string& screen) override {
    for (const Rule& rule : rules_) {
      if (!has(screen, rule.text)) continue;
      strangeInARow_ = 0;
      if (rule.trip && ++trips > kRoundTrips) return "";
      if (rule.before) rule.before();
      return rule.keys;
    }
    return ++strangeInARow_ > 20 ? "" : "\n";
  }

  std::vector<Rule> rules_;
  int strangeInARow_ = 0;
};

// The screens every run passes, asked before the run's own: pauses, the hero's first
// choices, the prompt after many wrong keys, a death, the point pages of a level-up, item
// offers.
std::vector<Rule> withCommonRules(const std::vector<Rule>& own) {
  std::vector<Rule> rules = {{"Press any key to continue", "k"},
                             {"Choose Mantra Type:", "1\n"},
                             {"Would you like to resume the game?", "1\n"},
                             {"] Respawn", "1\n"},
                             {"[A] Assign Later", "a\n"},
                             {"] Salvage", "s\n"}};
  rules.insert(rules.end(), own.begin(), own.end());
  return rules;
}

class BackAndForth : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::make_unique<TempDir>(/*inMemory=*/true);
    fs::create_directory("Data");
    setAudioMode(AudioMode::Silent);
    loadAllEffects();
    startRoadHero("Walker", 40, 900, 400);
    blueSlimeDefeated = 1;
    townUnlocked = 1;
    ASSERT_TRUE(saveCharacterFile());
    ASSERT_TRUE(reloadRoadHero());
    godMode = 1;  // the runs are about the way back, not about surviving
    bonusAttack = 20;
    playerAttack = strength * attackPerStrength;
    gold = 1e7;
  }
  void TearDown() override {
    enemyStatFactor = 1;
    dir_.reset();
  }

  // Plays from the hub on the small stack; the number of round trips made.
  int play(const std::vector<Rule>& rules) {
    auto owned = std::make_unique<BackAndForthPilot>(withCommonRules(rules));
    const BackAndForthPilot* pilot = owned.get();
    int trips = 0;
    runOnSmallStack([&] {
      playHubWith(std::move(owned), 11, [&] {
        trips = pilot->trips;
        lastScreen_ = pilot->lastScreen;
      });
    });
    return trips;
  }

  std::string lastScreen_;
  std::unique_ptr<TempDir> dir_;
};

TEST_F(BackAndForth, ColosseumAndPortalsTakeEachOtherBack) {
  const int trips = play(
      {{"| KEYSTONE PORTALS:", "a\n"}, {"| COLOSSEUM:", "2\n", true}, {"[C] Character", "f\n"}});
  EXPECT_EQ(trips, kRoundTrips + 1) << lastScreen_;
  EXPECT_EQ(keystonePortalsVisited, 1);
}

TEST_F(BackAndForth, RunningFromTrainingComesBackToTheColosseum) {
  // The ultimate meter is kept empty: running is refused while it is charged.
  const int trips = play({{"| COLOSSEUM:", "r\n", true},
                          {"[C] Character", "f\n"},
                          {"ATK:", "5\n", false, [] { ultMeter = 0; }}});
  EXPECT_EQ(trips, kRoundTrips + 1) << lastScreen_;
}

// Each won or lost fight lands back where it was started: the arena and ranked games in the
// colosseum, the keystone fights at the portals.
TEST_F(BackAndForth, FightsEndWhereTheyWereStarted) {
  struct Case {
    const char* name;
    const char* startKey;
    const char* place;
    double* wins;  // a tally every won fight of the kind raises
  };
  const Case cases[] = {
      {"arena win", "1\n", "| COLOSSEUM:", &arenaOpponentsDefeated},
      {"ranked win", "3\n", "| COLOSSEUM:", &rankedGamesPlayed},
      {"keystone win", "1\n", "| KEYSTONE PORTALS:", &keystoneGuardiansDefeated},
  };
  // Opponents that fall at once, kept at the first rank so every fight stays as short.
  enemyStatFactor = 0.0001;
  const auto firstRanks = [] {
    arenaRank = 1;
    rankedWins = 1;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    silverKeys = 1e7;
    portal1Active = 1;
    portal1EnemiesLeft = 1e7;
    std::vector<Rule> rules = {{c.place, c.startKey, true, firstRanks},
                               {"| COLOSSEUM:", "2\n"},
                               {"[C] Character", "f\n"},
                               {"ATK:", "1\n"}};
    const double before = *c.wins;
    EXPECT_EQ(play(std::move(rules)), kRoundTrips + 1) << lastScreen_;
    // Nearly every fight is won; the odd one lost to an opponent's lucky turns still ends back
    // here through the hub.
    EXPECT_GT(*c.wins - before, kRoundTrips * 9 / 10);
  }
}

// Retraining ends on the mastery page, whose way back leads to the colosseum again.
TEST_F(BackAndForth, RetrainingComesBackThroughTheMasteryPage) {
  const auto oneMasterySpent = [] {
    bluntMastery = 1;
    masteryPoints = 0;
    gold = 1e9;
  };
  const int trips =
      play({{"| COLOSSEUM:", "4\n", true, oneMasterySpent}, {"[C] Character", "f\n"}});
  EXPECT_EQ(trips, kRoundTrips + 1) << lastScreen_;
  EXPECT_GE(retrainCount, kRoundTrips);
}

TEST_F(BackAndForth, ItemsDugUpComeBackToTheCampground) {
  const int trips =
      play({{"] Wardrobe", "2\n", true, [] { campStock1 = 1; }}, {"[C] Character", "g\n"}});
  EXPECT_EQ(trips, kRoundTrips + 1) << lastScreen_;
}

}  // namespace
