/*
 * Tests for the mercenary roster: hireArrivingMercenary filling slots, the roster screen and its
 * colours, choosing the assisting mercenary with number keys, dismissal, the help page, and a
 * negative gold surviving a save and load. The fixture seeds the engines with 3 and sets hubLevel
 * to 10, and arrivals' levels follow that (11 to 20 here). hire writes the four parallel per-slot
 * globals directly, so a test can lay out a roster without random arrivals. play and
 * keptScreensShowing share firstKept, so counts only see the latest play.
 */
#include "town/mercenaries.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runtime/audio.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/inventory.h"
#include "state/town.h"
#include "support/location_test.h"
#include "town/hub_upkeep.h"

namespace {

const std::string kFrame = "+" + std::string(77, '-') + "+";
const std::string kHeader =
    "| MERCENARIES:                      [D] Dismiss All Others   [W]hat is this?  |";

// The + 1 skips the "[", so kD and kW are the columns of the key letters themselves.
const int kD = static_cast<int>(kHeader.find("[D]")) + 1;
const int kW = static_cast<int>(kHeader.find("[W]")) + 1;

class MercenariesTest : public LocationTest {
 protected:
  void SetUp() override {
    LocationTest::SetUp();
    seedAllEngines(3);
    hubLevel = 10;
  }
  bool play(const std::string& script) {
    firstKept = device->keptScreens().size();
    return playLocation(showMercenaries, script);
  }
  int keptScreensShowing(const std::string& text) const {
    int count = 0;
    const auto& kept = device->keptScreens();
    for (std::size_t i = firstKept; i < kept.size(); ++i) {
      count += kept[i].find(text) != std::string::npos;
    }
    return count;
  }
  // slot must be 1 to 4, because it indexes the four per-slot arrays as slot - 1.
  void hire(int slot, const char* name, const char* mercenaryClass, double level) {
    double* used[] = {&mercenarySlot1Used, &mercenarySlot2Used, &mercenarySlot3Used,
                      &mercenarySlot4Used};
    std::string* names[] = {&mercenary1Name, &mercenary2Name, &mercenary3Name, &mercenary4Name};
    std::string* classes[] = {&mercenary1Class, &mercenary2Class, &mercenary3Class,
                              &mercenary4Class};
    double* levels[] = {&mercenary1Level, &mercenary2Level, &mercenary3Level, &mercenary4Level};
    *used[slot - 1] = 1;
    *names[slot - 1] = name;
    *classes[slot - 1] = mercenaryClass;
    *levels[slot - 1] = level;
  }
  std::size_t firstKept = 0;
};

TEST_F(MercenariesTest, AnArrivalFillsAnEmptySlotWithALevelFromTheHub) {
  const std::set<std::string> classes = {"Barbarian", "Paladin", "Assassin",
                                         "Wizard",    "Druid",   "Ranger"};
  // Forty arrivals into an emptied slot 2 must each set a name, one of six classes and a level
  // from 11 to 20 for hubLevel 10.
  for (int i = 0; i < 40; ++i) {
    mercenarySlot2Used = 0;
    ASSERT_TRUE(hireArrivingMercenary(2));
    EXPECT_EQ(mercenarySlot2Used, 1);
    EXPECT_FALSE(mercenary2Name.empty());
    EXPECT_TRUE(classes.count(mercenary2Class)) << mercenary2Class;
    EXPECT_GE(mercenary2Level, 11);
    EXPECT_LE(mercenary2Level, 20);
  }
  // A taken slot keeps its mercenary.
  const std::string name = mercenary2Name;
  const double level = mercenary2Level;
  // A filled slot is refused and left as it was. Slots 0 and 5 are outside 1 to 4 and are refused
  // too.
  EXPECT_FALSE(hireArrivingMercenary(2));
  EXPECT_EQ(mercenary2Name, name);
  EXPECT_EQ(mercenary2Level, level);
  EXPECT_FALSE(hireArrivingMercenary(0));
  EXPECT_FALSE(hireArrivingMercenary(5));
}

TEST_F(MercenariesTest, TheRosterListsSlotsAndTheAssistingOneInGreen) {
  play("");
  int y = rowStarting("| MERCENARIES:");
  ASSERT_GT(y, 0);
  EXPECT_EQ(row(y), kHeader);
  EXPECT_EQ(terminal.cell(kD, y).fg, colorOf(7)) << "nobody to dismiss";
  EXPECT_EQ(terminal.cell(kW, y).fg, colorOf(11));
  for (int slot = 1; slot <= 4; ++slot) {
    // An empty roster shows four unknown slots, and D is grey because there is nobody to dismiss.
    EXPECT_EQ(row(y + 1 + slot), " [" + std::to_string(slot) + "] ?????");
  }

  hire(1, "Orla", "Ranger", 14);
  hire(3, "Tam", "Druid", 22);
  // Roster state 3 marks slot 3 as assisting, so its label is green at y+4. The damage shown
  // equals the mercenary's level.
  mercenaryRosterState = 3;
  play("");
  y = rowStarting("| MERCENARIES:");
  EXPECT_EQ(row(y - 1), kFrame);
  EXPECT_EQ(row(y + 1), kFrame);
  EXPECT_EQ(terminal.cell(kD, y).fg, colorOf(11));
  EXPECT_EQ(row(y + 2), " [1] Orla, the Ranger - Will assist in battle with '14' damage.");
  EXPECT_EQ(row(y + 3), " [2] ?????");
  EXPECT_EQ(row(y + 4), " [3] Tam, the Druid - Will assist in battle with '22' damage.");
  EXPECT_EQ(row(y + 5), " [4] ?????");
  EXPECT_EQ(terminal.cell(2, y + 2).fg, colorOf(11));
  EXPECT_EQ(terminal.cell(5, y + 2).fg, colorOf(15));
  EXPECT_EQ(terminal.cell(5, y + 4).fg, colorOf(10));
  // An empty slot's key is grey, and a hired one is cyan.
  EXPECT_EQ(terminal.cell(2, y + 3).fg, colorOf(7));
  EXPECT_EQ(row(y + 6), "");
  EXPECT_EQ(row(y + 7), " [A] Back");
  EXPECT_EQ(row(y + 8), kFrame);
  EXPECT_EQ(row(y + 9), ">");
  EXPECT_EQ(musicChannel.currentTrack, "Audio/203_Blacksmith.ogg");
}

TEST_F(MercenariesTest, NumberKeysPickAndDropTheAssistingMercenary) {
  hire(2, "Bex", "Wizard", 12);
  hire(4, "Ugo", "Assassin", 19);
  // Slot 1 is empty, so "1" leaves the state alone, and "2" makes Bex assist. The state holds the
  // slot number, and passiveClassName holds the class.
  play("1\n2\n");
  EXPECT_EQ(mercenaryRosterState, 2);
  EXPECT_EQ(passiveClassName, "Wizard");
  EXPECT_EQ(effects("Flourish"), 1);
  play("4\n");
  EXPECT_EQ(mercenaryRosterState, 4) << "picking another replaces the first";
  EXPECT_EQ(passiveClassName, "Assassin");
  // Choosing the assisting slot again sets the state to 0 and passiveClassName to "null". The
  // mercenary stays hired.
  play("4\n");
  EXPECT_EQ(mercenaryRosterState, 0) << "its own number again stops the assistance";
  EXPECT_EQ(passiveClassName, "null");
  EXPECT_EQ(mercenarySlot4Used, 1) << "it stays in the roster";
  EXPECT_EQ(effects("Flourish"), 2);
  const int y = rowStarting("| MERCENARIES:");
  // With nobody assisting, slot 4's label is white, not green.
  EXPECT_EQ(terminal.cell(5, y + 5).fg, colorOf(15));
}

TEST_F(MercenariesTest, DismissingKeepsOnlyTheAssistingMercenary) {
  hire(1, "Orla", "Ranger", 14);
  hire(2, "Bex", "Wizard", 12);
  hire(3, "Tam", "Druid", 22);
  mercenaryRosterState = 2;
  passiveClassName = "Wizard";
  // D clears the used flag and class of every slot except the assisting one. Names and levels are
  // left in place.
  play("D\n");
  EXPECT_EQ(mercenarySlot1Used, 0);
  EXPECT_EQ(mercenarySlot2Used, 1);
  EXPECT_EQ(mercenarySlot3Used, 0);
  EXPECT_EQ(mercenary1Class, "");
  EXPECT_EQ(mercenary2Class, "Wizard");
  EXPECT_EQ(mercenary3Name, "Tam") << "names and levels stay behind";
  EXPECT_EQ(mercenary3Level, 22);

  mercenaryRosterState = 0;
  // With state 0 there is no one to keep, so every slot empties and D turns grey.
  play("d\n");
  EXPECT_EQ(mercenarySlot2Used, 0) << "with nobody assisting, all go";
  EXPECT_EQ(terminal.cell(kD, rowStarting("| MERCENARIES:")).fg, colorOf(7));
  // A later arrival takes an emptied slot and shows there.
  ASSERT_TRUE(hireArrivingMercenary(3));
  play("");
  const int y = rowStarting("| MERCENARIES:");
  // An arrival into the emptied slot 3 writes fresh values, and the roster row is built from them.
  EXPECT_EQ(row(y + 4), " [3] " + mercenary3Name + ", the " + mercenary3Class +
                            " - Will assist in battle with '" +
                            std::to_string(static_cast<int>(mercenary3Level)) + "' damage.");
}

TEST_F(MercenariesTest, HelpShowsTheManualPageAndBackOpensTheForge) {
  // "w" shows the help page and "k" returns, so the header is kept at least twice.
  play("w\nk\n");
  EXPECT_GE(keptScreensShowing("| MERCENARIES:"), 2);
  // Back from here opens the blacksmith, not the hub, so play returns false.
  EXPECT_FALSE(play("A\n"));
  EXPECT_GT(rowStarting("| BLACKSMITH:"), 0);
  EXPECT_EQ(inBlacksmith, 1);
}

TEST_F(MercenariesTest, AnUnpaidWageIsKeptInTheCharacterFile) {
  hire(1, "Orla", "Ranger", 14);
  // A negative gold is written to the file. Setting gold to 500 before reloading proves the -1
  // came back from the file.
  gold = -1;
  saveCharacterFile();
  gold = 500;
  const auto path = currentCharacterFilePath();
  ASSERT_TRUE(path.has_value());
  ASSERT_TRUE(loadCharacterFile(*path));
  EXPECT_EQ(gold, -1);
  EXPECT_EQ(mercenary1Name, "Orla");
  play("");
  // The status line shows the -1 unchanged.
  EXPECT_NE(row(rowStarting("  HP: ")).find("GOLD: -1"), std::string::npos) << "shown as it is";
}

}  // namespace
