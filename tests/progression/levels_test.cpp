/*
 * Checks the experience ladder and the level-up built on it. nextLevelThreshold is a pure function
 * and is tested against a table of worked values and by climbing a new character from level 1 to
 * 300. checkLevelUp and levelUp run through the LevelUp fixture, which queues the keys each
 * level-up's pages read and swallows the HubJump that ends it. The remaining tests cover the 300
 * cap, one level per call, the carried surplus, rewards by level band, the fanfare, the drawn
 * screen and its sounds, and the backup and save written around a level-up.
 */
#include "progression/levels.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "progression_test_support.h"
#include "state/character_file.h"
#include "state/conversions.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/settings.h"

namespace {
namespace fs = std::filesystem;

// The level line of a character file.
std::string fileLevelLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  // Keeps the last of four getline reads, so the level is taken from the file's fourth line.
  for (int i = 0; i < 4; ++i) std::getline(in, line);
  return line;
}

TEST(LevelLadder, WorkedThresholds) {
  struct Case {
    double level;
    double threshold;
    double next;
  };
  // The first rows multiply the threshold: ×2 up to level 3, ×1.6 at 4 and 5, ×1.4 at 6 and ×1.19
  // at 12. From level 94 on, a threshold of 0 leaves only the step, which is level × 11 plus a
  // band amount. The rows come in pairs at each band edge (94/95, 179/180, 199/200, 289/290,
  // 298/299), and 350 shows the last band still applies past 300.
  const Case cases[] = {
      {1, 60, 120},
      {3, 240, 480},
      {4, 480, 768},
      {5, 768, 1228.8},
      {6, 1228, 1719.2},
      {12, 5657, 5657 * 1.19},
      {13, 6731, 7874},
      {19, 1000, 2209},
      {20, 1000, 3220},
      {94, 0, 1034 + 16000},
      {95, 0, 1045 + 20000},
      {179, 0, 1969 + 100000},
      {180, 0, 1980 + 120000},
      {199, 0, 2189 + 180000},
      {200, 0, 2200 + 200000},
      {289, 0, 3179 + 600000},
      {290, 0, 3190 + 650000},
      {298, 0, 3278 + 1800000},
      {299, 0, 3289 + 2000000},
      {350, 0, 3850 + 2000000},
  };
  for (const Case& c : cases) {
    // EXPECT_DOUBLE_EQ tolerates the rounding left by fractional products such as 768 × 1.6 =
    // 1228.8.
    EXPECT_DOUBLE_EQ(nextLevelThreshold(c.threshold, c.level), c.next) << c.level;
  }
}

TEST(LevelLadder, ANewCharacterClimbsTheWholeLadderInsideThe32BitRange) {
  const double firstThirteen[] = {60,   120,  240,  480,  768,  1228, 1719,
                                  2320, 3016, 3770, 4637, 5657, 6731, 7874};
  double threshold = 60;
  for (int level = 1; level < 300; ++level) {
    // Compares levels 1 to 14 with the table, which also shows the truncation from toInt32: 1228.8
    // is kept as 1228 and then drives the next step.
    if (level <= 14) {
      EXPECT_EQ(threshold, firstThirteen[level - 1]) << level;
    }
    // The threshold is cut to a 32-bit integer after every step, as a stored character would be.
    // The top value, 57331223, stays far below 2147483647.
    threshold = toInt32(nextLevelThreshold(threshold, level));
    if (level == 298) {
      EXPECT_EQ(threshold, 55327934);
    }
  }
  // The last step, from 299, adds 3289 + 2000000 to 55327934, which gives 57331223.
  EXPECT_EQ(threshold, 57331223);
}

class LevelUp : public ProgressionTest {
 protected:
  // The keys of a level-up: its screen, then the stat, passive and mastery pages each left
  // for later ("A"); the mastery page then goes back to the hub.
  static constexpr const char* kOneLevel = "xA\nA\nA\n";
  // Queues one full set of level-up keys per level expected, so leftover keys show a screen that
  // never opened.
  void pressFor(int levels) {
    for (int i = 0; i < levels; ++i) keys(kOneLevel);
  }
  // Runs a level-up step; a level-up ends by landing in the hub.
  static void rise(void (*step)()) {
    // The fixture's hubAnchorDepth of 1 makes the final page throw HubJump. Only that exception is
    // swallowed, so any other one still fails the test.
    try {
      step();
    } catch (const HubJump&) {
    }
  }
};

TEST_F(LevelUp, TheCheckNeedsTheThresholdAndStopsAt300) {
  struct Case {
    double level;
    double exp;
    double threshold;
    bool levels;
  };
  // Reaching the threshold exactly is enough; 59 of 60 is not. A zero threshold never levels,
  // however much experience there is, and levels 300 and above never level.
  const Case cases[] = {
      {1, 60, 60, true},       {1, 59, 60, false},          {1, 1e9, 0, false},
      {299, 6e7, 5.6e7, true}, {300, 1e9, 57331223, false}, {301, 1e9, 60, false},
  };
  for (const Case& c : cases) {
    playerLevel = c.level;
    playerExp = c.exp;
    expForNextLevel = c.threshold;
    if (c.levels) pressFor(1);
    rise(checkLevelUp);
    EXPECT_EQ(playerLevel, c.levels ? c.level + 1 : c.level) << c.level << " " << c.exp;
    // Also proves that no screen reads a key when nothing levels, and that one level-up uses its
    // whole key set.
    EXPECT_EQ(device->keysLeft(), 0u);
  }
}

TEST_F(LevelUp, ExperienceForSeveralLevelsGivesOneLevelPerCall) {
  playerExp = 500;
  pressFor(5);
  // Progress is experience minus the previous threshold, and span is the new threshold minus the
  // old. For example, at level 3 the span is 240 − 120 = 120 and the progress is 500 − 120 = 380.
  // Experience 500 is below 768, so the fifth call changes nothing.
  const double expected[][4] = {
      // level, threshold, span, progress after each call
      {2, 120, 60, 440}, {3, 240, 120, 380}, {4, 480, 240, 260},
      {5, 768, 288, 20}, {5, 768, 288, 20},
  };
  for (const auto& row : expected) {
    rise(checkLevelUp);
    EXPECT_EQ(playerLevel, row[0]);
    EXPECT_EQ(expForNextLevel, row[1]);
    EXPECT_EQ(levelExpSpan, row[2]);
    EXPECT_EQ(levelExpProgress, row[3]);
    EXPECT_EQ(playerExp, 500);
  }
  EXPECT_EQ(prevLevelExp, 480);
  // Five key sets were queued and only four level-ups ran.
  EXPECT_EQ(device->keysLeft(), std::string(kOneLevel).size());  // the fifth showed nothing
}

TEST_F(LevelUp, TheSurplusStartsTheNewLevelAndLifetimeCountsItOnce) {
  gainExp(75);
  ASSERT_EQ(lifetimeExp, 75);
  pressFor(1);
  rise(checkLevelUp);
  EXPECT_EQ(playerLevel, 2);
  // Experience is not reduced: the new level starts with progress 75 − 60 = 15.
  EXPECT_EQ(playerExp, 75);
  EXPECT_EQ(levelExpProgress, 15);
  EXPECT_EQ(expForNextLevel, 120);
  EXPECT_EQ(prevLevelExp, 60);
  // A level-up does not add the surplus to the lifetime total a second time.
  EXPECT_EQ(lifetimeExp, 75);
}

TEST_F(LevelUp, ReachingTheLastLevel) {
  playerLevel = 299;
  expForNextLevel = 55327934;
  playerExp = 55327934;
  pressFor(1);
  rise(checkLevelUp);
  EXPECT_EQ(playerLevel, 300);
  EXPECT_EQ(expForNextLevel, 57331223);
  // At the top the span is still the last band's step, 3289 + 2000000.
  EXPECT_EQ(levelExpSpan, 3289 + 2000000);
  playerExp = 1e12;
  rise(checkLevelUp);
  EXPECT_EQ(playerLevel, 300);
}

TEST_F(LevelUp, GrantsPointsAHealChargeAndFullHealth) {
  struct Case {
    double fromLevel;
    double healCharges;
    double healChargesAfter;
    double masteryGain;
  };
  // Each level-up adds one heal charge, up to 3, and a count already above 3 falls back to 3.
  // Every level gives +4 stat points and +1 passive point, and a mastery point only below level
  // 100.
  const Case cases[] = {{1, 0, 1, 1}, {50, 2, 3, 1}, {99, 3, 3, 1}, {100, 3, 3, 0}, {150, 5, 3, 0}};
  for (const Case& c : cases) {
    playerLevel = c.fromLevel;
    healCharges = c.healCharges;
    statPoints = 1;
    passiveSkillPoints = 2;
    masteryPoints = 3;
    playerHp = 5;
    playerMp = 0;
    playerExp = expForNextLevel = 1000;
    pressFor(1);
    rise(levelUp);
    EXPECT_EQ(healCharges, c.healChargesAfter) << c.fromLevel;
    EXPECT_EQ(statPoints, 5);
    EXPECT_EQ(passiveSkillPoints, 3);
    EXPECT_EQ(masteryPoints, 3 + c.masteryGain) << c.fromLevel;
    EXPECT_EQ(playerHp, playerMaxHp);
    EXPECT_EQ(playerMp, playerMaxMp);
  }
}

TEST_F(LevelUp, AWizardGrowsInMindAndLosesAPercentOfHealth) {
  className = "Wizard";
  vitality = 1;  // the pages after the level-up raise a Vitality of 0 to 1
  healthPerVitality = 0;
  bonusMaxHp = 1250;
  recomputeMaxHp();
  // The precondition is a maximum of 1252, of which 1% (12.52) becomes the penalty of 12.
  ASSERT_EQ(playerMaxHp, 1252);
  playerHp = 100;
  pressFor(1);
  rise(levelUp);
  // The level-up adds 2 Intelligence and 2 maximum MP and refills MP to the new maximum.
  EXPECT_EQ(intelligence, 12);
  EXPECT_EQ(playerMaxMp, 62);
  EXPECT_EQ(playerMp, 62);
  EXPECT_EQ(maxHpPenalty, 12);
  EXPECT_EQ(playerMaxHp, 1240);
  EXPECT_EQ(playerHp, 1240);
}

TEST_F(LevelUp, FanfareOnLevelTwoAndEveryFifthLevel) {
  struct Case {
    double reached;
    const char* track;
  };
  // Reaching level 2, or a multiple of 5, plays the first track; every other level plays the
  // second, which is why 101 uses LevelUp2.
  const Case cases[] = {{2, "Audio/801_LevelUp.ogg"},  {3, "Audio/801_LevelUp2.ogg"},
                        {5, "Audio/801_LevelUp.ogg"},  {6, "Audio/801_LevelUp2.ogg"},
                        {10, "Audio/801_LevelUp.ogg"}, {101, "Audio/801_LevelUp2.ogg"}};
  for (const Case& c : cases) {
    playerLevel = c.reached - 1;
    pressFor(1);
    rise(levelUp);
    EXPECT_EQ(musicChannel.currentTrack, c.track) << c.reached;
    EXPECT_TRUE(musicChannel.musicLooping);
  }
}

TEST_F(LevelUp, ShowsTheLevelUpScreenWithItsSounds) {
  device->keepScreens();
  pressFor(1);
  rise(levelUp);
  std::vector<std::string> shown;
  // Only the first kept screen is read, which is the level-up screen itself.
  std::istringstream text(device->keptScreens().front());
  for (std::string line; std::getline(text, line);) shown.push_back(line);
  ASSERT_GE(shown.size(), 25u);
  // The frame is 79 columns wide: 77 dashes between two '+'.
  const std::string frame = "+" + std::string(77, '-') + "+";
  EXPECT_EQ(shown[0], frame);
  for (int y = 1; y <= 7; ++y) EXPECT_EQ(shown[y], "") << y;
  EXPECT_EQ(shown[8], "              ___                          __     ___ ___");
  EXPECT_EQ(shown[11], "             |.  |___|_____| \\___/ |_____||__|   |.  |   ||   __|");
  EXPECT_EQ(shown[14], "             `-------'                           `-------'");
  for (int y = 15; y <= 22; ++y) EXPECT_EQ(shown[y], "") << y;
  EXPECT_EQ(shown[23], frame);
  EXPECT_EQ(shown[24], " Press any key to continue...");
  const auto& log = audioLog();
  // The level-up sound must appear in the log, followed later by a Stop effect.
  const auto sfx = std::find_if(log.begin(), log.end(), [](const std::string& line) {
    return line.find("effect GILevelUpSFX") == 0;
  });
  ASSERT_NE(sfx, log.end());
  EXPECT_NE(std::find_if(sfx, log.end(),
                         [](const std::string& line) { return line.find("effect Stop") == 0; }),
            log.end());
}

TEST_F(LevelUp, BacksUpTheFilesAsTheyWereThenSavesTheNewLevel) {
  // A backup is only made when a Backup folder exists, as the last test shows.
  fs::create_directory("Backup");
  saveMainFile();
  saveCharacterFile();
  pressFor(1);
  rise(levelUp);
  // The backup holds the files as saved before the level, and Data holds the new level.
  EXPECT_EQ(fileLevelLine("Backup/savefiler_korvane.dat"), "1");
  EXPECT_EQ(fileLevelLine("Data/savefiler_korvane.dat"), "2");
}

// A Backup folder that cannot take the copies (read-only, full, or a folder where a copy
// goes) is said once, and the level-up goes on and saves.
TEST_F(LevelUp, ABackupThatCannotBeWrittenIsSaidOnceAndTheLevelGoesOn) {
  // Folders with the files' own names make each copy fail.
  fs::create_directories("Backup/mainsave_korvane.dat");
  fs::create_directories("Backup/savefiler_korvane.dat");
  saveMainFile();
  saveCharacterFile();
  device->keepScreens();
  // This extra key dismisses the single notice before the level-up keys are read.
  keys("x");
  pressFor(1);
  rise(levelUp);
  const std::vector<std::string>& screens = device->keptScreens();
  const auto notices = std::count_if(screens.begin(), screens.end(), [](const std::string& s) {
    return s.find("The backup could not be written") != std::string::npos;
  });
  EXPECT_EQ(notices, 1);
  // The notice is kept screen 0, so the level-up screen follows it as screen 1.
  EXPECT_NE(screens.at(1).find("|.  |___|_____|"), std::string::npos);  // then the level-up
  EXPECT_EQ(playerLevel, 2);
  EXPECT_EQ(fileLevelLine("Data/savefiler_korvane.dat"), "2");
}

// Without a Backup folder nothing was asked for, so nothing is said.
TEST_F(LevelUp, NoBackupFolderSaysNothing) {
  saveMainFile();
  saveCharacterFile();
  device->keepScreens();
  pressFor(1);
  rise(levelUp);
  for (const std::string& screen : device->keptScreens()) {
    EXPECT_EQ(screen.find("backup"), std::string::npos);
  }
  // A level-up never creates the Backup folder itself.
  EXPECT_FALSE(fs::exists("Backup"));
}
}  // namespace
