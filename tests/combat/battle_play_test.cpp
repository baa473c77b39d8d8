#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <regex>
#include <string>

#include "combat/battle_loop.h"
#include "combat/battle_play_support.h"
#include "combat/battle_victory.h"
#include "combat/player_battle_state.h"
#include "runtime/delays.h"
#include "state/account.h"
#include "state/character_file.h"
#include "state/main_save.h"
#include "state/rules.h"
#include "state/story.h"
#include "state/town.h"
#include "state/world_clock.h"
#include "town/hub_loop.h"

namespace {

std::string repeat(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// The result row of the victory box: kill word, experience and gold as shown.
struct ResultRow {
  bool found = false;
  int experience = 0;
  int gold = 0;
};

ResultRow findResultRow(const std::vector<std::string>& rows, const std::string& name) {
  const std::regex pattern("  You have [A-Z]+ the " + name +
                           R"(!    \[ \+ (\d+) EXP \] \[ \+ (\d+) GOLD \] *)");
  for (const std::string& row : rows) {
    std::smatch match;
    if (std::regex_match(row, match, pattern)) {
      return {true, std::stoi(match[1]), std::stoi(match[2])};
    }
  }
  return {};
}

// A weakened enemy: seed 1 gives a fight that the first chain wins.
class ChainWin : public BattlePlayTest {
 protected:
  void SetUp() override {
    BattlePlayTest::SetUp();
    enemyStatFactor = 0.5;
  }
  void TearDown() override {
    enemyStatFactor = 1;
    BattlePlayTest::TearDown();
  }
};

TEST_F(ChainWin, TheChainWinsAndTheVictoryPaysAndSaves) {
  // The encounter key, the chain 1, 2, 3 and the Finisher, Enter after the kill, a key on
  // the result box.
  EXPECT_EQ(playZone1Fight(" 1\n2\n3\n3\n\n "), FightEnd::Hub);
  EXPECT_EQ(device->keysLeft(), 0u);
  const std::string name = enemyName;

  // One attack a key, each with its chain sound; the Finisher is always critical.
  EXPECT_EQ(screensShowing("> You have HIT " + name + " for "), 1);
  EXPECT_EQ(screensShowing("> Grazed! You have HIT " + name + " for only "), 1);
  EXPECT_EQ(screensShowing("> You have HIT " + name + " with "), 1);
  EXPECT_EQ(screensShowing("> CRITICAL! You have HIT " + name + " with "), 1);
  for (const char* id : {"BAtk1a", "BAtk2a", "BAtk3al", "BAtk3af"}) EXPECT_EQ(effects(id), 1) << id;
  EXPECT_EQ(screensShowing(name + " has been "), 1);
  EXPECT_EQ(screensShowing("HP: 0 / "), 1);

  const ResultRow result = findResultRow(lastScreen(), name);
  ASSERT_TRUE(result.found);
  EXPECT_GT(result.experience, 0);
  EXPECT_GT(result.gold, 0);
  EXPECT_EQ(playerExp, result.experience);
  EXPECT_EQ(levelExpProgress, result.experience);
  EXPECT_EQ(lifetimeExp, result.experience);
  EXPECT_EQ(gold, result.gold);  // the box shows what was paid
  EXPECT_GE(goldLootedTotal, result.gold);
  EXPECT_LT(goldLootedTotal, result.gold + 1);

  EXPECT_EQ(zone1Victories, 1);
  EXPECT_EQ(victoryTally, 1);
  EXPECT_EQ(lifetimeEnemiesSlain, 1);
  EXPECT_EQ(characterVictories, 6);
  EXPECT_EQ(victoriesSinceRefresh, 1);
  EXPECT_EQ(fatigue, 0.5);
  EXPECT_EQ(hourOfDay, 2);
  EXPECT_EQ(inBattle, 0);
  EXPECT_EQ(playerHp, playerMaxHp);  // a Barbarian's quarter heal after the fight
  // The fight is forgotten at the hub: chain, skillsets and distance start over.
  EXPECT_EQ(chainFinisherUsed1, 0);
  EXPECT_EQ(attackSkillset, 1);
  EXPECT_EQ(distance, 5);

  // The main save was written with the pay.
  const double paidExp = lifetimeExp;
  const double looted = goldLootedTotal;
  lifetimeExp = goldLootedTotal = 0;
  loadMainFile();
  EXPECT_EQ(lifetimeExp, paidExp);
  EXPECT_DOUBLE_EQ(goldLootedTotal, looted);
}

// Once the first victory of a run has played, later downed enemies must still reach a
// fresh victory screen rather than a jump into the finished one.
TEST_F(ChainWin, EveryWonFightOfARunPlaysItsOwnVictory) {
  ASSERT_EQ(playZone1Fight(" 1\n2\n3\n3\n\n "), FightEnd::Hub);
  EXPECT_TRUE(victoryLatch);
  const double firstGold = gold;
  resetBattleState();
  std::string script = " " + repeat("1\n2\n3\n3\n", 6) + repeat("\n ", 2);
  ASSERT_EQ(playZone1Fight(script), FightEnd::Hub);
  EXPECT_EQ(zone1Victories, 2);
  EXPECT_EQ(victoryTally, 2);
  EXPECT_EQ(lifetimeEnemiesSlain, 2);
  EXPECT_GT(gold, firstGold);
  EXPECT_EQ(battleResultAnchorDepth, 0);
}

struct DeathCase {
  const char* mode;
  FightEnd end;
};

class DeathInBattle : public BattlePlayTest, public ::testing::WithParamInterface<DeathCase> {
 protected:
  void SetUp() override {
    BattlePlayTest::SetUp();
    std::filesystem::create_directory("Graveyard");
    enemyStatFactor = 50;
  }
  void TearDown() override {
    enemyStatFactor = 1;
    BattlePlayTest::TearDown();
  }
};

TEST_P(DeathInBattle, TheGameModeDecides) {
  const DeathCase& c = GetParam();
  gameModeCode = c.mode;
  survivalModeActive = gameModeCode == "3" ? 1 : 0;
  saveCharacterFile();
  // Key 1 again and again: attacks and wrong keys until the enemy wins; the last "1"s
  // answer the respawn screen.
  EXPECT_EQ(playZone1Fight(" " + repeat("1\n", 40)), c.end);
  EXPECT_EQ(effects("GIDeath"), 1);
  EXPECT_EQ(screensShowing("|....:::....|"), 1);  // the tombstone, before its silent pause
  EXPECT_EQ(inBattle, 0);
  EXPECT_EQ(zone1Victories, 0);
  const bool permadeath = c.end == FightEnd::Title;
  EXPECT_EQ(std::filesystem::exists("Data/savefileb_korvane.dat"), !permadeath);
  EXPECT_EQ(!std::filesystem::is_empty("Graveyard"), permadeath);
  if (!permadeath) {
    EXPECT_GE(playerHp, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, DeathInBattle,
                         ::testing::Values(DeathCase{"1", FightEnd::Hub},
                                           DeathCase{"2", FightEnd::Title},
                                           DeathCase{"3", FightEnd::Title},
                                           DeathCase{"4", FightEnd::Title}));

// An enemy that cannot end the fight while the player mistypes.
class WrongKeys : public BattlePlayTest {
 protected:
  void SetUp() override {
    BattlePlayTest::SetUp();
    godMode = 1;
  }
  void TearDown() override {
    godMode = 0;
    BattlePlayTest::TearDown();
  }
};

TEST_F(WrongKeys, TheSeventhAsksToResumeAndTheEighthCountsAgain) {
  // Six wrong words, the seventh, a wrong answer and the right one, then one more.
  EXPECT_EQ(playZone1Fight(" " + repeat("zz\n", 7) + "2\n1\n" + "zz\n"), FightEnd::KeysRanOut);
  EXPECT_EQ(screensShowing("  Uh oh! Would you like to resume the game?   [1] Yes"), 2);
  EXPECT_EQ(wrongKeyCount, 1);
  const std::vector<std::string> rows = lastScreen();
  EXPECT_EQ(rows[1], "> -- ABILITY HAS FAILED: INCORRECT KEY --");
}

TEST_F(WrongKeys, EmptyLinesAndLockedKeysCountAndAChainAttackClearsTheCount) {
  // An empty line, a line of blanks, the locked Mantra and swap, a word only Automatic
  // Combat knows.
  EXPECT_EQ(playZone1Fight(" \n   \ns\nd\ncooldowns\n"), FightEnd::KeysRanOut);
  EXPECT_EQ(wrongKeyCount, 5);
  EXPECT_EQ(effects("GMantra") + effects("GSwapSkillset"), 0);
  resetBattleState();
  EXPECT_EQ(playZone1Fight(" zz\nzz\n1\n"), FightEnd::KeysRanOut);
  EXPECT_EQ(wrongKeyCount, 0);
  EXPECT_EQ(screensShowing("  Uh oh!"), 0);
}

TEST_F(WrongKeys, BannersHideThePanelButTheKeysStillWork) {
  drunkenness = 3;  // the limit of a new character
  EXPECT_EQ(playZone1Fight(" 1\n"), FightEnd::KeysRanOut);
  EXPECT_EQ(screensShowing(" DRUNK "), 2);
  EXPECT_EQ(screensShowing("> You have HIT " + enemyName + " for "), 1);
  drunkenness = 0;
}

// Records how deep the stack stands at every key wait.
class StackProbeDevice : public HeadlessDevice {
 public:
  KeyEvent waitKey(bool flush) override {
    volatile char mark = 0;
    const auto here = reinterpret_cast<std::uintptr_t>(&mark);
    lowest = lowest == 0 ? here : std::min(lowest, here);
    highest = std::max(highest, here);
    ++waits;
    return HeadlessDevice::waitKey(flush);
  }
  std::uintptr_t lowest = 0;
  std::uintptr_t highest = 0;
  int waits = 0;
};

TEST_F(WrongKeys, ThousandsOfWrongKeysNeverDeepenTheStack) {
  terminal.close();
  auto owned = std::make_unique<StackProbeDevice>();
  StackProbeDevice* probe = owned.get();
  device = probe;
  terminal.open(std::move(owned), "test");
  // Seven wrong words and the resume answer, again and again.
  // The fight must outlast the keys: thousands of passes of POISON would end it.
  godMode = 1;
  vitality *= 100;
  recomputeMaxHp();
  playerHp = playerMaxHp;
  const FightEnd end = playZone1Fight(" " + repeat(repeat("zz\n", 7) + "1\n", 500));
  godMode = 0;
  EXPECT_EQ(end, FightEnd::KeysRanOut);
  EXPECT_GT(probe->waits, 3500 * 3);
  EXPECT_LT(probe->highest - probe->lowest, 64u * 1024u);
}

// Many fights against enemies of several strengths, played by random battle keys: each
// ends at the hub, at the title or with its keys spent, never in an error.
TEST_F(BattlePlayTest, RandomKeysNeverBreakAFight) {
  std::mt19937 keysEngine(5);
  const std::string alphabet = "123123123!@#$sSdDxzfcqwer?45g k\n\n\n\n\n\n\n\n\n\n\n\n";
  freezingSwapUnlocked = 1;
  mantraUnlocked = 1;
  mantraType = "Immolation";
  int wins = 0;
  for (int fight = 0; fight < 60; ++fight) {
    resetBattleState();
    playerHp = playerMaxHp;
    enemyStatFactor = 0.2 + (fight % 5) * 0.4;
    std::string script = " ";
    for (int i = 0; i < 400; ++i) script += alphabet[keysEngine() % alphabet.size()];
    const int victoriesBefore = static_cast<int>(victoryTally);
    const FightEnd end = playZone1Fight(script);
    if (end == FightEnd::Hub && victoryTally > victoriesBefore) ++wins;
    while (device->keysLeft() > 0) terminal.waitKey();
  }
  enemyStatFactor = 1;
  freezingSwapUnlocked = mantraUnlocked = 0;
  EXPECT_GT(wins, 0);
  EXPECT_EQ(battleResultAnchorDepth, 0);
}

TEST_F(BattlePlayTest, AFightNeverOpensOnADeadPlayer) {
  enemyHp = enemyMaxHp = 500;
  playerHp = 0;
  turnNumber = 3;
  keys("");
  EXPECT_THROW(runBattleLoop(), KeysExhausted);
  EXPECT_EQ(playerHp, 1);
}

}  // namespace
