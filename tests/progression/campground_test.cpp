#include "progression/campground.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>

#include "progression_test_support.h"
#include "runtime/random.h"
#include "state/battle_state.h"
#include "state/inventory.h"
#include "state/settings.h"
#include "state/town.h"
#include "state/world_clock.h"
#include "town/hub_loop.h"

namespace {

using Screen = std::vector<std::string>;

const std::string kFrame = "+" + std::string(77, '-') + "+";

// A dice state that tells a d`sides` from its neighbours: with `find` its next draw on
// 1..sides is 1 while a die one larger misses; without, the draw misses while a die one
// smaller would be 1. Either way a find would be wood (the next draw on 1..2 is 2).
std::uint32_t diceStateFor(int sides, bool find) {
  for (std::uint32_t step = 1; step < 200000; ++step) {
    const std::uint32_t state = step * 7919u;
    auto draws = [&](int n) {
      MinStdEngine e;
      e.state = state;
      const int first = uniformInt(e, 1, n);
      return std::pair{first, uniformInt(e, 1, 2)};
    };
    const bool matches =
        find ? draws(sides).first == 1 && draws(sides + 1).first != 1 && draws(sides).second == 2
             : draws(sides).first != 1 && draws(sides - 1).first == 1 &&
                   draws(sides - 1).second == 2;
    if (matches) return state;
  }
  ADD_FAILURE() << "no dice state for d" << sides;
  return 1;
}

// The minimal-standard step run backwards: 16807 to the power M - 2 is its inverse mod M.
std::uint32_t stepBack(std::uint32_t state) {
  constexpr std::uint64_t kModulus = 2147483647;
  std::uint64_t inverse = 1, base = 16807;
  for (std::uint64_t e = kModulus - 2; e > 0; e >>= 1, base = base * base % kModulus) {
    if (e & 1) inverse = inverse * base % kModulus;
  }
  return static_cast<std::uint32_t>(state * inverse % kModulus);
}

class Campground : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    device->writeScreensTo("screens.txt");
  }

  // Plays the campground under a hub anchor until a jump lands there (true) or the keys
  // run out at a prompt (false), the screen then still showing.
  bool play(const std::string& script) {
    keys(script);
    int entries = 0;
    try {
      runAnchored<HubJump>(hubAnchorDepth, [&] {
        if (entries++ == 0) showCampground();
      });
    } catch (const KeysExhausted&) {
      return false;
    }
    return entries == 2;
  }

  std::vector<Screen> screens() const {
    std::ifstream in("screens.txt");
    std::vector<Screen> result;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("=== screen ", 0) == 0) {
        result.emplace_back();
      } else if (!result.empty()) {
        result.back().push_back(line);
      }
    }
    return result;
  }
  // Whether any kept screen shows the text.
  bool shown(const std::string& text) const {
    for (const Screen& screen : screens()) {
      for (const std::string& line : screen) {
        if (line.find(text) != std::string::npos) return true;
      }
    }
    return false;
  }
  // The live row holding the text, or -1.
  int rowWith(const std::string& text) const {
    for (int y = 0; y < 25; ++y) {
      if (columnOf(y, text) >= 0) return y;
    }
    return -1;
  }
  // Seeds the dice so that, once the screen is drawn (its upkeep rolls the player's damage),
  // the next draw starts from `wanted`.
  void seedDiceAfterDraw(std::uint32_t wanted) {
    diceEngine.state = 12345;
    EXPECT_FALSE(play(""));
    MinStdEngine probe;
    probe.state = 12345;
    int steps = 0;
    while (probe.state != diceEngine.state && steps < 20) {
      probe.next();
      ++steps;
    }
    ASSERT_EQ(probe.state, diceEngine.state);
    for (int i = 0; i < steps; ++i) wanted = stepBack(wanted);
    diceEngine.state = wanted;
  }
  std::size_t effectCount(const std::string& id) const {
    return static_cast<std::size_t>(std::count_if(
        audioLog().begin(), audioLog().end(),
        [&](const std::string& line) { return line.rfind("effect " + id + " ", 0) == 0; }));
  }
};

TEST_F(Campground, DrawsItsRowsOnEntry) {
  inMining = 1;
  EXPECT_FALSE(play(""));
  EXPECT_EQ(inCampground, 1);
  EXPECT_EQ(inMining, 0);
  EXPECT_TRUE(audioHas("105_Campground"));

  const int title = rowWith("] Wardrobe");
  ASSERT_GT(title, 0);
  const std::string titleRow =
      "| CAMPGROUND:          [W] Wardrobe   [E] Augments   [R] Sleep   [T] to talk  |";
  ASSERT_EQ(titleRow.size(), 79u);
  EXPECT_EQ(row(title - 1), kFrame);
  EXPECT_EQ(row(title), titleRow);
  EXPECT_EQ(row(title + 1), kFrame);
  EXPECT_EQ(row(title + 2), " [1] Build Epic Crafting Table [Requires: 0/1 Wood Splint]");
  EXPECT_EQ(row(title + 3), " [2] + Dig Hole +");
  EXPECT_EQ(row(title + 4), " [3] + Dig Hole +");
  EXPECT_EQ(row(title + 5), " [4] + Dig Hole +");
  EXPECT_EQ(row(title + 6), "");  // no upgrade row before the table stands
  EXPECT_EQ(row(title + 7), " [A] Back");
  EXPECT_EQ(row(title + 8), kFrame);
  EXPECT_EQ(row(title + 9), ">");

  // By day the sleep key is grey; without wood the table row is grey throughout.
  EXPECT_TRUE(colorIs(columnOf(title, "R]"), title, 7));
  EXPECT_TRUE(colorIs(columnOf(title, "W]"), title, 11));
  EXPECT_TRUE(textColored(title, "] Wardrobe   [", 15));
  EXPECT_TRUE(textColored(title + 2, "[1] Build Epic Crafting Table [Requires: 0/1", 7));
  EXPECT_TRUE(colorIs(2, title + 3, 11));
  EXPECT_TRUE(textColored(title + 3, "] + Dig Hole +", 15));
}

TEST_F(Campground, RowColoursFollowTheTableTheWoodAndTheHoles) {
  isDaytime = 0;
  craftingTableBuilt = 1;
  houseLevel = 3;
  woodSplints = 3;
  campStock2 = 0;
  EXPECT_FALSE(play(""));
  const int title = rowWith("] Wardrobe");
  ASSERT_GT(title, 0);
  EXPECT_TRUE(colorIs(columnOf(title, "R]"), title, 11));
  EXPECT_EQ(row(title + 2), " [1] Craft Powerful Items!");
  EXPECT_TRUE(colorIs(2, title + 2, 11));
  EXPECT_TRUE(textColored(title + 2, "Craft Powerful Items!", 10));
  EXPECT_EQ(row(title + 4), " [3] -> Dig Deeper");
  EXPECT_TRUE(colorIs(2, title + 4, 10));
  EXPECT_EQ(row(title + 6), " [5] Upgrade Housing      [Requires: 3/3 Wood Splint]");
  EXPECT_TRUE(colorIs(2, title + 6, 11));
  EXPECT_TRUE(textColored(title + 6, "[Requires: 3/3 Wood Splint]", 10));

  // One splint short: the whole upgrade row goes grey.
  woodSplints = 2;
  EXPECT_FALSE(play("\n"));
  EXPECT_TRUE(textColored(title + 6, "[5] Upgrade Housing      [Requires: 2/3 Wood Splint]", 7));

  // With wood but no table, the build row offers it in colour.
  craftingTableBuilt = 0;
  woodSplints = 2;
  EXPECT_FALSE(play("\n"));
  EXPECT_TRUE(colorIs(2, title + 2, 11));
  EXPECT_TRUE(textColored(title + 2, "] Build Epic Crafting Table ", 15));
  EXPECT_TRUE(textColored(title + 2, "[Requires: 2/1 Wood Splint]", 10));
}

TEST_F(Campground, BuildsTheCraftingTableWithOneSplint) {
  woodSplints = 0;
  EXPECT_FALSE(play("1\n"));
  EXPECT_EQ(craftingTableBuilt, 0);
  EXPECT_EQ(effectCount("GIHammerStrong"), 0u);

  woodSplints = 2;
  EXPECT_FALSE(play("1\n \n"));
  EXPECT_EQ(craftingTableBuilt, 1);
  EXPECT_EQ(woodSplints, 1);
  EXPECT_EQ(effectCount("GIHammerStrong"), 1u);
  EXPECT_TRUE(shown("Crafting Table has been built. You may now CRAFT items!"));

  // Once built, "1" opens the crafting menu; its Back comes to the campground again, with the
  // menu's flag cleared and the campground's own track.
  audioLog().clear();
  EXPECT_TRUE(play("1\na\na\n"));
  EXPECT_TRUE(shown("  CRAFTING:  Hammer[1]"));
  EXPECT_EQ(inCraftingMenu, 0);
  EXPECT_EQ(woodSplints, 1);
  const auto& log = audioLog();
  const auto craft = std::find_if(log.begin(), log.end(), [](const std::string& line) {
    return line.find("205_Craft") != std::string::npos;
  });
  ASSERT_NE(craft, log.end());
  EXPECT_TRUE(std::any_of(craft, log.end(), [](const std::string& line) {
    return line.find("105_Campground") != std::string::npos;
  }));
}

TEST_F(Campground, UpgradesCostTheLevelInSplints) {
  struct Case {
    double built, level, wood;
    double levelAfter, woodAfter;
  };
  const Case cases[] = {
      {1, 1, 1, 2, 0},  // level 1 costs one
      {1, 4, 5, 5, 1},  // level 4 costs four
      {1, 4, 3, 4, 3},  // too few: nothing
      {0, 1, 5, 1, 5},  // no table yet: nothing
  };
  for (const Case& c : cases) {
    craftingTableBuilt = c.built;
    houseLevel = c.level;
    woodSplints = c.wood;
    audioLog().clear();
    EXPECT_FALSE(play("5\n \n"));
    EXPECT_EQ(houseLevel, c.levelAfter) << "level " << c.level << " wood " << c.wood;
    EXPECT_EQ(woodSplints, c.woodAfter) << "level " << c.level << " wood " << c.wood;
    EXPECT_EQ(effectCount("GIHammerStrong"), c.levelAfter > c.level ? 1u : 0u);
  }
  EXPECT_TRUE(shown("Residence UPGRADED! Item drop rate from digging INCREASED!"));
  // Level 5 names the residence anew.
  houseLevel = 5;
  EXPECT_FALSE(play("\n"));
  EXPECT_EQ(row(rowWith("] Wardrobe")).substr(0, 14), "| SMALL SHACK:");
}

TEST_F(Campground, DiggingDieNarrowsWithTheResidence) {
  struct Case {
    double level;
    int sides;
  };
  const Case cases[] = {{1, 8},  {4.5, 8}, {5, 7},  {9, 7}, {10, 6},
                        {15, 5}, {19, 5},  {20, 4}, {30, 4}};
  for (const Case& c : cases) {
    for (bool find : {true, false}) {
      houseLevel = c.level;
      campStock1 = 1;
      const double woodBefore = woodSplints;
      seedDiceAfterDraw(diceStateFor(c.sides, find));
      EXPECT_FALSE(play("2\nxyz\n"));
      EXPECT_EQ(campStock1, 0);
      EXPECT_EQ(woodSplints > woodBefore, find)
          << "level " << c.level << " should dig with a d" << c.sides;
    }
  }
  EXPECT_TRUE(shown("Your shovel manages to hit some wood!"));
}

TEST_F(Campground, AFruitlessDigShowsADiggingLine) {
  seedDiceAfterDraw(diceStateFor(8, false));
  EXPECT_FALSE(play("3\nxyz\n"));
  EXPECT_EQ(campStock2, 0);
  EXPECT_EQ(woodSplints, 0);
  EXPECT_EQ(effectCount("GIHammerStrong"), 1u);
  EXPECT_TRUE(shown("You dig... finding"));
  EXPECT_FALSE(shown("Your shovel"));
  EXPECT_EQ(row(rowWith("[3]")), " [3] -> Dig Deeper");
}

TEST_F(Campground, ADugHoleOpensTheMiningScreen) {
  campStock3 = 0;
  EXPECT_FALSE(play("4\n"));
  bool miningShown = false;
  for (int y = 0; y < 25; ++y)
    miningShown |= row(y).rfind("| MINING: You are ready to mine.", 0) == 0;
  EXPECT_TRUE(miningShown);
  EXPECT_EQ(inMining, 1);
  EXPECT_EQ(inCampground, 0);
  EXPECT_EQ(campStock3, 0);
  EXPECT_EQ(effectCount("GIHammerStrong"), 0u);
}

// Reads the hours from the notice the sleep showed.
int sleptHours(const std::vector<Screen>& screens) {
  const std::regex pattern("You have slept for (\\d+) hours!");
  for (const Screen& screen : screens) {
    for (const std::string& line : screen) {
      std::smatch match;
      if (std::regex_search(line, match, pattern)) return std::stoi(match[1]);
    }
  }
  return -1;
}

TEST_F(Campground, SleepingAtNightHealsByTheHourAndRunsTheClock) {
  vitality = 21;  // a maximum whose twentieth is not whole
  recomputeMaxHp();
  const double maxHp = playerMaxHp;
  const double perHour = std::trunc(0.05 * maxHp);
  ASSERT_NE(perHour, 0.05 * maxHp);
  isDaytime = 0;
  hourOfDay = 1;
  drunkenness = 4;
  playerHp = 100;
  EXPECT_FALSE(play("r\n \n"));
  const int hours = sleptHours(screens());
  ASSERT_GE(hours, 6);
  ASSERT_LE(hours, 10);
  EXPECT_EQ(playerHp, 100 + hours * perHour);
  EXPECT_EQ(hourOfDay, 1 + hours);
  EXPECT_EQ(isDaytime, 0);
  EXPECT_EQ(drunkenness, 0);
  EXPECT_EQ(effectCount("GIBackpack"), 1u);
}

TEST_F(Campground, SleepingIntoTheMorningCapsHpAndRefreshesTheDay) {
  isDaytime = 0;
  hourOfDay = 10;
  playerHp = playerMaxHp - 10;
  campStock1 = campStock2 = campStock3 = 0;
  EXPECT_FALSE(play("r\n \n"));
  const int hours = sleptHours(screens());
  ASSERT_GE(hours, 6);
  EXPECT_EQ(playerHp, playerMaxHp);
  EXPECT_EQ(isDaytime, 1);
  EXPECT_EQ(hourOfDay, (10 + hours - 1) % 12 + 1);
  EXPECT_EQ(miningEnergy, 10);  // a new day refills it
}

TEST_F(Campground, KeysThatChangeNothingRedrawTheScreen) {
  // By day sleeping does nothing, and stray words only redraw.
  playerHp = 50;
  hourOfDay = 3;
  drunkenness = 2;
  const std::string words[] = {"r", "R", "x", "", "  ", "22", "a1"};
  std::string script;
  for (const std::string& word : words) script += word + "\n";
  EXPECT_FALSE(play(script));
  EXPECT_EQ(screens().size(), std::size(words) + 1);  // one prompt per word, then the last
  EXPECT_EQ(playerHp, 50);
  EXPECT_EQ(hourOfDay, 3);
  EXPECT_EQ(drunkenness, 2);
  EXPECT_EQ(isDaytime, 1);
  EXPECT_EQ(campStock1, 1);
  EXPECT_FALSE(shown("You have slept"));
  EXPECT_EQ(effectCount("GIBackpack"), 0u);
  EXPECT_EQ(inCampground, 1);
}

TEST_F(Campground, BackWalksOutAndJumpsToTheHub) {
  for (const char* key : {"a\n", "A\n", " a extra\n"}) {
    audioLog().clear();
    EXPECT_TRUE(play(key)) << key;
    EXPECT_EQ(effectCount("GIFootsteps"), 1u) << key;
  }
}

}  // namespace
