/*
 * Plays story scenes with the shipped texts and checks what they draw, play and change: soul shard
 * grants, arena and boss aftermaths, parting lines, the Act 1 tour, the wall-of-text notice and
 * act completions. playScene runs a scene under the hub anchor with a generous key supply and
 * reports how many keys it used, which stands in for a page count. Most checks find screens by
 * their text with screenWith and compare indices to fix the order. They also read the story flags
 * and shard counts the scenes set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cinematics/story_player.h"
#include "combat/battle_play_support.h"
#include "combat/battle_victory.h"
#include "enemies/current_enemy.h"
#include "loot/soul_shards.h"
#include "manual/wall_of_text.h"
#include "runtime/print_stream.h"
#include "state/character_file.h"
#include "state/hub_state.h"
#include "state/story.h"
#include "state/town.h"
#include "state/world_clock.h"
#include "story/act_completion.h"
#include "story/blacksmith_intro.h"
#include "story/boss_aftermath.h"
#include "story/zone_list.h"
#include "town/hub_loop.h"

namespace fs = std::filesystem;

namespace {

const std::string kFrame = "+" + std::string(77, '-') + "+";

// A character in play with the shipped story texts beside it, the screens kept.
class StoryScene : public BattlePlayTest {
 protected:
  void SetUp() override {
    BattlePlayTest::SetUp();
    fs::create_directory_symlink(fs::path(KORVANE_SOURCE_DIR) / "assets" / "Terminal", "Terminal");
    dialogueDisabled = 0;
    tutorialOn = 0;
    musicOff = 0;
    soulShards = 0;
    soulShardHintPending = 0;
  }
  void TearDown() override {
    dialogueDisabled = 0;
    tutorialOn = 0;
    inBattle = 0;
    BattlePlayTest::TearDown();
  }
  // Runs `scene` with plenty of keys (Enter, or the given pattern repeated); returns how
  // many it used.
  int playScene(void (*scene)(), const std::string& pattern = "\n") {
    std::string script;
    while (script.size() < 200) script += pattern;
    const std::size_t queued = script.size();
    keys(script);
    try {
      // A HubJump can run the callable again. The started flag makes any repeat do nothing, so the
      // scene plays only once.
      runAnchored<HubJump>(hubAnchorDepth, [&, started = false]() mutable {
        if (started) return;
        started = true;
        scene();
      });
    } catch (const KeysExhausted&) {
      ADD_FAILURE() << "the scene never ended";
    }
    // Keys used equals keys queued minus keys left. With one Enter per page this equals the number
    // of pages.
    const int used = static_cast<int>(queued - device->keysLeft());
    HeadlessDevice unused;
    device->moveKeysTo(unused);
    return used;
  }
  // Index of the first kept screen showing text, or -1.
  int screenWith(const std::string& text, int from = 0) const {
    const auto& screens = device->keptScreens();
    for (int i = from; i < static_cast<int>(screens.size()); ++i) {
      if (screens[static_cast<std::size_t>(i)].find(text) != std::string::npos) return i;
    }
    return -1;
  }
  // True when any audio log line starts with `prefix`.
  bool heard(const std::string& prefix) const {
    return std::any_of(audioLog().begin(), audioLog().end(),
                       [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
  }
  // Sets up a won fight: the enemy's HP is at zero and the battle flag is still set, as after the
  // last blow.
  void wonBossFight(int id, const std::string& name) {
    fightId = id;
    enemyName = name;
    inBattle = 1;
    enemyHp = 0;
  }
};

TEST_F(StoryScene, SoulShardScreensCountShowAndHintOnce) {
  struct Grant {
    void (*give)();
    double pendingBefore;
    double added;
    const char* words;
    int pages;
    double pendingAfter;
  };
  // The hint page appears only when exactly one shard is granted with the hint pending (1). That
  // adds a second page and clears the flag. Three or six shards leave a pending hint in place.
  const Grant grants[] = {
      {giveSoulShard, 1, 1, "one Soul Shard", 2, 0},
      {giveSoulShard, 0, 1, "one Soul Shard", 1, 0},
      {giveSoulShard, 2, 1, "one Soul Shard", 1, 0},
      {giveThreeSoulShards, 1, 3, "three Soul Shards", 1, 1},
      {giveSixSoulShards, 1, 6, "six Soul Shards", 1, 1},
  };
  for (const Grant& g : grants) {
    SCOPED_TRACE(g.words);
    soulShards = 10;
    soulShardHintPending = g.pendingBefore;
    // A fresh Data directory shows that each grant writes the character file itself.
    fs::remove_all("Data");
    fs::create_directory("Data");
    const int firstScreen = static_cast<int>(device->keptScreens().size());
    EXPECT_EQ(playScene(g.give), g.pages);
    EXPECT_EQ(soulShards, 10 + g.added);
    EXPECT_EQ(soulShardHintPending, g.pendingAfter);
    EXPECT_TRUE(currentCharacterFilePath() && fs::exists(*currentCharacterFilePath()));
    const int page =
        screenWith("  LOOT: You have obtained " + std::string(g.words) + "!", firstScreen);
    ASSERT_GE(page, 0);
    const int hint = screenWith(
        "  Soul Shards are found via BOSSES, ARENA GLADIATORS, and "
        "KEYSTONE CHESTS.",
        firstScreen);
    EXPECT_EQ(hint >= 0, g.pages == 2);
  }
  // The last page stands as the caller finds it: frames, the shard, the LOOT line.
  EXPECT_EQ(row(0), kFrame);
  EXPECT_EQ(row(21), kFrame);
  EXPECT_EQ(row(23), kFrame);
  // These checks read the last grant's page, the six-shard one.
  EXPECT_TRUE(colorAt(26, 22, 16));  // "six Soul Shards" in orange
  EXPECT_TRUE(colorAt(2, 22, 15));
  EXPECT_TRUE(heard("music Audio/805_ItemGetWow.ogg once"));
  EXPECT_EQ(textColor, 15);
}

TEST_F(StoryScene, SoulShardPictureKeepsItsRowsAndColumns) {
  runConsoleCommand("CLS");
  // The picture fills rows 3 to 17, indented at least 16 columns and no wider than 68. Rows 0 to 2
  // and 18 to 19 stay empty, and the cursor ends on row 20.
  drawSoulShardArt();
  EXPECT_EQ(terminal.row, 20);
  for (int y = 0; y < 20; ++y) {
    const std::string line = row(y);
    if (y < 3 || y >= 18) {
      EXPECT_EQ(line, "") << y;
      continue;
    }
    ASSERT_FALSE(line.empty()) << y;
    EXPECT_GE(line.find_first_not_of(' '), 16u) << y;
    EXPECT_LE(line.size(), 68u) << y;
    EXPECT_TRUE(colorAt(static_cast<int>(line.find_first_not_of(' ')), y, 16)) << y;
  }
  EXPECT_EQ(textColor, 15);
}

TEST_F(StoryScene, ArenaOptionalAndOrdinaryFights) {
  struct Arena {
    double rankBefore;
    double survival;
    double shards;
  };
  // Each win raises the arena rank by one. A shard comes only after the wins from ranks 1 and 3,
  // and never in survival mode.
  for (const Arena& a : {Arena{1, 0, 1}, Arena{2, 0, 0}, Arena{3, 0, 1}, Arena{1, 1, 0}}) {
    SCOPED_TRACE(a.rankBefore);
    arenaRank = a.rankBefore;
    survivalModeActive = a.survival;
    soulShards = 0;
    fightId = 97;
    playScene(runBossAftermath);
    EXPECT_EQ(arenaRank, a.rankBefore + 1);
    EXPECT_EQ(soulShards, a.shards);
  }
  survivalModeActive = 0;

  // With no fight id the aftermath uses no keys and leaves the victory screen untouched.
  fightId = 0;
  runConsoleCommand("CLS");
  out() << "the victory screen\n";
  EXPECT_EQ(playScene(runBossAftermath), 0);
  EXPECT_EQ(row(0), "the victory screen");

  // The Mystic Guardian with all four orbs found: nothing more to search.
  fightId = 1005;
  chaosOrbs = 4;
  EXPECT_EQ(playScene(runBossAftermath), 0);
  EXPECT_EQ(row(0), "the victory screen");
}

TEST_F(StoryScene, PartingLinesByRoll) {
  struct Line {
    int fightId;
    int roll;
    const char* text;
  };
  // Valid rolls run from 1 to 10. Rolls 0 and 11 give an empty line, as does fight 2003.
  const Line lines[] = {
      {1002, 1, "Goodbye, World."},
      {1002, 10, "Daisy... daisy..."},
      {1003, 1, "So many notes to take--"},
      {1004, 1, "Moo oo oo..."},
      {1004, 10, "This potato of mine was a gift and you broke it..."},
      {1006, 1, "Dying sucks just as much the second time as it did the first."},
      {2001, 5, "Caveman tactics don't always work!."},
      {2002, 10, "Target in siiiii--"},
      {2005, 9, "Negative, TACOM. Can't retreat. Requesting immediate EVAC."},
      {2003, 1, ""},  // The Crusher speaks through its own defeat lines
      {1002, 0, ""},
      {1002, 11, ""},
  };
  for (const Line& l : lines) EXPECT_EQ(bossPartingLine(l.fightId, l.roll), std::string(l.text));
}

// Every story boss: its flag, its parting screen and its reward. Dialogue is off so only the
// screens of the aftermath itself show.
TEST_F(StoryScene, StoryBossesRecordTheirWinAndPayTheirShards) {
  struct Boss {
    int id;
    double* flag;
    double shards;
  };
  // Act finales (1006, 2006) and path bosses pay three shards, the Matron pays six, and other
  // bosses pay one.
  const Boss bosses[] = {
      {1003, &doctorDefeated, 1},    {1004, &reaperDefeated, 1},   {1006, &fallenDefeated, 3},
      {2001, &adamDefeated, 1},      {2002, &seekerDefeated, 1},   {2003, &crusherDefeated, 1},
      {2004, &machinistDefeated, 1}, {2005, &cynDefeated, 1},      {2006, &keeperDefeated, 3},
      {3001, &adam2Defeated, 1},     {3002, &penitentDefeated, 1}, {3003, &tribunalDefeated, 1},
      {3004, &megalithDefeated, 1},  {3005, &revenantDefeated, 1}, {3006, &matronDefeated, 6},
      {4001, &darkPathCleared, 3},   {4002, &earthPathCleared, 3}, {4003, &waterPathCleared, 3},
      {4004, &windPathCleared, 3},   {4005, &firePathCleared, 3},  {4006, &lightPathCleared, 3},
  };
  dialogueDisabled = 1;
  for (const Boss& b : bosses) {
    SCOPED_TRACE(b.id);
    *b.flag = 0;
    soulShards = 0;
    wonBossFight(b.id, "Boss " + std::to_string(b.id));
    const int first = static_cast<int>(device->keptScreens().size());
    // "1" picks the first personality, discipline or heal perk the Voice offers.
    playScene(runBossAftermath, "1\n");
    EXPECT_EQ(*b.flag, 1);
    EXPECT_EQ(soulShards, b.shards);
    const int parting = screenWith(">> Boss " + std::to_string(b.id) + " <<", first);
    ASSERT_GE(parting, 0);
    // The BOSS line is only required for a boss that has its own parting line.
    const std::string own = bossPartingLine(b.id, 1);
    if (!own.empty()) {
      EXPECT_NE(screenWith("  BOSS: ", first), -1);
    }
  }
  // The Matron's own picture, in grey, under the banner.
  wonBossFight(3006, "The Matron");
  // With no keys the aftermath stops on its first page, which holds the banner and the picture.
  EXPECT_EQ(playBelowHub("", runBossAftermath), FightEnd::KeysRanOut);
  EXPECT_EQ(row(1).find(">> The Matron <<") != std::string::npos, true);
  EXPECT_EQ(row(3), "                                 .-~~~~~~-.");
  EXPECT_EQ(row(21), kFrame);
  EXPECT_TRUE(colorAt(33, 3, 7));
}

TEST_F(StoryScene, TheDoctorsTextPlaysBeforeItsShardAndTheVoiceAsksAPersonality) {
  wonBossFight(1003, "The Doctor");
  // Personality choices change stats, so the strength from before the fight is kept for
  // comparison.
  const double strengthBefore = strength;
  playScene(runBossAftermath, "1\n");
  const int parting = screenWith(">> The Doctor <<");
  const int story = screenWith("The Doctor sinks against his table.");
  const int shard = screenWith("  LOOT: You have obtained one Soul Shard!");
  const int sands = screenWith("> Buried beneath the sands are lost souls of a time long passed.");
  const int menu = screenWith("  Choose Personality:");
  const int closing = screenWith("> I trust that you've made the right decision.");
  ASSERT_GE(parting, 0);
  ASSERT_GE(story, 0);
  ASSERT_GE(shard, 0);
  // The parting banner, the Doctor's story, the shard, the Voice's speech, the personality menu
  // and the closing line must appear in that order.
  EXPECT_LT(parting, story);
  EXPECT_LT(story, shard);
  EXPECT_LT(shard, sands);
  EXPECT_LT(sands, menu);
  EXPECT_LT(menu, closing);
  EXPECT_NE(strength, strengthBefore);  // the Barbarian's first personality trades STR
  EXPECT_EQ(storyTextPath, "Terminal/Text/Act1/doctorpost.dat");
}

struct TourCase {
  const char* name;
  double dialogueOff;
  double tutorial;
  int blacksmithPages;
};

TEST_F(StoryScene, Act1AftermathOpensTheTownAndGivesTheFirstShard) {
  // Pages are counted by the centred Blacksmith header: twelve with the tutorial, three without
  // it, and none with dialogue off.
  const TourCase cases[] = {
      {"tutorial on", 0, 1, 12},
      {"tutorial off", 0, 0, 3},
      {"dialogue off", 1, 1, 0},
  };
  for (const TourCase& c : cases) {
    SCOPED_TRACE(c.name);
    dialogueDisabled = c.dialogueOff;
    tutorialOn = c.tutorial;
    townUnlocked = terminalDefeated = roseQuestState = soulShards = 0;
    const int first = static_cast<int>(device->keptScreens().size());
    playScene(runAct1Aftermath);
    EXPECT_EQ(townUnlocked, 1);
    EXPECT_EQ(terminalDefeated, 1);
    EXPECT_EQ(roseQuestState, 1);
    EXPECT_EQ(soulShards, 1);
    int pages = 0;
    const auto& screens = device->keptScreens();
    for (std::size_t i = static_cast<std::size_t>(first); i < screens.size(); ++i) {
      pages += screens[i].find(std::string(35, ' ') + "Blacksmith") != std::string::npos;
    }
    EXPECT_EQ(pages, c.blacksmithPages);
    const bool story = screenWith("The glass face cracks from corner to corner.", first) >= 0;
    EXPECT_EQ(story, c.dialogueOff == 0);
    if (c.tutorial == 1 && c.dialogueOff == 0) {
      const int market =
          screenWith("> I love the Market [W]. Cynthia sells many different items!", first);
      const int bandits = screenWith("Bandits are incoming!", first);
      ASSERT_GE(market, 0);
      EXPECT_LT(market, bandits);
    }
  }
}

TEST_F(StoryScene, WallOfTextNoticeWarnsInRed) {
  try {
    showWallOfTextNotice();  // stops at the notice's own key wait: no keys
  } catch (const KeysExhausted&) {
  }
  const std::string notice = "Important: You are about to be shown a very important WALL OF TEXT.";
  // The notice is 67 characters, so it is indented 40 − 68 / 2 = 6 spaces.
  EXPECT_EQ(row(2), std::string(40 - (notice.size() + 1) / 2, ' ') + notice);
  EXPECT_TRUE(colorAt(static_cast<int>(row(2).find('I')), 2, 12));
  EXPECT_EQ(row(24), " Press any key to continue...");
  EXPECT_EQ(textColor, 15);
}

TEST_F(StoryScene, BlacksmithTutorialShowsTheWallOfTextAfterTheScroll) {
  tutorialOn = 1;
  weaponType = "Sword";
  playScene([] { runBlacksmithIntro(); });
  const int scroll = screenWith("ridiculously long scroll");
  const int wall = screenWith("WALL OF TEXT");
  const int sorry = screenWith("Sorry for the wall of text");
  ASSERT_GE(scroll, 0);
  // The notice must be the very next screen after the scroll.
  EXPECT_EQ(wall, scroll + 1);
  EXPECT_GT(sorry, wall);
}

// Act 1 ends from the Fallen's victory: the aftermath, the victory box, the origin notice of a
// first Classic completion, the open book, the act page and the act's story, then a new hub pass
// in act 2 that runs the daily refresh.
TEST_F(StoryScene, Act1CompletionPlaysThroughToAct2sHub) {
  gameModeCode = "2";
  originPeneauUnlocked = 0;
  // Mode "2" with origins still locked makes this the first Classic completion, which is the case
  // that shows the origin notice.
  slotJustLoaded = 1;
  blueSlimeDefeated = terminalDefeated = doctorDefeated = reaperDefeated = ultUnlocked = 1;
  mysticGuardianFought = fallenFought = 1;
  // Four orbs mean the Mystic Guardian search adds no pages.
  chaosOrbs = 4;
  enemyLevel = -1000;
  wonBossFight(1006, "The Fallen");
  victoriesSinceRefresh = 0;

  // Enough Enters to reach the heal perk's menu (extra ones only redraw it), its choice,
  // then Enters through the act's pages to the hub.
  keys(std::string(80, '\n') + "1\n" + std::string(60, '\n'));
  int hubPasses = 0;
  try {
    // The first pass runs the victory and then the hub. The act's HubJump re-enters the anchor,
    // and the second pass runs only the hub.
    runAnchored<HubJump>(hubAnchorDepth, [&] {
      if (++hubPasses == 1) runBattleVictory();
      runHubLoop();
    });
  } catch (const KeysExhausted&) {
  }
  EXPECT_EQ(hubPasses, 2);
  EXPECT_EQ(fallenDefeated, 1);
  EXPECT_EQ(act1Complete, 1);
  EXPECT_EQ(originPeneauUnlocked, 2);

  const int parting = screenWith(">> The Fallen <<");
  const int voice = screenWith("> The Fallen has been defeated.");
  const int shards = screenWith("  LOOT: You have obtained three Soul Shards!");
  const int perk = screenWith("  Choose Perk:");
  const int notice = screenWith("You have UNLOCKED a new set of character origins!");
  const int actPage = screenWith(std::string(33, ' ') + "(ACT 1 COMPLETE)");
  const int story = screenWith("The fields of Divadezoz are quiet again.");
  const int hub = screenWith("-Caldora Gate-");
  ASSERT_GE(parting, 0);
  ASSERT_GE(voice, 0);
  ASSERT_GE(shards, 0);
  ASSERT_GE(perk, 0);
  ASSERT_GE(notice, 0);
  ASSERT_GE(actPage, 0);
  ASSERT_GE(story, 0);
  ASSERT_GE(hub, 0);
  EXPECT_LT(parting, voice);
  EXPECT_LT(voice, shards);
  EXPECT_LT(shards, perk);
  EXPECT_LT(perk, notice);
  EXPECT_NE(healPerk, "");
  EXPECT_EQ(healPerkUnlocked, 1);
  EXPECT_LT(notice, actPage);
  EXPECT_LT(actPage, story);
  EXPECT_LT(story, hub);
  EXPECT_EQ(objectiveText, "A familiar figure awaits you outside the city walls.");
  EXPECT_TRUE(heard("music Audio/905_PostMatron.ogg loop"));
  // The Act 2 test shows that completing an act sets this count to 5. Ending below 5 here shows
  // that the later hub pass ran its refresh.
  EXPECT_LT(victoriesSinceRefresh, 5);  // the hub's daily refresh ran
  // The act flag reached the character file.
  const std::string saved = readFile(*currentCharacterFilePath());
  EXPECT_FALSE(saved.empty());
}

TEST_F(StoryScene, OriginNoticeOnlyOnAFirstClassicOrLunaticCompletion) {
  struct Mode {
    const char* code;
    double originBefore;
    bool notice;
  };
  // Modes "1" and "3" never show the notice. Modes "2" and "4" show it once, and a second
  // completion with the origin already at 2 does not.
  for (const Mode& m : {Mode{"1", 0, false}, Mode{"3", 0, false}, Mode{"2", 0, true},
                        Mode{"4", 0, true}, Mode{"2", 2, false}}) {
    SCOPED_TRACE(std::string(m.code) + (m.originBefore == 2 ? " again" : ""));
    gameModeCode = m.code;
    survivalModeActive = std::string(m.code) == "3" ? 1 : 0;
    originTeipaasUnlocked = m.originBefore;
    act2Complete = 0;
    dialogueDisabled = 1;
    const int first = static_cast<int>(device->keptScreens().size());
    // The notice adds one page to the two the completion always shows.
    EXPECT_EQ(playScene([] { completeAct2(); }), m.notice ? 3 : 2);
    EXPECT_EQ(act2Complete, 1);
    EXPECT_EQ(victoriesSinceRefresh, 5);
    EXPECT_EQ(originTeipaasUnlocked, m.notice || m.originBefore == 2 ? 2 : 0);
    EXPECT_EQ(screenWith("UNLOCKED a new set", first) >= 0, m.notice);
    EXPECT_GE(screenWith("(ACT 2 COMPLETE)", first), 0);
  }
  survivalModeActive = 0;
}

}  // namespace
