/*
 * Tests the screens where a character makes a choice: personality, discipline, mantra, heal perk
 * and guardian mode, plus the detailed character page. Each test scripts the keyboard with keys(),
 * calls the screen function, then checks the globals the screen set and the screens the headless
 * device kept. The Choices fixture turns on screen keeping before any test runs. Its two helpers
 * read that record: one counts kept screens containing a text, the other returns one kept screen's
 * rows. Kept screens pile up across every call within a test, so counts cover all screens drawn so
 * far, not only the last call's.
 */
#include <gtest/gtest.h>

#include "items/item_model.h"
#include "progression/augments.h"
#include "progression/detailed_page.h"
#include "progression/disciplines.h"
#include "progression/guardian_mode.h"
#include "progression/mantra_heal_perks.h"
#include "progression/personalities.h"
#include "progression_test_support.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/character_file.h"
#include "state/equipment.h"
#include "state/hub_state.h"
#include "story/voice_portrait.h"

namespace {

class Choices : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    // From here every drawn screen is kept, so the helpers below can search everything a test
    // produced rather than only what is on screen at the end.
    device->keepScreens();
  }
  // Counts kept screens containing the text; tests use at least 1 to mean "was shown" and an exact
  // number where each redraw matters.
  int screensShowing(const std::string& text) const {
    return countScreensShowing(device->keptScreens(), text);
  }
  // Rows of a kept screen (negative counts from the last).
  std::vector<std::string> screen(int index) const {
    return screenRows(device->keptScreens(), index);
  }
};

// Each row gives a class, the personality key typed, and the four attributes before and after,
// checking that a penalty stops at the floor instead of going below it.
TEST_F(Choices, PersonalitiesTradeAttributesWithTheirFloors) {
  struct Case {
    const char* className;
    char key;
    double str, vit, intel, dex;  // before
    double strAfter, vitAfter, intAfter, dexAfter;
  };
  // Worked case: Barbarian key 1 from STR 2 would reach -1 after -3, so STR ends at its floor of 1
  // while DEX goes 10 + 5 = 15; from STR 5 it is a plain 5 - 3 = 2.
  const Case cases[] = {
      {"Barbarian", '1', 2, 10, 10, 10, 1, 10, 10, 15},  // -3 STR floors at 1
      {"Barbarian", '1', 5, 10, 10, 10, 2, 10, 10, 15},
      {"Barbarian", '2', 10, 10, 10, 10, 16, 6, 10, 10},
      {"Paladin", '2', 10, 10, 10, 10, 13, 9, 10, 10},  // Bold takes one Vitality
      {"Paladin", '2', 10, 1, 10, 10, 13, 1, 10, 10},
      {"Paladin", '1', 10, 10, 3, 10, 10, 10, 3, 15},  // INT 3 is not above 3: kept
      {"Paladin", '1', 10, 10, 4, 10, 10, 10, 1, 15},
      {"Wizard", '1', 10, 10, 10, 10, 10, 7, 15, 10},
      {"Druid", '2', 10, 10, 10, 10, 6, 10, 16, 10},
      {"Assassin", '3', 10, 10, 10, 10, 15, 10, 10, 7},
      {"Battlemage", '2', 10, 10, 10, 10, 7, 10, 10, 15},  // the Ranger's Careful
  };
  // Every case resets the attributes and the pools, so one case's result cannot leak into the
  // next.
  for (const Case& c : cases) {
    className = c.className;
    strength = c.str;
    vitality = c.vit;
    intelligence = c.intel;
    dexterity = c.dex;
    playerMaxMp = 60;
    playerMp = 5;
    playerHp = 1;
    unlockInput = " ";
    // The scripted lines end with this case's personality key.
    keys(std::string("01\n\n") + c.key + "\n");
    choosePersonality();
    EXPECT_EQ(strength, c.strAfter) << c.className << c.key;
    EXPECT_EQ(vitality, c.vitAfter) << c.className << c.key;
    EXPECT_EQ(intelligence, c.intAfter) << c.className << c.key;
    EXPECT_EQ(dexterity, c.dexAfter) << c.className << c.key;
    // Max MP follows the change in INT: Paladin key 1 from INT 4 ends at 1, so mpChange is -3 and
    // max MP is 57; MP is then refilled to the new maximum, but stays at 5 when INT did not
    // change.
    const double mpChange = c.intAfter - c.intel;
    EXPECT_EQ(playerMaxMp, 60 + mpChange) << c.className << c.key;
    EXPECT_EQ(playerMp, mpChange != 0 ? playerMaxMp : 5) << c.className << c.key;
    // HP is refilled in every case, and attack is recomputed from the new strength.
    EXPECT_EQ(playerHp, playerMaxHp);
    EXPECT_EQ(playerAttack, strength * attackPerStrength);
  }
  // The screens of all eleven cases are kept together, so these only require each text to have
  // appeared at least once.
  EXPECT_GE(screensShowing(" [2] Bold   : [+3 STR, -1 VIT] [When taking a risk"), 1);
  EXPECT_GE(screensShowing(" [1] Brave   : [+5 DEX, -3 STR] [First one in, last one out.]"), 1);
  EXPECT_GE(screensShowing("  Choose Personality:"), 1);
}

TEST_F(Choices, ABattlemageIsOfferedTheRangersDisciplines) {
  className = disciplineName = "Battlemage";
  // Three Voice pages, then a wrong word, an empty line and "2".
  keys("kkk9\n\n 2 1\nk");
  chooseDiscipline();
  // The accepted line " 2 1" picks entry 2 of the Ranger's list, which is Marksman.
  EXPECT_EQ(disciplineName, "Marksman");
  EXPECT_GE(screensShowing("> We've been watching you for a while now."), 1);
  // The menu is the second-to-last kept screen; it must be a full 25 rows with the prompt alone on
  // the last row.
  const auto menu = screen(-2);
  ASSERT_EQ(menu.size(), 25u);
  EXPECT_EQ(menu[13], "  Choose Discipline:");
  EXPECT_EQ(menu[15], " [1] Hunter        [20% Chance to MARK on ATTACK, bonus damage at 3 MARKS]");
  EXPECT_EQ(menu[16],
            std::string(19, ' ') + "[MARKS apply BLEED, ULT consumes MARKS and applies BLEED]");
  EXPECT_EQ(menu[18], " [2] Marksman      [20% Chance to BLEED enemy upon CRIT]");
  EXPECT_EQ(menu[24], ">");
  EXPECT_GE(screensShowing("> Marksman? I hope you've made the right decision."), 1);
  // Choosing a discipline leaves a character file on disk.
  EXPECT_TRUE(std::filesystem::exists(*currentCharacterFilePath()));
}

TEST_F(Choices, DisciplineEntriesLineUpPerClass) {
  // The expected column of each discipline's description bracket; the test checks that an entry's
  // two lines line up at that column.
  const std::pair<const char*, int> columns[] = {
      {"Marauder", 20}, {"Berzerker", 20}, {"Shadow", 18}, {"Templar", 19},
      {"Sorcerer", 21}, {"Ritualist", 20}, {"Duelist", 19}};
  for (const auto& [name, column] : columns) {
    // Clearing first makes rows 0 and 1 belong to this entry alone.
    runConsoleCommand("CLS");
    ASSERT_TRUE(printDisciplineEntry(name));
    // The number bracket, as in " [1]", starts at column 1.
    EXPECT_EQ(row(0).find('['), 1u);
    EXPECT_EQ(row(0).find('[', 2), static_cast<std::size_t>(column)) << name;
    EXPECT_EQ(row(1).find('['), static_cast<std::size_t>(column)) << name;
    // Rows must stay within 79 characters.
    EXPECT_LE(row(0).size(), 79u);
  }
  // A name with no discipline entry prints nothing and reports false.
  EXPECT_FALSE(printDisciplineEntry("Ranger"));
}

TEST_F(Choices, TheVoicesPicturesFitTheirRows) {
  for (int variant = 1; variant <= 3; ++variant) {
    int drawn = 0;
    // Every row of each of the three portraits must fit in 79 characters, and at least 14 rows
    // must be drawn.
    for (int r = 1; r <= kVoiceRows; ++r) {
      const std::string text = voicePortraitRow(variant, r);
      EXPECT_LE(text.size(), 79u) << variant << " " << r;
      drawn += !text.empty();
    }
    EXPECT_GE(drawn, 14) << variant;
  }
  // A variant beyond the three gives an empty string instead of a drawing.
  EXPECT_STREQ(voicePortraitRow(4, 1), "");
  // The augment notice's ship: two blank rows, fifteen of drawing, a blank one.
  runConsoleCommand("CLS");
  drawShipArt();
  EXPECT_EQ(row(0), "");
  EXPECT_EQ(row(1), "");
  for (int y = 2; y <= 16; ++y) EXPECT_FALSE(row(y).empty()) << y;
  EXPECT_EQ(row(17), "");
  // The cursor ends on row 18, just after the eighteen rows written.
  EXPECT_EQ(terminal.row, 18);
  // A row past the portrait's rows is empty as well.
  EXPECT_STREQ(voicePortraitRow(1, 21), "");
}

TEST_F(Choices, TheMantraAndTheHealPerkAreChosenOnTheirScreens) {
  // The menu is drawn once per typed line, four times in all, so the first three lines are refused
  // and only the last settles the choice.
  keys("k4\n\n12\n 3 1\n");
  unlockMantra();
  EXPECT_EQ(mantraType, "Invigoration");
  EXPECT_EQ(mantraUnlocked, 1);
  EXPECT_GE(screensShowing("You have unlocked a new ability: Mantra!"), 1);
  EXPECT_EQ(screensShowing("  Choose Mantra Type:"), 4);
  EXPECT_GE(screensShowing(" [1] Reckoning    [HP -> DAMAGE] [Drain 10% of MAX HP, DEAL scaling"),
            1);
  // Two refused lines, a stray word and a blank one, then "2"; this gives three Choose Perk
  // screens and Blood Pact.
  keys("x\n   \n2\n");
  unlockHealPerk();
  EXPECT_EQ(healPerk, "Blood Pact");
  EXPECT_EQ(healPerkUnlocked, 1);
  EXPECT_EQ(screensShowing("  Choose Perk:"), 3);
}

TEST_F(Choices, TheGuardianComesOnlyWithAMode) {
  guardianOwned = 0;
  guardianChoice = 0;
  gameModeCode = "1";
  // On the first run talk is not offered: "t" is refused like any stray word.
  keys("t\n4\n3\nkk");
  chooseGuardianMode();
  EXPECT_EQ(guardianChoice, 3);
  EXPECT_EQ(guardianOwned, 1);
  EXPECT_GE(screensShowing("> Mode switch complete."), 1);
  EXPECT_GE(screensShowing("You have unlocked a new ability: Summon Guardian!"), 1);
  // On this first run no screen offers talk at all.
  EXPECT_EQ(screensShowing("] to Talk"), 0);
  // Later runs offer talk; the talk comes back to the screen, and a mode is then chosen.
  keys("T\na\n1\nk");  // the talk tree leaves on "a"
  chooseGuardianMode();
  EXPECT_EQ(guardianChoice, 1);
  // Talk returns to the mode screen, so the talk offer is drawn at least twice during this second
  // call.
  EXPECT_GE(screensShowing("[T] to Talk"), 2);
  // Across both calls the unlock notice appears once, because the guardian is owned by the time of
  // the second call.
  EXPECT_EQ(screensShowing("Summon Guardian"), 1);
  // Survival selects without a talk line, a confirmation or a notice.
  survivalModeActive = 1;
  gameModeCode = "3";
  keys("2\n");
  chooseGuardianMode();
  EXPECT_EQ(guardianChoice, 2);
  EXPECT_GE(screensShowing("  Select Guardian Mode:"), 1);
}

TEST_F(Choices, TheDetailedPageShowsPlaceholdersForWhatIsNotThereYet) {
  // A single space counts as not chosen, so these entries show the dash placeholder.
  mantraType = healPerk = " ";
  disciplineName = "Ranger";
  talentSlot1 = 0;
  talentSlot2 = 6;
  equippedAugment = 1;
  weaponPrefix = armorPrefix = shieldPrefix = charmPrefix = "Normal";
  // Five keypresses take the page through its screens.
  keys("kkkkk");
  showDetailedCharacterPage();
  const auto& kept = device->keptScreens();
  ASSERT_GE(kept.size(), 3u);
  const auto one = screen(1);
  const auto two = screen(2);
  // The placeholder is three dashes starting at column 38.
  const std::string dash = std::string(38, ' ') + "---";
  int dashesOne = 0, dashesTwo = 0;
  for (const auto& r : one) dashesOne += r == dash;
  for (const auto& r : two) dashesTwo += r == dash;
  EXPECT_EQ(dashesOne, 4);                  // Mantra, the discipline's two lines, heal perk
  EXPECT_EQ(dashesTwo, 1 + 1 + 1 + 4 + 3);  // a talent slot, garb, augment, four slots, close
  // The second page still fills the full 25 rows.
  EXPECT_EQ(two.size(), 25u);
}

TEST_F(Choices, TheDetailedPageShowsWhatIsChosenAndWorn) {
  mantraType = "Immolation";
  healPerk = "Aether Grasp";
  disciplineName = "Hunter";
  talentSlot1 = 2;
  talentSlot2 = 0;
  wardrobe1State = 1;
  wardrobe4State = 1;  // only the first worn garb shows
  // Augment 7 is shown as Frozen Orb on the page.
  equippedAugment = 7;
  weaponPrefix = "Burning";
  newWeaponPrefix = "Freezing";
  keys("kkkkk");
  showDetailedCharacterPage();
  EXPECT_GE(screensShowing("5% Chance to BURN on hit."), 1);
  EXPECT_EQ(newWeaponPrefix, "Burning");  // the next weapon offer sets its own
  EXPECT_GE(screensShowing(" [2] Immolation   [MP -> DAMAGE]"), 1);
  EXPECT_GE(screensShowing(" [1] Hunter "), 1);
  EXPECT_GE(screensShowing(" [3] Aether Grasp [If your health is below 50%"), 1);
  EXPECT_GE(screensShowing(" [TALENT] Brute Force  : [Increase combat damage by 25%]"), 1);
  EXPECT_GE(screensShowing("     Bear Garb    [Lvl 1] [Increase ATK by 10%."), 1);
  // The fourth garb is worn too, but it is not listed.
  EXPECT_EQ(screensShowing("Lizard Garb"), 0);
  EXPECT_GE(screensShowing(" [7] Frozen Orb   : Freeze duration"), 1);
}
TEST_F(Choices, EveryChoiceScreenKeepsItsPromptOnTheLastRow) {
  // Each screen is paired with the shortest script that gets a choice made on it.
  const struct {
    const char* name;
    const char* script;
    void (*screen)();
  } kScreens[] = {
      {"mantra", "k1\n", unlockMantra},
      {"heal perk", "1\n", unlockHealPerk},
      {"guardian", "1\nk", chooseGuardianMode},
      {"personality", "1\n", choosePersonality},
  };
  // Set once before the loop, so the guardian screen runs as it does for a character that already
  // has one.
  guardianOwned = 1;
  for (const auto& s : kScreens) {
    // Only screens drawn by this call are searched, not those left by earlier entries.
    const std::size_t before = device->keptScreens().size();
    keys(s.script);
    s.screen();
    // The choice screen is the last one that waited for a typed line.
    bool found = false;
    for (std::size_t i = before; i < device->keptScreens().size(); ++i) {
      const auto rows = screen(static_cast<int>(i));
      // A choice screen is a full 25-row screen whose last row is the lone ">" prompt.
      if (rows.size() == 25u && rows[24] == ">") found = true;
    }
    EXPECT_TRUE(found) << s.name;
  }
}
}  // namespace
