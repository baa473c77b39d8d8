/*
 * Checks the crafting rules one function at a time with the global game state driven directly:
 * stock and prices, setting up a craft, gauge text, each hammer action, the start and end of a
 * turn, the success award, shard harvest tiers and the result banners. Each test sets the craft
 * gauges, reads the expected dice with peek from a copy of the seeded engine, and only then calls
 * the rule, so the copy and the real engine draw the same numbers. Sounds land in the audio log,
 * where effects counts the played effects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "activities/crafting_hammering.h"
#include "activities/crafting_materials.h"
#include "activities/crafting_menu.h"
#include "activities/crafting_state.h"
#include "runtime/audio.h"
#include "runtime/random.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/equipment.h"
#include "state/inventory.h"
#include "state/resets.h"
#include "state/settings.h"
#include "state/town.h"
#include "support/headless.h"

namespace {

// The rules of a craft; the sounds go to the silent audio log.
class CraftingRules : public HeadlessTest {
 protected:
  // Resets the character, battle state and audio log and seeds the dice engine at 4242, so each
  // test starts from the same gauges and the same dice sequence.
  void SetUp() override {
    HeadlessTest::SetUp();
    resetNewCharacter();
    resetBattleState();
    loadAllEffects();
    audioLog().clear();
    diceEngine.state = 4242;
  }
  // The dice the next draws will give, read from a copy of the engine.
  int peek(std::initializer_list<int> sides, std::size_t index) const {
    // A copy, so peeking never advances the real engine. It draws one die per listed size in order
    // and returns the draw at index; peek({2, 5}, 1) rolls a d2, then returns the d5 after it. An
    // index past the list returns the last draw.
    MinStdEngine probe = diceEngine;
    int value = 0;
    std::size_t i = 0;
    for (int n : sides) {
      value = uniformInt(probe, 1, n);
      if (i++ == index) break;
    }
    return value;
  }
  void setCraft(double progress, double durability, double quality, double heat) {
    hammeringProgress = progress;
    hammeringDurability = durability;
    hammeringQuality = quality;
    hammeringHeat = heat;
  }
  int effects() const {
    int count = 0;
    // rfind at position 0 is a prefix test, so only lines starting with "effect " count.
    for (const std::string& line : audioLog()) count += line.rfind("effect ", 0) == 0;
    return count;
  }
};

TEST_F(CraftingRules, StockAndUpgradePriceFollowTheMaterialsAndLevel) {
  struct StockCase {
    double hide, scrap, wood, shards, stock;
  };
  // Totals 19 and 20 mark the step from one stock to two; 250 shards alone give 25.
  for (const StockCase& c :
       {StockCase{0, 0, 0, 0, 1}, StockCase{5, 5, 5, 4, 1}, StockCase{5, 5, 5, 5, 2},
        StockCase{10, 10, 10, 9, 3}, StockCase{0, 0, 0, 250, 25}}) {
    rawHide = c.hide;
    scrapMetal = c.scrap;
    woodSplints = c.wood;
    soulShards = c.shards;
    // The streamed total names the failing case.
    EXPECT_EQ(computeCraftingStock(), c.stock) << c.hide + c.scrap + c.wood + c.shards;
  }
  for (double level : {1, 2, 3, 4}) {
    hammerLevel = level;
    EXPECT_EQ(hammerUpgradePrice(), 100000 * level);
  }
}

TEST_F(CraftingRules, SetUpCountsLevelAndSkillAndSpendsTheBuffer) {
  struct LevelCase {
    double value, counted;
  };
  // Levels up to 99 count in full; from 100 they count less than one for one, so 300 counts as
  // 129.
  for (const LevelCase& c : {LevelCase{1, 1}, LevelCase{99, 99}, LevelCase{100, 109},
                             LevelCase{250, 124}, LevelCase{300, 129}}) {
    EXPECT_EQ(effectiveCraftLevel(c.value), c.counted) << c.value;
  }

  struct SetUpCase {
    double level, skill, stock, buffer;
    double durabilityBase, quality;  // durability before its d10: 79 + level + skill
  };
  // The counted values feed the sum: level 100 counts as 109, giving 79 + 109 + 1 = 189, and level
  // and skill 300 give 79 + 129 + 129 = 337. The qualities fit skill + stock + buffer + 1, for
  // example 1 + 1 + 7 + 1 = 10.
  for (const SetUpCase& c : {SetUpCase{1, 1, 1, 0, 81, 3}, SetUpCase{100, 1, 1, 7, 189, 10},
                             SetUpCase{300, 300, 4, 0, 337, 305}}) {
    playerLevel = c.level;
    itemStatMultiplier = c.skill;
    craftingStock = c.stock;
    craftingBuffer = c.buffer;
    // Every gauge and flag is set nonzero first, so the checks below prove setUpCraft clears them.
    setCraft(30, 1, 1, 12);
    hammeringOverheated = 1;
    shellAttached = 1;
    hammeringFinished = 1;
    newCraftPending = 1;
    // Peeked before setUpCraft, which draws this d10 for durability.
    const int d10 = peek({10}, 0);
    setUpCraft();
    EXPECT_EQ(hammeringDurability, c.durabilityBase + d10) << c.level;
    EXPECT_EQ(hammeringQuality, c.quality);
    EXPECT_EQ(craftingBuffer, 0);
    for (double value : {hammeringHeat, hammeringProgress, hammeringOverheated, shellAttached,
                         hammeringFinished, newCraftPending}) {
      EXPECT_EQ(value, 0);
    }
  }
}

TEST_F(CraftingRules, GaugeTexts) {
  struct BarCase {
    double progress;
    std::string bar;
  };
  // One '>' per point of progress, padded with spaces to 40 and capped at 65 characters.
  for (const BarCase& c :
       {BarCase{0, std::string(40, ' ')}, BarCase{1, ">" + std::string(39, ' ')},
        BarCase{39, std::string(39, '>') + " "}, BarCase{40, std::string(40, '>')},
        BarCase{64, std::string(64, '>')}, BarCase{65, std::string(65, '>')},
        BarCase{67, std::string(65, '>')}, BarCase{200, std::string(65, '>')}}) {
    EXPECT_EQ(hammerProgressBar(c.progress), c.bar) << c.progress;
  }
  const char* const heats[] = {"          ", ":         ", "::        ", ":::       ",
                               "::::      ", ":::::     ", "::::::    ", "WARNING   ",
                               ":WARNING: ", ":BOILING: ", " OVERHEAT ", " OVERHEAT "};
  // Every heat text is exactly 10 wide; heats 10 and 11 both read OVERHEAT.
  for (int heat = 0; heat <= 11; ++heat) {
    EXPECT_EQ(hammerHeatText(heat), heats[heat]) << heat;
    EXPECT_EQ(hammerHeatText(heat).size(), 10u);
  }
}

TEST_F(CraftingRules, BasicActionsMoveTheGaugesByTheirDice) {
  // With hammer level 3, light adds 3 quality (5 to 8), medium adds 2 plus a d5 and strong adds 4
  // plus a d10.
  hammerLevel = 3;
  // Light: progress + 5 + d3, quality + hammer, durability - d3; no heat.
  setCraft(10, 80, 5, 4);
  // The first d3 moves progress and the second takes durability.
  int a = peek({3, 3}, 0), b = peek({3, 3}, 1);
  applyHammerAction("1");
  EXPECT_EQ(hammeringProgress, 15 + a);
  EXPECT_EQ(hammeringQuality, 8);
  EXPECT_EQ(hammeringDurability, 80 - b);
  EXPECT_EQ(hammeringHeat, 4);

  // Medium: progress + 2 + d10, quality + hammer - 1 + d5, durability - d5, heat + 1 + d3.
  setCraft(10, 80, 5, 0);
  const std::initializer_list<int> medium = {10, 5, 5, 3};
  int d[4];
  for (std::size_t i = 0; i < 4; ++i) d[i] = peek(medium, i);
  applyHammerAction("2");
  EXPECT_EQ(hammeringProgress, 12 + d[0]);
  EXPECT_EQ(hammeringQuality, 7 + d[1]);
  EXPECT_EQ(hammeringDurability, 80 - d[2]);
  EXPECT_EQ(hammeringHeat, 1 + d[3]);

  // Strong: progress + 5 + d3, quality + hammer + 1 + d10, durability - d20, heat + 1 + d5.
  setCraft(10, 80, 5, 0);
  const std::initializer_list<int> strong = {3, 10, 20, 5};
  for (std::size_t i = 0; i < 4; ++i) d[i] = peek(strong, i);
  applyHammerAction("3");
  EXPECT_EQ(hammeringProgress, 15 + d[0]);
  EXPECT_EQ(hammeringQuality, 9 + d[1]);
  EXPECT_EQ(hammeringDurability, 80 - d[2]);
  EXPECT_EQ(hammeringHeat, 1 + d[3]);
  // The log was last cleared in SetUp, so this counts one effect for each of the three hammer
  // actions.
  EXPECT_EQ(effects(), 3);

  // Wait halves the heat and loses durability and progress (never below 0).
  setCraft(2, 80, 5, 9);
  a = peek({5, 3}, 0);
  applyHammerAction("4");
  EXPECT_EQ(hammeringHeat, 4);
  EXPECT_EQ(hammeringDurability, 80 - a);
  EXPECT_GE(hammeringProgress, 0);
  EXPECT_EQ(hammeringQuality, 5);
}

TEST_F(CraftingRules, LockedActionsAndOtherWordsWaitWithoutASound) {
  struct Case {
    std::string word;
    double skill;
  };
  // Each lettered key is one point short of its unlock (q at 4, e at 9, r at 14, d at 19, f at 29,
  // x at 39), in either case. The empty, numeric and spelled-out words fail even at skill 99. All
  // of them act like a wait: heat 8 halves to 4, durability loses a d5, progress slips a d3, and
  // nothing sounds.
  for (const Case& c :
       {Case{"Q", 4}, Case{"w", 4}, Case{"E", 9}, Case{"r", 14}, Case{"D", 19}, Case{"f", 29},
        Case{"X", 39}, Case{"", 99}, Case{"5", 99}, Case{"light", 99}}) {
    itemStatMultiplier = c.skill;
    setCraft(20, 80, 40, 8);
    audioLog().clear();
    const int wear = peek({5, 3}, 0), slip = peek({5, 3}, 1);
    applyHammerAction(c.word);
    EXPECT_EQ(hammeringHeat, 4) << c.word;
    EXPECT_EQ(hammeringDurability, 80 - wear) << c.word;
    EXPECT_EQ(hammeringProgress, 20 - slip) << c.word;
    EXPECT_EQ(hammeringQuality, 40) << c.word;
    EXPECT_EQ(effects(), 0) << c.word;
  }
  // Every lettered key needs some skill, whatever its case.
  for (const char* key : {"q", "W", "e", "R", "d", "F", "x"}) {
    EXPECT_GT(hammerActionSkill(key), 0) << key;
  }
}

TEST_F(CraftingRules, FinerActions) {
  // Skill 40 unlocks every finer action. Each one below also wears durability by the leading d5 of
  // a wait.
  itemStatMultiplier = 40;
  // Quench on quality 1: durability - 1 - d5, quality stays 1.
  setCraft(0, 60, 1, 0);
  int wear = peek({5, 3}, 0);
  applyHammerAction("q");
  EXPECT_EQ(hammeringDurability, 59 - wear);
  EXPECT_EQ(hammeringQuality, 1);
  // Quench on quality 50: durability + 44.
  setCraft(0, 60, 50, 0);
  wear = peek({5, 3}, 0);
  applyHammerAction("Q");
  EXPECT_EQ(hammeringDurability, 60 + 44 - wear);

  // Warp swaps both, each reduced by 30%, from the values before.
  setCraft(0, 100, 40, 0);
  wear = peek({5, 3}, 0);
  // Durability 100 becomes quality 70 and quality 40 becomes durability 28.
  applyHammerAction("W");
  EXPECT_EQ(hammeringQuality, 70);
  EXPECT_EQ(hammeringDurability, 28 - wear);

  // Enchant costs 50 durability whether its d3 hits or not.
  for (int i = 0; i < 6; ++i) {
    setCraft(0, 120, 57, 0);
    const bool hit = peek({3}, 0) == 3;
    applyHammerAction("e");
    EXPECT_EQ(hammeringDurability, 70);
    EXPECT_EQ(hammeringQuality, hit ? 62 : 57);
    EXPECT_EQ(hammeringHeat, 0);
  }

  // Attach then Unattach on 55: 60, then 54.
  setCraft(0, 90, 55, 0);
  applyHammerAction("x");
  EXPECT_EQ(shellAttached, 1);
  EXPECT_EQ(hammeringQuality, 60);
  applyHammerAction("X");
  EXPECT_EQ(shellAttached, 0);
  EXPECT_EQ(hammeringQuality, 54);

  // Dampen and Fill: a tenth up on a d2 of 1, a tenth down on 2.
  for (int i = 0; i < 4; ++i) {
    setCraft(0, 80, 57, 0);
    const bool up = peek({2}, 0) == 1;
    wear = peek({2, 5}, 1);
    applyHammerAction("d");
    EXPECT_EQ(hammeringDurability, (up ? 88 : 72) - wear);
    setCraft(0, 80, 57, 0);
    const bool fillUp = peek({2}, 0) == 1;
    applyHammerAction("F");
    EXPECT_EQ(hammeringQuality, fillUp ? 62 : 52);
  }

  // Rumble: progress + d20, quality + hammer - 1 + d15, durability - d20, heat + d10 - 1.
  hammerLevel = 2;
  setCraft(0, 80, 10, 0);
  int d[5];
  // The leading d3 chooses the hit sound; with hammer level 2, quality rises by 1 plus the d15.
  for (std::size_t i = 0; i < 5; ++i) d[i] = peek({3, 20, 15, 20, 10}, i);
  // Cleared so the first log line is the rumble's own sound.
  audioLog().clear();
  applyHammerAction("r");
  EXPECT_EQ(hammeringProgress, d[1]);
  EXPECT_EQ(hammeringQuality, 11 + d[2]);
  EXPECT_EQ(hammeringDurability, 80 - d[3]);
  EXPECT_EQ(hammeringHeat, d[4] - 1);
  const char* const hits[] = {"GIHammerLight", "GIHammerMid", "GIHammerStrong"};
  ASSERT_FALSE(audioLog().empty());
  EXPECT_EQ(audioLog().front().rfind(std::string("effect ") + hits[d[0] - 1], 0), 0u);
}

TEST_F(CraftingRules, TurnStartAndEnd) {
  // Heat 10 at the start halves durability and marks the craft overheated.
  setCraft(20, 7, 10, 10);
  hammeringOverheated = 0;
  startHammerTurn();
  EXPECT_EQ(hammeringDurability, 3);
  EXPECT_EQ(hammeringOverheated, 1);
  EXPECT_EQ(hammeringFinished, 0);

  struct EndTest {
    double progress, durability;
    bool finished;
  };
  // A craft ends at progress 68 or more, or at durability 0 or below; a negative durability is
  // raised back to 0.
  for (const EndTest& c : {EndTest{67, 10, false}, EndTest{68, 10, true}, EndTest{90, 10, true},
                           EndTest{20, 0, true}, EndTest{68, -4, true}}) {
    setCraft(c.progress, c.durability, 10, 0);
    hammeringFinished = 0;
    startHammerTurn();
    EXPECT_EQ(hammeringFinished == 1, c.finished) << c.progress << " " << c.durability;
    EXPECT_GE(hammeringDurability, 0);
  }

  // The end of the turn: floors, cooling by one, progress slipping by a d3.
  setCraft(2, -3, -5, 3);
  const int slip = peek({3}, 0);
  endHammerTurn();
  EXPECT_EQ(hammeringQuality, 1);
  EXPECT_EQ(hammeringDurability, 0);
  EXPECT_EQ(hammeringHeat, 2);
  EXPECT_EQ(hammeringProgress, std::max(0, 2 - slip));
  // Progress of 0 draws no die.
  setCraft(0, 5, 5, 0);
  // The engine state is compared to prove no die is drawn, and heat 0 does not cool below zero.
  const MinStdEngine before = diceEngine;
  endHammerTurn();
  EXPECT_EQ(diceEngine.state, before.state);
  EXPECT_EQ(hammeringHeat, 0);
}

TEST_F(CraftingRules, SuccessRaisesTheSkillOnlyForACloseCallWithoutOverheat) {
  struct Case {
    double skill, durability, overheated, quality;
    double skillAfter, exp;
  };
  // Skill rises by one only when durability is below 50 and the craft never overheated; 999 does
  // not rise even then. The experience fits 5 × skill after + quality, for example 6 × 5 + 30 =
  // 60, added alike to all three counters.
  for (const Case& c :
       {Case{5, 49, 0, 30, 6, 60}, Case{5, 50, 0, 30, 5, 55}, Case{5, 10, 1, 30, 5, 55},
        Case{999, 1, 0, 40, 999, 5035}, Case{999, 80, 0, 40, 999, 5035}, Case{1, 2, 0, 3, 2, 13}}) {
    itemStatMultiplier = c.skill;
    hammeringDurability = c.durability;
    hammeringOverheated = c.overheated;
    hammeringQuality = c.quality;
    playerExp = 100;
    levelExpProgress = 10;
    lifetimeExp = 1000;
    awardCraftSuccess();
    EXPECT_EQ(itemStatMultiplier, c.skillAfter) << c.skill << " " << c.durability;
    EXPECT_EQ(playerExp, 100 + c.exp) << c.skill << " " << c.durability;
    EXPECT_EQ(levelExpProgress, 10 + c.exp);
    EXPECT_EQ(lifetimeExp, 1000 + c.exp);
  }
}

TEST_F(CraftingRules, HarvestTiersByQuality) {
  struct Case {
    double quality;
    int tier;
  };
  // Tiers start at 1 and grow with quality up to 12 at 600 and beyond, infinity included; NaN
  // gives tier 0.
  for (const Case& c : {Case{1, 1},           Case{9.9, 1},
                        Case{10, 1},          Case{19.9, 1},
                        Case{20, 2},          Case{39, 3},
                        Case{40, 4},          Case{50, 5},
                        Case{99, 5},          Case{100, 6},
                        Case{150, 7},         Case{200, 8},
                        Case{300, 9},         Case{400, 10},
                        Case{599, 11},        Case{600, 12},
                        Case{9998, 12},       Case{9999, 12},
                        Case{1e12, 12},       Case{std::numeric_limits<double>::infinity(), 12},
                        Case{std::nan(""), 0}}) {
    EXPECT_EQ(soulShardHarvestTier(c.quality), c.tier) << c.quality;
  }
}

TEST_F(CraftingRules, BannersAreSixRowsOfBlockLetters) {
  // Success rows are 78 wide and failure rows 75, drawn only with '#' and spaces.
  for (int y = 0; y < kCraftBannerRows; ++y) {
    EXPECT_EQ(craftSuccessRows()[y].size(), 78u);
    EXPECT_EQ(craftFailedRows()[y].size(), 75u);
    EXPECT_EQ(craftSuccessRows()[y].find_first_not_of("# "), std::string::npos);
    EXPECT_EQ(craftFailedRows()[y].find_first_not_of("# "), std::string::npos);
  }
  // The letters run to the last column of the success rows.
  EXPECT_EQ(craftSuccessRows()[0].back(), '#');
}

}  // namespace
