/*
 * Tests for the mining screen and its helpers. The ore yield for each d10 face and the energy bar
 * are checked as pure functions against tables. The screen itself is driven through playLocation
 * with a scripted key string and judged by the terminal's rows and cell colours. MiningTest
 * records how many screens the device had kept when each play began, so keptScreensShowing counts
 * only the screens of the latest play. The last tests check that Back and the campground lead into
 * each other, and that a ReenterableScreen re-run from inside itself does not nest.
 */
#include "town/mining.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <regex>
#include <string>

#include "progression/campground.h"
#include "runtime/audio.h"
#include "runtime/jumps.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/town.h"
#include "state/world_clock.h"
#include "support/location_test.h"
#include "town/digging_lines.h"
#include "town/location_reentry.h"
#include "town/location_screens.h"

namespace {

// The full-width frame row is a plus, 77 dashes and a plus, which makes 79 columns, the same width
// the status row is checked against below.
const std::string kFrame = "+" + std::string(77, '-') + "+";

class MiningTest : public LocationTest {
 protected:
  void SetUp() override {
    LocationTest::SetUp();
    // A fixed seed makes the rolls repeat from run to run, yet the dig test still accepts any ore
    // count the yield table allows rather than one value.
    seedAllEngines(5);
    slotJustLoaded = 1;  // a character in play: offers return to where the player was
  }
  bool play(const std::string& script) {
    // Marks where this play's screens begin in the device's kept list, so screens from earlier
    // plays in the same test are left out of keptScreensShowing.
    firstKept = device->keptScreens().size();
    return playLocation(showMining, script);
  }
  int keptScreensShowing(const std::string& text) const {
    int count = 0;
    const auto& kept = device->keptScreens();
    for (std::size_t i = firstKept; i < kept.size(); ++i) {
      // A screen counts once, however often the text appears in it.
      count += kept[i].find(text) != std::string::npos;
    }
    return count;
  }
  // The row index of the status line, found by its prefix; the tests treat a value above 0 as
  // found.
  int locationRow() const { return rowStarting("| MINING: "); }
  std::size_t firstKept = 0;
};

TEST(MiningYield, EachFaceOfTheD10GivesItsOre) {
  // Faces 1 to 4 all give a single ore and 5 to 8 give their own face, while 9 and 10 add the
  // extra: face 9 with extra 4 gives 13, and face 10 with extra 8 gives 18.
  const struct {
    int face, extra, ore;
  } cases[] = {{1, 0, 1}, {2, 0, 1}, {3, 0, 1},  {4, 0, 1},  {5, 0, 5},   {6, 0, 6},
               {7, 0, 7}, {8, 0, 8}, {9, 4, 13}, {9, 8, 17}, {10, 4, 14}, {10, 8, 18}};
  for (const auto& c : cases) EXPECT_EQ(ironOreForRoll(c.face, c.extra), c.ore) << c.face;
}

TEST(MiningYield, TheEnergyBarClampsAndShowsFractionsAsAnError) {
  // Energy below 0 or above 10 is clamped into 0..10 and drawn as that many '>' padded to ten
  // columns, so 4 gives four '>' and six spaces. A fractional value such as 2.5 is kept as it is,
  // and the bar reads ERROR.
  const struct {
    double energy;
    double after;
    const char* bar;
  } cases[] = {{-3, 0, "          "},  {0, 0, "          "},   {4, 4, ">>>>      "},
               {10, 10, ">>>>>>>>>>"}, {12, 10, ">>>>>>>>>>"}, {2.5, 2.5, "ERROR"}};
  for (const auto& c : cases) {
    miningEnergy = c.energy;
    updateMiningEnergyBar();
    EXPECT_EQ(miningEnergy, c.after) << c.energy;
    EXPECT_EQ(miningEnergyBar, c.bar) << c.energy;
  }
}

TEST_F(MiningTest, MiningSpendsEnergyAndReportsTheOreInAFixedField) {
  // One unit of energy allows exactly one dig, so the second play below finds the energy at 0.
  miningEnergy = 1;
  ironOre = 0;
  play("1\n");
  int y = locationRow();
  ASSERT_GT(y, 0);
  EXPECT_EQ(miningEnergy, 0);
  const std::string line = row(y);
  std::smatch match;
  std::regex_search(line, match, std::regex(R"(\| MINING: You have mined (\d+) iron ores\. +)"));
  ASSERT_FALSE(match.empty()) << row(y);
  const int ore = std::stoi(match[1]);
  EXPECT_EQ(ironOre, ore);
  // The count must be a value ironOreForRoll gives for the tested extras: 1, 5 to 8, or 13 to 18.
  EXPECT_TRUE(ore == 1 || (ore >= 5 && ore <= 8) || (ore >= 13 && ore <= 18)) << ore;
  // The energy field starts at column 56 whatever the message length. Its "ENERGY: [" ends at
  // column 65, so at energy 0 the ten columns from 65 on are spaces before "]  |".
  EXPECT_EQ(row(y).find("ENERGY: ["), 56u) << "the status field is always 36 columns";
  EXPECT_EQ(row(y), row(y).substr(0, 65) + "          ]  |");
  EXPECT_EQ(row(y).size(), 79u);
  EXPECT_EQ(effects("GIHammer"), 1);

  // Digging with no energy changes the message but leaves the ore and the hammer effect count
  // unchanged.
  play("1\n");
  y = locationRow();
  EXPECT_EQ(row(y), "| MINING: You are out of mining energy!       " + std::string(10, ' ') +
                        "ENERGY: [          ]  |");
  EXPECT_EQ(row(y + 2), " [1] Mine Iron Ore   [" + std::to_string(ore) + "]");
  EXPECT_EQ(terminal.cell(2, y + 2).fg, colorOf(7)) << "no energy: the whole line is grey";
  EXPECT_EQ(ironOre, ore);
  EXPECT_EQ(effects("GIHammer"), 1);
}

TEST_F(MiningTest, ScreenShowsItsRowsAndTheRequirementColours) {
  miningEnergy = 10;
  ironOre = 100;
  play("");
  const int y = locationRow();
  ASSERT_GT(y, 0);
  EXPECT_EQ(inMining, 1);
  EXPECT_EQ(inCampground, 0);
  EXPECT_EQ(musicChannel.currentTrack, "Audio/105_Campground.ogg");
  EXPECT_EQ(row(y - 1), kFrame);
  // "| MINING: You are ready to mine." is 32 columns, and the 24 spaces bring ENERGY to column 56
  // again.
  EXPECT_EQ(row(y), "| MINING: You are ready to mine." + std::string(14 + 10, ' ') +
                        "ENERGY: [>>>>>>>>>>]  |");
  EXPECT_EQ(row(y + 1), kFrame);
  EXPECT_EQ(row(y + 2), " [1] Mine Iron Ore   [100]");
  EXPECT_EQ(row(y + 3), " [2] Assemble Weapon [Requires: 100 Iron Ore]");
  EXPECT_EQ(row(y + 4), " [3] Assemble Shield [Requires: 100 Iron Ore]");
  EXPECT_EQ(terminal.cell(2, y + 2).fg, colorOf(10));
  EXPECT_EQ(terminal.cell(5, y + 2).fg, colorOf(15));
  for (int line : {y + 3, y + 4}) {
    EXPECT_EQ(terminal.cell(2, line).fg, colorOf(10));
    EXPECT_EQ(terminal.cell(6, line).fg, colorOf(15));
    EXPECT_EQ(terminal.cell(22, line).fg, colorOf(10));
  }
  EXPECT_EQ(row(y + 5), "");
  EXPECT_EQ(row(y + 6), "");
  EXPECT_EQ(row(y + 7), " [A] Back");
  EXPECT_EQ(row(y + 8), kFrame);
  EXPECT_EQ(row(y + 9), ">");

  // 99 is one short of the 100 both assemble lines ask for, so both choices are tried and both
  // lines turn grey.
  ironOre = 99;
  play("2\n3\n");
  EXPECT_EQ(ironOre, 99) << "short of ore, assembling does nothing";
  EXPECT_EQ(terminal.cell(2, locationRow() + 3).fg, colorOf(7));
  EXPECT_EQ(terminal.cell(22, locationRow() + 4).fg, colorOf(7));
}

TEST_F(MiningTest, AssemblingOffersAnItemAndComesBackToMiningAfresh) {
  ironOre = 250;
  // Each time: the new item's page, salvage, its pages, and mining again.
  std::string script;
  // In each round, '2' assembles a weapon, 'k' passes its page, 's' salvages it and twenty 'k'
  // pass the pages after it. Two rounds spend 200 of the 250 ore.
  for (int i = 0; i < 2; ++i) script += "2\nks\n" + std::string(20, 'k') + "\n";
  play(script);
  EXPECT_EQ(ironOre, 50);
  EXPECT_GE(keptScreensShowing("  New Weapon: "), 2);
  EXPECT_EQ(inMining, 1);
  const int y = locationRow();
  ASSERT_GT(y, 0);
  EXPECT_EQ(row(y).substr(0, 32), "| MINING: You are ready to mine.");
  EXPECT_EQ(terminal.cell(2, y + 3).fg, colorOf(7)) << "50 ore left: both lines grey";
}

TEST_F(MiningTest, BackLeadsToTheCampground) {
  EXPECT_FALSE(play("A\n"));
  bool campground = false;
  for (int y = 0; y < 25; ++y)
    campground |= row(y).find("] Wardrobe   [E] Augments") != std::string::npos;
  EXPECT_TRUE(campground);
  EXPECT_EQ(inCampground, 1);
  EXPECT_EQ(inMining, 0);
}

TEST_F(MiningTest, OpenedFromTheCampgroundBackReturnsToIt) {
  campStock1 = 0;  // a dug-out hole leads to the mining screen
  keys("2\nA\n");
  bool left = false;
  try {
    // The left flag lets only the first run of the body open the campground. The script's '2'
    // enters mining and 'A' returns, and running out of keys ends the run through KeysExhausted.
    runAnchored<HubJump>(hubAnchorDepth, [&] {
      if (left) return;
      left = true;
      showCampground();
    });
  } catch (const KeysExhausted&) {
  }
  bool campground = false;
  for (int y = 0; y < 25; ++y) {
    campground |= row(y).find("] Wardrobe   [E] Augments") != std::string::npos;
  }
  EXPECT_TRUE(campground);
  EXPECT_EQ(inCampground, 1);
  EXPECT_EQ(inMining, 0);
  // Both keys were consumed, so the way back went through mining and not around it.
  EXPECT_EQ(device->keysLeft(), 0u);
}

TEST_F(MiningTest, EachDiggingLineShowsForItsFace) {
  const char* const lines[] = {
      "You dig... finding nothing of relative importance.",
      "You dig... finding nothing new so far.",
      "You dig... finding yourself bored out of your mind.",
      "You dig... finding nothing of value.",
      "You dig... finding that you're completely bored.",
      "You dig... finding that you're very bored.",
      "You dig... finding nothing too insightful.",
      "You dig... finding that you're miserable.",
      "You dig... finding nothing new.",
      "You dig... finding yourself unfulfilled.",
  };
  bool seen[10] = {};
  // Sixty spread-out seeds are expected to roll every face at least once, and each roll must show
  // exactly the line for its face.
  for (int seed = 1; seed <= 60; ++seed) {
    seedAllEngines(static_cast<std::uint64_t>(seed) * 7919u * 104729u);
    firstKept = device->keptScreens().size();
    keys("k");
    printDiggingLine();
    const int face = static_cast<int>(lastRoll);
    ASSERT_GE(face, 1);
    ASSERT_LE(face, 10);
    seen[face - 1] = true;
    EXPECT_EQ(keptScreensShowing(lines[face - 1]), 1) << "face " << face;
  }
  for (bool faceSeen : seen) EXPECT_TRUE(faceSeen);
}

// A screen re-opened from inside itself unwinds to the running copy instead of nesting.
struct Done {};
// These are globals so the captureless lambdas below can reach them: enters counts runs of the
// enter step, passesRunning counts passes alive at once, and mostPassesRunning keeps the peak.
ReenterableScreen nestedScreen;
int enters = 0;
int passesRunning = 0;
int mostPassesRunning = 0;

TEST(LocationReentry, ReopeningFromInsideEntersAfreshWithoutNesting) {
  enters = passesRunning = mostPassesRunning = 0;
  try {
    // Each pass re-runs nestedScreen from inside itself. If that nested, passesRunning would climb
    // with every entry; the peak must stay 1, and the Done thrown at the 1000th entry must leave
    // every Count destroyed.
    nestedScreen.run([] { ++enters; },
                     [] {
                       // The Count lives for exactly one pass of the body, so its constructor and
                       // destructor bracket that pass.
                       struct Count {
                         Count() {
                           mostPassesRunning = std::max(mostPassesRunning, ++passesRunning);
                         }
                         ~Count() { --passesRunning; }
                       } count;
                       if (enters == 1000) throw Done{};
                       nestedScreen.run([] { ++enters; }, [] {});
                     });
  } catch (const Done&) {
  }
  EXPECT_EQ(enters, 1000);
  EXPECT_EQ(mostPassesRunning, 1);
  EXPECT_EQ(passesRunning, 0);
}

}  // namespace
