/*
 * Checks the race entries and the origin menus. Each of the 21 entries in kRaces prints four rows
 * at fixed columns: the key at 4, the name at 7, the blurb at 17, and each passive name at 17 with
 * its effect at 30. findRace matches names exactly. chooseOrigin lists seven origins; the last
 * four are open only when their flag is exactly 2. Picking an origin shows its race menu, and a
 * race number then shows a confirmation page that waits for any key. The tests check colours,
 * locked and wrong input, and both back paths.
 */
#include <set>
#include <string>

#include "creation/back_to_slots.h"
#include "creation/origin_menus.h"
#include "creation/races.h"
#include "creation_test_support.h"
#include "runtime/print_stream.h"
#include "state/account.h"
#include "state/character.h"
#include "state/settings.h"

namespace {

class RacesTest : public CreationTest {};

TEST_F(RacesTest, HumanEntryPieceByPiece) {
  // The caller's red stays on the opening bracket, while the routine draws the key in green and
  // the text in white.
  setTextColor(12);
  printHumanRace();
  EXPECT_EQ(row(0), "   [1] Human     As typical as they come, in all shapes and sizes.");
  EXPECT_EQ(row(1), "                 UPPER-CLASS: Start with an additional 20 EXTRA MP");
  EXPECT_EQ(row(2), "                 HOMEOSTASIS: Generate +2 to RAGE meter per turn");
  EXPECT_EQ(row(3), "                 BOOTSTRAPS:  Heal self upon enemy MISS/STUNNED (INT)");
  EXPECT_EQ(terminal.row, 4);
  EXPECT_EQ(terminal.column, 0);
  EXPECT_EQ(colourAt(3, 0), 12);  // the opening bracket keeps the caller's colour
  EXPECT_EQ(colourAt(4, 0), 10);
  EXPECT_EQ(colourAt(17, 0), 15);
  EXPECT_EQ(colourAt(17, 1), 15);
  EXPECT_EQ(colourAt(30, 1), 10);
  // The routine finishes in white, not in the red the caller set.
  EXPECT_EQ(textColor, 15);
}

TEST_F(RacesTest, EveryEntryIsFourAlignedRowsWithinTheConsole) {
  std::set<std::string> names;
  for (const RaceEntry& race : kRaces) {
    SCOPED_TRACE(std::string(race.name));
    names.insert(std::string(race.name));
    runConsoleCommand("CLS");
    race.print();
    EXPECT_EQ(terminal.row, 4);
    // An entry's key is its place in its own origin menu, so Sestarne is 3 and Slythin is 1
    // although both come later in the table.
    EXPECT_EQ(row(0).substr(4, 1), std::string(1, race.key));
    EXPECT_EQ(row(0).substr(7, std::string(race.name).size()), std::string(race.name));
    EXPECT_EQ(row(0).substr(17), std::string(race.blurb));
    for (int p = 0; p < 3; ++p) {
      EXPECT_EQ(row(1 + p).substr(17, race.passives[p].name.size() + 1),
                std::string(race.passives[p].name) + ":");
      EXPECT_EQ(row(1 + p).substr(30), std::string(race.passives[p].effect));
    }
    expectRowsWithin79();
    EXPECT_EQ(findRace(race.name), &race);
  }
  EXPECT_EQ(names.size(), 21u);
  EXPECT_EQ(findRace("human"), nullptr);
  // The Huskian blurb ends in column 78 (17 + 62 = 79 characters), so it is the widest entry that
  // still fits.
  EXPECT_EQ(std::string(findRace("Huskian")->blurb).size() + 17, 79u);
  EXPECT_EQ(findRace("Sestarne")->key, '3');
  EXPECT_EQ(findRace("Slythin")->key, '1');
}

class OriginTest : public CreationTest {
 protected:
  void SetUp() override {
    CreationTest::SetUp();
    playerFaceGender = "m";
    playerFacePart1 = 3;
    playerFacePart2 = 4;
    playerFacePart3 = 5;
    raceName = "Before";
    // All four extra origins start locked, and raceName starts as "Before" so any change by the
    // screen is visible.
    originPeneauUnlocked = originTeipaasUnlocked = originKaduUnlocked = originGarazaUnlocked = 0;
    soundEffectsOff = 0;
  }
};

TEST_F(OriginTest, LockLinesAndOpenRows) {
  runUntilWaiting(chooseOrigin);
  EXPECT_EQ(row(0), frame());
  EXPECT_EQ(row(13), frame());
  EXPECT_EQ(row(14), "  Place Of Origin:");
  EXPECT_EQ(row(15), frame());
  EXPECT_EQ(row(16), " [1] Northern Ariat : [The ability to bend the mystical elements]");
  EXPECT_EQ(colourAt(2, 16), 10);
  EXPECT_EQ(colourAt(22, 16), 7);
  EXPECT_EQ(row(19), " [4] Distant Peneau : Beat Act 1 in Classic or Lunatic mode to unlock!");
  EXPECT_EQ(row(20), " [5] Sunken Teipaas : Beat Act 2 in Classic or Lunatic mode to unlock!");
  EXPECT_EQ(row(21), " [6] Enigmatic Kadu : Beat Act 3 in Classic or Lunatic mode to unlock!");
  EXPECT_EQ(row(22), " [7] Nomadic Garaza : Beat Act 4 in Classic or Lunatic mode to unlock!");
  EXPECT_EQ(colourAt(2, 19), 7);
  EXPECT_EQ(row(23), frame());
  EXPECT_EQ(row(24), ">");
  expectRowsWithin79();

  // Locked keys and wrong words only redraw, without a sound.
  keys("4\n5\n6\n7\n8\n\n1a\n");
  runUntilWaiting(chooseOrigin);
  EXPECT_TRUE(audioLog().empty());
  EXPECT_EQ(raceName, "Before");
  EXPECT_EQ(row(14), "  Place Of Origin:");
}

TEST_F(OriginTest, OnlyExactlyTwoOpensAnOrigin) {
  originPeneauUnlocked = 2;
  // The flags 1 and 3 leave their origins locked, which shows that only the exact value 2 opens
  // one.
  originTeipaasUnlocked = 1;
  originKaduUnlocked = 3;
  runUntilWaiting(chooseOrigin);
  EXPECT_EQ(row(19), " [4] Distant Peneau : [The will of a thousand darkened soul stones]");
  EXPECT_EQ(colourAt(2, 19), 10);
  EXPECT_EQ(row(20).substr(0, 40), " [5] Sunken Teipaas : Beat Act 2 in Clas");
  EXPECT_EQ(row(21).substr(0, 40), " [6] Enigmatic Kadu : Beat Act 3 in Clas");

  keys("4\n");
  runUntilWaiting(chooseOrigin);
  EXPECT_EQ(selectionSounds(), 1);
  EXPECT_EQ(row(1), std::string(25, ' ') + "Distant Inhabitants of Peneau");
  // Opening Peneau plays one selection sound and lists Slythin first.
  EXPECT_EQ(row(5), "   [1] Slythin   These snake-like creatures inhabit the swamps of Tarsaris.");
}

TEST_F(OriginTest, RaceMenuRowsAndConfirmation) {
  keys("1\n");
  runUntilWaiting(chooseOrigin);
  EXPECT_EQ(row(0), frame());
  EXPECT_EQ(row(1), std::string(25, ' ') + "Mystical Northerners of Ariat");
  EXPECT_EQ(row(2), frame());
  EXPECT_EQ(row(3), "");
  // Race entries start at rows 5, 10 and 15: four rows each plus one blank row.
  EXPECT_EQ(row(5).substr(0, 13), "   [1] Human ");
  EXPECT_EQ(row(9), "");
  EXPECT_EQ(row(10).substr(0, 13), "   [2] Silian");
  EXPECT_EQ(row(15).substr(0, 13), "   [3] Kraste");
  EXPECT_EQ(row(20), "");
  EXPECT_EQ(row(21), "   [A] Back");
  EXPECT_EQ(row(23), frame());
  EXPECT_EQ(row(24), ">");

  audioLog().clear();
  // Leading spaces and a trailing word are ignored, so "  2  x" picks Silian and plays the
  // backpack effect once.
  keys("1\n  2  x\n");
  runUntilWaiting(chooseOrigin);
  EXPECT_EQ(raceName, "Silian");
  EXPECT_EQ(effectCount("GIBackpack"), 1);
  // The confirmation page clears every other entry and keeps the chosen one at row 10, then waits
  // for any key.
  for (int y = 3; y < 10; ++y) EXPECT_EQ(row(y), "") << y;
  EXPECT_EQ(row(10).substr(0, 13), "   [2] Silian");
  for (int y = 14; y < 23; ++y) EXPECT_EQ(row(y), "") << y;
  EXPECT_EQ(row(23), frame());
  EXPECT_NE(row(24).find(">Press any key to continue..."), std::string::npos);

  keys("1\n2\nk");
  chooseOrigin();
  EXPECT_EQ(raceName, "Silian");
}

TEST_F(OriginTest, RaceMenuIgnoresOtherKeysAndGoesBackToTheOrigins) {
  audioLog().clear();
  // On Tyrial's race menu, "4" is not a race and "2x" is not a number. Neither plays the backpack
  // effect, and the menu stays on Tyrial.
  keys("2\n4\n2x\n\n");
  runUntilWaiting(chooseOrigin);
  EXPECT_EQ(effectCount("GIBackpack"), 0);
  EXPECT_EQ(row(1), std::string(28, ' ') + "Central Brutes of Tyrial");

  // Back and forth many times: the step ends once, with the last race confirmed.
  std::string script;
  // Each "A" goes from the race menu back to the origins, and 200 round trips must still end with
  // one confirmed race.
  for (int i = 0; i < 200; ++i) script += "2\nA\n";
  keys(script + "2\n3\nk");
  chooseOrigin();
  EXPECT_EQ(raceName, "Wyspera");
  EXPECT_EQ(device->keysLeft(), 0u);
}

TEST_F(OriginTest, TeipaasHeadingAndEveryRaceName) {
  originPeneauUnlocked = originTeipaasUnlocked = originKaduUnlocked = originGarazaUnlocked = 2;
  const struct {
    const char* origin;
    const char* race;
    const char* name;
  } cases[] = {{"1", "3", "Kraste"},  {"2", "1", "Flammkin"}, {"3", "3", "Huskian"},
               {"4", "2", "Vassian"}, {"5", "3", "Marselon"}, {"6", "3", "Owambaku"},
               {"7", "3", "Sestarne"}};
  for (const auto& c : cases) {
    keys(std::string(c.origin) + "\n" + c.race + "\nk");
    chooseOrigin();
    EXPECT_EQ(raceName, c.name);
  }
  keys("5\n");
  runUntilWaiting(chooseOrigin);
  EXPECT_NE(row(1).find("Distant Cavern-Dwellers of Teipas"), std::string::npos);
}

// Both cases of "a" leave the origin menu, set anyCharacterSaved to 1 and keep the race unchanged.
TEST_F(OriginTest, BackKeysOfTheOriginMenu) {
  for (const char* word : {"a", "A"}) {
    anyCharacterSaved = 0;
    keys(std::string(word) + "\n");
    EXPECT_THROW(chooseOrigin(), BackToSlotSelect);
    EXPECT_EQ(anyCharacterSaved, 1);
    EXPECT_EQ(raceName, "Before");
  }
}

}  // namespace
