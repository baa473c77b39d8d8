/*
 * Tests what happens when the player dies. Softcore deaths return to the hub by throwing HubJump.
 * Final modes archive the character to the Graveyard folder, remove its saves and throw
 * ReturnToTitle. The Death fixture seeds a character at zero HP in a battle lost to an Orc, with
 * 500 gold, and has the headless device write every screen to screens.txt. screensIn splits that
 * file back into screens at each "=== screen " header. Permadeath adds the Graveyard and Backup
 * folders and a level-12 character, and dieInBattle replays the saves a battle makes before the
 * death handler runs.
 */
#include "progression/death.h"

#include <gtest/gtest.h>

#include <fstream>

#include "combat/combat_state.h"
#include "enemies/current_enemy.h"
#include "enemies/encounter_text.h"
#include "progression/graveyard.h"
#include "progression_test_support.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/backups.h"
#include "state/battle_state.h"
#include "state/character_file.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/story.h"
#include "state/town.h"

namespace {
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty list, because the first getline already fails.
std::vector<std::string> linesOf(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::vector<std::string>> screensIn(const std::string& path) {
  std::vector<std::vector<std::string>> screens;
  for (const std::string& line : linesOf(path)) {
    // rfind at position 0 is a starts-with test; a header opens a new screen.
    if (line.rfind("=== screen ", 0) == 0) {
      screens.emplace_back();
    } else if (!screens.empty()) {
      screens.back().push_back(line);
    }
  }
  return screens;
}

std::string trimmed(std::string text) {
  // For an all-space line find_first_not_of gives npos, and erasing up to npos empties the string.
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

class Death : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    inBattle = 1;
    ultMeter = 2;
    playerHp = 0;
    playerMp = 3;
    rageMeter = 12;
    killerKind = "Orc";
    killWord = "SLAIN";
    gold = 500;
    // Screens go to a file here rather than being kept in memory, so the tests read them back
    // through screensIn.
    device->writeScreensTo("screens.txt");
  }
  // A character in the middle of level 10.
  void midLevelTen() {
    playerLevel = 10;
    prevLevelExp = 3770;
    expForNextLevel = 4637;
    levelExpSpan = 867;
    playerExp = 4000;
    levelExpProgress = 230;
  }
  // Rereads the whole file on each call and returns its final screen.
  std::vector<std::string> lastScreen() { return screensIn("screens.txt").back(); }
};

TEST_F(Death, SoftcoreUnderLevelFiveLosesNothing) {
  playerLevel = 4;
  playerExp = 300;
  levelExpProgress = 60;
  keys("1\n");
  EXPECT_THROW(handlePlayerDeath(), HubJump);
  EXPECT_EQ(playerExp, 300);
  EXPECT_EQ(levelExpProgress, 60);
  EXPECT_EQ(gold, 500);
  EXPECT_EQ(playerHp, playerMaxHp);
  EXPECT_EQ(playerMp, playerMaxMp);
  EXPECT_EQ(rageMeter, 0);
  EXPECT_EQ(inBattle, 0);
  EXPECT_EQ(ultMeter, 0);
  const std::vector<std::string> screen = lastScreen();
  // The frame is 79 characters wide: a corner, 77 dashes, a corner.
  EXPECT_EQ(screen[14], "+" + std::string(77, '-') + "+");
  EXPECT_EQ(trimmed(screen[16]), "You have been " + deathAdverb + " SLAIN at Lvl 4 by a Orc.");
  EXPECT_EQ(screen[18], "                        ( Under level 5, no penalties. )");
  // Column 24 is where the notice's text begins after its 24 leading spaces, and that cell's
  // colour is checked.
  EXPECT_TRUE(colorIs(24, 18, 8));
  EXPECT_EQ(screen[21], "                                  [1] Respawn");
  EXPECT_TRUE(colorIs(35, 21, 11));
  EXPECT_EQ(screen[23], "+" + std::string(77, '-') + "+");
  EXPECT_EQ(screen[24], ">");
  // The character file is written even without a penalty; its fourth line is expected to read 4.
  EXPECT_EQ(linesOf("Data/savefiler_korvane.dat").at(3), "4");
  EXPECT_TRUE(fs::exists(kMainSavePath));
}

// A bleed from the lost fight must not tick on the death screen: the respawn is at full HP.
TEST_F(Death, ABleedFromTheFightDoesNotTakeTheRespawnsHp) {
  midLevelTen();
  playerBleed = 3;
  enemyHp = 500;
  // Two refused lines redraw the death screen, giving the bleed two chances to tick before "1" is
  // taken.
  keys("x\nagain\n1\n");
  EXPECT_THROW(handlePlayerDeath(), HubJump);
  EXPECT_EQ(playerHp, playerMaxHp);
  EXPECT_EQ(playerMp, playerMaxMp);
  // The saved character file holds the full HP in the same formatting the save uses.
  EXPECT_EQ(linesOf("Data/savefiler_korvane.dat").at(8), formatSaveNumber(playerMaxHp));
}

TEST_F(Death, SoftcoreFromLevelFiveFallsBackToTheStartOfTheLevel) {
  midLevelTen();
  keys("1\n");
  EXPECT_THROW(handlePlayerDeath(), HubJump);
  EXPECT_EQ(playerLevel, 10);
  // The fall-back is to 3770, the start of level 10, so the 230 points of progress are lost; gold
  // drops from 500 to 0.
  EXPECT_EQ(playerExp, 3770);
  EXPECT_EQ(levelExpProgress, 0);
  EXPECT_EQ(gold, 0);
  const std::vector<std::string> screen = lastScreen();
  EXPECT_EQ(screen[18], "                           ( -100% Gold  -100% XP )");
  EXPECT_TRUE(colorIs(27, 18, 12));
  // The accepted line stays in deathScreenInput.
  EXPECT_EQ(deathScreenInput, "1");
}

// Here experience already lies past the next threshold, and the loss is exactly one span: 60000000
// - 2003289 = 57996711, with progress 2672066 - 2003289 = 668777, rather than a drop to 55327934.
TEST_F(Death, ALevel300CharacterLosesExactlyOneSpan) {
  playerLevel = 300;
  prevLevelExp = 55327934;
  expForNextLevel = 57331223;
  levelExpSpan = 2003289;
  playerExp = 60000000;
  levelExpProgress = 2672066;
  keys("1\n");
  EXPECT_THROW(handlePlayerDeath(), HubJump);
  EXPECT_EQ(playerExp, 60000000 - 2003289);
  EXPECT_EQ(levelExpProgress, 2672066 - 2003289);
}

TEST_F(Death, AWrongWordShowsTheSameScreenWithoutASecondPenalty) {
  playerLevel = 300;
  prevLevelExp = 0;
  levelExpSpan = 100;
  playerExp = 1000;
  rankedMatch = 1;
  rankedRating = 1500;
  // Three typed lines draw three death screens; the penalty, one span of 100 and one ranked loss,
  // must be applied only for the first.
  keys("x\n \n1 more\n");
  EXPECT_THROW(handlePlayerDeath(), HubJump);
  EXPECT_EQ(playerExp, 900);
  EXPECT_EQ(rankedGamesPlayed, 1);
  EXPECT_LT(rankedRating, 1500);
  const auto screens = screensIn("screens.txt");
  ASSERT_EQ(screens.size(), 3u);
  EXPECT_EQ(screens[0][16], screens[2][16]);  // the same adverb each time
  EXPECT_EQ(deathPenaltyApplied, 1);
}

TEST_F(Death, OutsideRankedFightsNoRatingIsLost) {
  rankedRating = 1500;
  keys("1\n");
  EXPECT_THROW(handlePlayerDeath(), HubJump);
  EXPECT_EQ(rankedGamesPlayed, 0);
  EXPECT_EQ(rankedRating, 1500);
}

TEST_F(Death, TheKillerTakesItsArticle) {
  const std::pair<const char*, const char*> cases[] = {
      {"Imp", "an Imp"}, {"Orc", "a Orc"}, {"Undead", "an Undead"}, {"Ent", "an Ent"},
      {"Ant", "a Ant"},  {"imp", "a imp"}, {"", "an Enemy"},        {" ", "an Enemy"},
  };
  for (const auto& [kind, named] : cases) {
    killerKind = kind;
    // Each case starts from a fresh battle, since the previous death changed the battle state.
    resetBattleState();
    keys("1\n");
    EXPECT_THROW(handlePlayerDeath(), HubJump);
    const std::string line = trimmed(lastScreen()[16]);
    // Only the words after " by " are compared.
    EXPECT_EQ(line.substr(line.find(" by ") + 4), std::string(named) + ".") << kind;
  }
}

TEST_F(Death, AnUnknownModeOnlyEndsTheBattle) {
  gameModeCode = "7";
  // An unknown mode neither throws nor waits for a key, and it leaves HP at 0.
  handlePlayerDeath();
  EXPECT_EQ(inBattle, 0);
  EXPECT_EQ(ultMeter, 0);
  EXPECT_EQ(playerHp, 0);
  EXPECT_EQ(device->keyWaits, 0);
}

class Permadeath : public Death {
 protected:
  void SetUp() override {
    Death::SetUp();
    fs::create_directory("Graveyard");
    fs::create_directory("Backup");
    playerLevel = 12;
    levelAtDeath = 12;
    victoryTally = 7;
    rangerSlot1Hours = 2;
    // 59.9 minutes is expected to show as 59 in the record.
    rangerSlot1Minutes = 59.9;
  }
  // The battle's death sequence before the dispatch.
  void dieInBattle(const char* code, const char* name) {
    gameModeCode = code;
    gameModeName = name;
    saveMainFile();
    saveCharacterFile();
    deletePermadeathSave();
  }
};

TEST_F(Permadeath, EveryFinalModeArchivesTheCharacterAndReturnsToTheTitle) {
  const std::pair<const char*, const char*> modes[] = {
      {"2", "Classic"}, {"3", "Survival"}, {"4", "Lunatic"}};
  for (const auto& [code, name] : modes) {
    playerLevel = 12;
    playerHp = 0;
    dieInBattle(code, name);
    keys("x");
    EXPECT_THROW(handlePlayerDeath(), ReturnToTitle) << name;
    EXPECT_FALSE(fs::exists("Data/savefiler_korvane.dat")) << name;
    EXPECT_FALSE(fs::exists("Backup/savefiler_korvane.dat")) << name;
    // The character's level and its slot level are both reset to 0.
    EXPECT_EQ(playerLevel, 0);
    EXPECT_EQ(rangerSlot1Level, 0);
    const fs::path record =
        "Graveyard/Mira, the " + std::string(name) + " Lvl 12 Thin Female Human Ranger.txt";
    ASSERT_TRUE(fs::exists(record)) << name;
    const std::vector<std::string> lines = linesOf(record);
    // Title, divider, three summary lines, divider, five attributes and a closing divider make
    // twelve lines.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "Mira, the " + std::string(name) + " Lvl 12 Thin Female Human Ranger");
    EXPECT_EQ(lines[2].substr(0, 14), "You have been ");
    EXPECT_EQ(lines[2].substr(lines[2].find(" at Lvl ")), " at Lvl 12 by a Orc.");
    EXPECT_EQ(lines[3], "In 2 hours and 59 minutes, you've killed 7 enemies.");
    EXPECT_EQ(lines[4].substr(0, 6), "Your '");
    EXPECT_EQ(lines[4].substr(lines[4].size() - 25), "' life has been archived.");
    EXPECT_EQ(lines[6], "VIT: 20");
    // Removing the record keeps the Graveyard folder down to the next mode's record only.
    fs::remove(record);
  }
}

TEST_F(Permadeath, TheSummaryScreen) {
  dieInBattle("2", "Classic");
  keys("x");
  EXPECT_THROW(handlePlayerDeath(), ReturnToTitle);
  const std::vector<std::string> screen = lastScreen();
  const std::vector<std::string> record = linesOf(graveyardFilePath());
  EXPECT_NE(screen[1].find(">> Lvl [12]"), std::string::npos);
  EXPECT_EQ(screen[14], "+" + std::string(77, '-') + "+");
  EXPECT_EQ(trimmed(screen[16]), record[2]);
  // The colour is checked at the first letter of "You have been".
  EXPECT_TRUE(colorIs(static_cast<int>(screen[16].find('Y')), 16, 12));
  EXPECT_EQ(trimmed(screen[19]), record[3]);
  EXPECT_EQ(trimmed(screen[21]), record[4]);
  EXPECT_EQ(screen[23], "+" + std::string(77, '-') + "+");
  EXPECT_EQ(screen[24], " Press any key to continue...");
  EXPECT_TRUE(audioHas("music Audio/998_GameOver.ogg loop"));
}

TEST_F(Permadeath, ARecordThatCannotBeWrittenIsNotShownAsArchived) {
  fs::remove("Graveyard");
  // A plain file named Graveyard stops the folder from being made, so the record cannot be
  // written.
  std::ofstream("Graveyard") << "a file where the folder should be\n";
  dieInBattle("2", "Classic");
  keys("x");
  EXPECT_THROW(handlePlayerDeath(), ReturnToTitle);
  const std::string line = trimmed(lastScreen()[21]);
  EXPECT_EQ(line.substr(0, 6), "Your '");
  EXPECT_EQ(line.substr(line.size() - 29), "' life could not be archived.");
  // The character file is removed even though archiving failed.
  EXPECT_FALSE(fs::exists("Data/savefiler_korvane.dat"));
}

// A name of hundreds of characters (an edited file) still leaves its record, under a name
// the file system takes; the record's first line keeps the whole name.
TEST_F(Permadeath, AVeryLongNameIsArchivedUnderAShortenedFileName) {
  characterName = std::string(600, 'W');
  for (int death = 1; death <= 2; ++death) {
    playerLevel = 12;
    dieInBattle("2", "Classic");
    keys("x");
    EXPECT_THROW(handlePlayerDeath(), ReturnToTitle);
    const std::string line = trimmed(lastScreen()[21]);
    EXPECT_EQ(line.substr(line.size() - 25), "' life has been archived.") << death;
  }
  std::vector<fs::path> records(fs::directory_iterator("Graveyard"), fs::directory_iterator());
  ASSERT_EQ(records.size(), 2u);  // the second death with the same title keeps both
  for (const fs::path& record : records) {
    // 255 characters is a common limit for one file name.
    EXPECT_LE(record.filename().string().size(), 255u);
    EXPECT_EQ(linesOf(record).at(0),
              characterName + ", the Classic Lvl 12 Thin Female Human Ranger");
  }
}

// A Backup folder that cannot take the copies is said once, after the summary was read.
TEST_F(Permadeath, ABackupThatCannotBeWrittenIsSaidAfterTheSummary) {
  fs::create_directory("Backup/mainsave_korvane.dat");  // a folder where the copy goes
  dieInBattle("2", "Classic");
  // One key for the summary and one for the backup notice.
  keys("xx");
  EXPECT_THROW(handlePlayerDeath(), ReturnToTitle);
  const auto screens = screensIn("screens.txt");
  ASSERT_GE(screens.size(), 2u);
  const std::string notice = "The backup could not be written";
  const auto shows = [&](const std::vector<std::string>& screen) {
    return std::any_of(screen.begin(), screen.end(), [&](const std::string& row) {
      return row.find(notice) != std::string::npos;
    });
  };
  // The notice appears on exactly one screen, the last, and the screen before it is the summary.
  EXPECT_EQ(std::count_if(screens.begin(), screens.end(), shows), 1);
  EXPECT_TRUE(shows(screens.back()));
  EXPECT_EQ(trimmed(screens[screens.size() - 2][21]).substr(0, 6), "Your '");
  EXPECT_FALSE(fs::exists("Data/savefiler_korvane.dat"));
}

TEST_F(Permadeath, SurvivalNeverRewritesTheCharacterFileYetRemovesIt) {
  gameModeCode = "3";
  gameModeName = "Survival";
  // No save is made here; a leftover file must still be removed.
  std::ofstream("Data/savefiler_korvane.dat") << "left over\n";
  keys("x");
  EXPECT_THROW(handlePlayerDeath(), ReturnToTitle);
  EXPECT_FALSE(fs::exists("Data/savefiler_korvane.dat"));
  EXPECT_TRUE(fs::exists(graveyardFilePath()));
}

TEST_F(Permadeath, ABattlemagesPlayTimeIsShownAndItsFileRemoved) {
  className = "Battlemage";
  disciplineName = "Battlemage";
  currentSlot = 2;
  battlemageSlot2Hours = 3;
  battlemageSlot2Minutes = 15.5;
  dieInBattle("4", "Lunatic");
  keys("x");
  EXPECT_THROW(handlePlayerDeath(), ReturnToTitle);
  // The Battlemage in slot 2 uses its own character file name, and that file is removed.
  EXPECT_FALSE(fs::exists("Data/savefileba2_korvane.dat"));
  EXPECT_EQ(deathPlayHours, 3);
  // 15.5 minutes is expected to show as 15.
  EXPECT_EQ(linesOf(graveyardFilePath()).at(3),
            "In 3 hours and 15 minutes, you've killed 7 enemies.");
}

// A plain test without the fixture, driving only the play-time lookup.
TEST(DeathPlayTime, ComesFromTheSlotInUse) {
  className = "Druid";
  druidSlot1Hours = 1;
  druidSlot1Minutes = 2;
  druidSlot2Hours = 3;
  druidSlot2Minutes = 4;
  // Slot 1 reads 1 hour and slot 2 reads 3; slots 0 and 7 are expected to leave the value at 3,
  // the one from the slot-2 lookup.
  const std::pair<double, double> slots[] = {{1, 1}, {2, 3}, {0, 3}, {7, 3}};
  for (const auto& [slot, hours] : slots) {
    currentSlot = slot;
    loadDeathPlayTime();
    EXPECT_EQ(deathPlayHours, hours) << slot;
  }
  // An unknown class also leaves the previous value, here 9.
  className = "Nobody";
  deathPlayHours = 9;
  loadDeathPlayTime();
  EXPECT_EQ(deathPlayHours, 9);
}
}  // namespace
