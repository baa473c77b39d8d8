/*
 * Runs the town hub loop headlessly on key scripts and checks its drawn screens, sound effects,
 * save files and the values runHubUpkeep derives. SetUp builds a fresh Barbarian in slot 1, loads
 * the effects and fills the six zone-menu rows the hub draws on every pass. play() runs runHubLoop
 * until KeysExhausted. lastScreen() splits the last kept screen into rows, and effects() counts
 * one effect id in the audio log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "enemies/current_enemy.h"
#include "runtime/audio.h"
#include "runtime/jumps.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/character.h"
#include "state/equipment.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/resets.h"
#include "state/rules.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "state/world_clock.h"
#include "support/headless.h"
#include "town/hub_commands.h"
#include "town/hub_loop.h"
#include "town/hub_screen.h"
#include "town/hub_upkeep.h"

namespace {

// A full-width rule of 79 columns: a plus at each end of 77 dashes.
const std::string kFrame = "+" + std::string(77, '-') + "+";

class HubTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::filesystem::create_directory("Data");
    device->keepScreens();
    resetNewCharacter();
    className = "Barbarian";
    characterName = "Brak";
    gameModeCode = "1";
    currentSlot = 1;
    slotJustLoaded = 1;
    vitality = 30;
    healthPerVitality = 22;
    recomputeMaxHp();
    playerHp = playerMaxHp;
    loadAllEffects();
    audioLog().clear();
    // The rows the zone list fills on every pass, 32 characters each.
    for (std::string* row : {&zoneMenuRow1, &zoneMenuRow2, &zoneMenuRow3, &zoneMenuRow4,
                             &zoneMenuRow5, &zoneMenuRow6}) {
      *row = " [1] -> Divadezoz Fields (01-05)";
    }
  }
  // Runs the hub until the keys run out; returns the number of hub passes drawn.
  void play(const std::string& script) {
    keys(script);
    try {
      runHubLoop();
    } catch (const KeysExhausted&) {
    }
  }
  // Rows of the most recently kept screen; the bottom-bar test expects 25 of them, with the prompt
  // last.
  std::vector<std::string> lastScreen() const {
    std::vector<std::string> rows;
    std::istringstream text(device->keptScreens().back());
    for (std::string line; std::getline(text, line);) rows.push_back(line);
    return rows;
  }
  // The trailing space in the prefix keeps one id from also counting a longer id that begins with
  // it.
  int effects(const std::string& id) const {
    int count = 0;
    for (const auto& line : audioLog()) count += line.rfind("effect " + id + " ", 0) == 0;
    return count;
  }
};

// Rows 17 to 22 must end at column 78, the 79th, with a border there and nothing drawn after it.
TEST_F(HubTest, BottomBarRowsAreExactly79Columns) {
  ultUnlocked = 1;
  terminalDefeated = 1;
  townUnlocked = 1;
  blueSlimeDefeated = 1;
  healCharges = 3;
  play("");
  const auto rows = lastScreen();
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[24], ">");
  EXPECT_EQ(rows[23], kFrame);
  for (int r = 17; r <= 22; ++r) {
    EXPECT_EQ(terminal.shownRow(r).find_last_not_of(' ') <= 78, true) << r;
    EXPECT_EQ(terminal.shownRow(r)[78], '|') << r;
  }
  EXPECT_NE(rows[17].find("| [Q] Blacksmith  | [R] Heal [>>>]  |"), std::string::npos);
  EXPECT_NE(rows[21].find("| [G] Campground  | <S> Save Game   |"), std::string::npos);
  EXPECT_NE(rows[22].find("| [C] Character   | <0> Main Menu   |"), std::string::npos);
}

// At hour 5 in daytime, the top clock cell is blank, the two below it show dots and cell 2 shows
// the day label. Each cell is seven columns wide starting at column 35, as seen on rows 17, 18 and
// 21.
TEST_F(HubTest, ClockCellsFollowTheHour) {
  hourOfDay = 5;
  isDaytime = 1;
  play("");
  EXPECT_EQ(clockBar6, "       ");
  EXPECT_EQ(clockBar5, " ..... ");
  EXPECT_EQ(clockBar4, " ..... ");
  EXPECT_EQ(clockBar2, "  DAY  ");
  const auto rows = lastScreen();
  EXPECT_EQ(rows[17].substr(35, 7), "       ");
  EXPECT_EQ(rows[18].substr(35, 7), " ..... ");
  EXPECT_EQ(rows[21].substr(35, 7), "  DAY  ");
}

TEST_F(HubTest, SaveShowsSavedForOnePass) {
  // "s" saves, the next pass shows --Saved-- in place of the label, and the pass after shows the
  // label again. The save effect plays exactly once.
  play("s\n\n");
  const auto& screens = device->keptScreens();
  ASSERT_GE(screens.size(), 3u);
  EXPECT_NE(screens[0].find(" <S> Save Game   "), std::string::npos);
  EXPECT_NE(screens[1].find("     --Saved--   "), std::string::npos);
  EXPECT_NE(screens[2].find(" <S> Save Game   "), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists("Data/savefileb_korvane.dat"));
  EXPECT_EQ(effects("GISave"), 1);
}

TEST_F(HubTest, UnknownWordsAndLockedPlacesAnswerDifferently) {
  const int entries = hubEntryCount;
  // "q" and "d" sound nothing, and neither does "2 more". The whole script runs within a single
  // hub entry.
  play("nothing\n\n   \nMUTE\nq\nd\n2 more\n");
  EXPECT_EQ(effects("GIncorrect"), 4);  // the word, the two empty lines and MUTE
  EXPECT_EQ(hubEntryCount, entries + 1);
}

// With no charge, "r" spends all 999 gold on one charge and clears fatigue, but does not heal. The
// next "r" spends that charge to fill HP. At 998 gold with no charge, "r" is refused with one
// incorrect sound.
TEST_F(HubTest, HealBuysAChargeThenHeals) {
  blueSlimeDefeated = 1;
  healCharges = 0;
  gold = 999;
  playerHp = 10;
  fatigue = 4;
  play("r\n");
  EXPECT_EQ(gold, 0);
  EXPECT_EQ(healCharges, 1);
  EXPECT_EQ(playerHp, 10);
  EXPECT_EQ(fatigue, 0);
  play("r\n");
  EXPECT_EQ(healCharges, 0);
  EXPECT_EQ(playerHp, playerMaxHp);
  gold = 998;
  play("r\n");
  EXPECT_EQ(healCharges, 0);
  EXPECT_EQ(effects("GIncorrect"), 1);
}

TEST_F(HubTest, HealBeforeTheTutorialBossOnlyRests) {
  // Before the tutorial boss falls, "r" only clears fatigue; charges and HP stay as they were.
  blueSlimeDefeated = 0;
  fatigue = 3;
  healCharges = 2;
  playerHp = 5;
  play("r\n");
  EXPECT_EQ(fatigue, 0);
  EXPECT_EQ(healCharges, 2);
  EXPECT_EQ(playerHp, 5);
}

TEST_F(HubTest, UnarmedChestsDoNothing) {
  singleDoorChestShown = 0;
  threeDoorChestShown = 0;
  // With neither chest shown, "8" and "77" play no unlock effect and no incorrect sound.
  play("8\n77\n");
  EXPECT_TRUE(audioLog().empty() || effects("GIChestUnlock") == 0);
  EXPECT_EQ(effects("GIncorrect"), 0);
}

TEST_F(HubTest, MuteIsSavedByTheNextPass) {
  // Both flags are cleared before reloading, so seeing them set again proves that the pass wrote
  // them into the main file.
  play("mute\n");
  EXPECT_EQ(musicOff, 1);
  EXPECT_EQ(soundEffectsOff, 1);
  musicOff = soundEffectsOff = 0;
  loadMainFile();
  EXPECT_EQ(musicOff, 1);
  EXPECT_EQ(soundEffectsOff, 1);
}

// A save written again is a new file put in place of the old one, so a second name linked to
// the file shows whether a pass wrote it.
TEST_F(HubTest, PassesWriteTheMainSaveOnlyWhenItsTextChanges) {
  namespace fs = std::filesystem;
  play("\n");
  ASSERT_TRUE(fs::exists(kMainSavePath));
  fs::create_hard_link(kMainSavePath, "Data/same-file");
  play("\n\nnothing\n");
  EXPECT_EQ(fs::hard_link_count(kMainSavePath), 2u);
  // Muting changes the save text, so the file is replaced. The main path's link count drops to 1,
  // and no temporary file is left beside it.
  play("mute\n");
  EXPECT_EQ(fs::hard_link_count(kMainSavePath), 1u);
  EXPECT_FALSE(fs::exists(std::string(kMainSavePath) + ".tmp"));
  musicOff = 0;
  loadMainFile();
  EXPECT_EQ(musicOff, 1);
}

TEST_F(HubTest, JumpsBackKeepTheEntryCount) {
  // Three blank lines give four kept screens yet raise the entry count only once.
  const int entries = hubEntryCount;
  play("\n\n\n");
  EXPECT_EQ(hubEntryCount, entries + 1);
  EXPECT_EQ(device->keptScreens().size(), 4u);
}

struct UpkeepCase {
  const char* armour;
  double dexterity;
  double expected;
};

TEST_F(HubTest, EffectiveDexterityByArmourWeight) {
  for (const UpkeepCase& c :
       {UpkeepCase{"Light", 50, 60}, UpkeepCase{"Medium", 50, 55}, UpkeepCase{"Heavy", 50, 50}}) {
    armorWeight = c.armour;
    dexterity = c.dexterity;
    runHubUpkeep();
    EXPECT_DOUBLE_EQ(effectiveDexterity, c.expected) << c.armour;
  }
}

// Upkeep caps guardianEnergy at 10, and with no ranked games played it turns a rating of 1500 into
// 1200. The enemy level bonus falls by 10 per step: 30 at tier 2 with both inferno options, then
// 20, then 10, and 0 at tier 0.
TEST_F(HubTest, UpkeepClampsAndSetsTheDifficultyBonus) {
  guardianEnergy = 12;
  rankedGamesPlayed = 0;
  rankedRating = 1500;
  difficultyTier = 2;
  infernoPlusOn = 1;
  infernoPlusPlusOn = 1;
  runHubUpkeep();
  EXPECT_EQ(guardianEnergy, 10);
  EXPECT_EQ(rankedRating, 1200);
  EXPECT_EQ(enemyLevelBonus, 30);
  infernoPlusPlusOn = 0;
  runHubUpkeep();
  EXPECT_EQ(enemyLevelBonus, 20);
  infernoPlusOn = 0;
  runHubUpkeep();
  EXPECT_EQ(enemyLevelBonus, 10);
  difficultyTier = 0;
  runHubUpkeep();
  EXPECT_EQ(enemyLevelBonus, 0);
}

}  // namespace

namespace {
// "q" enters the blacksmith only once ultUnlocked is set, and plays the footsteps effect once.
TEST_F(HubTest, TheForgeOpensOnceTheBlacksmithWasMet) {
  ultUnlocked = 0;
  play("q\n");
  EXPECT_EQ(inBlacksmith, 0);
  ultUnlocked = 1;
  play("q\n");
  EXPECT_EQ(inBlacksmith, 1);
  EXPECT_EQ(effects("GIFootsteps"), 1);
}
}  // namespace

namespace {
// With the terminal boss unbeaten, "w" and "e" open neither the market nor the temple. Once it is
// beaten, each place opens, and each later script types "a" before the next place's key.
TEST_F(HubTest, TownPlacesOpenWithTheStory) {
  terminalDefeated = 0;
  play("w\ne\n");
  EXPECT_EQ(inMarket, 0);
  EXPECT_EQ(inTemple, 0);
  terminalDefeated = 1;
  play("w\n");
  EXPECT_EQ(inMarket, 1);
  play("a\ne\n");
  EXPECT_EQ(inTemple, 1);
  play("a\ng\n");
  EXPECT_EQ(inCampground, 1);
  play("a\nz\n");
  EXPECT_EQ(inLibrary, 1);
}
}  // namespace
