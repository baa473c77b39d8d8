/*
 * Drives the act-1 zone keys through runZoneKey and checks each gate's condition, what it shows
 * and what it changes: the Terminal at five zone-1 wins, Gladius blocking zone 3 until an arena
 * win, the three-key silver gate before the Mystic Guardian, and the four-orb portal before The
 * Fallen. The fixture builds a level-10 hero at full health with fresh encounter lines and battle
 * state. press stores the key in a static member and plays the location with a key script. Kept
 * screens, the audio log and the global state are read afterwards.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "enemies/current_enemy.h"
#include "enemies/encounter_text.h"
#include "runtime/audio.h"
#include "runtime/headless_device.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/inventory.h"
#include "state/resets.h"
#include "state/rules.h"
#include "state/story.h"
#include "state/town.h"
#include "support/location_test.h"
#include "town/zone_keys.h"

namespace {

// A 79-character border of '+' ends around 77 dashes, used as the frame row around meter and lock
// messages.
const std::string kFrame = "+" + std::string(77, '-') + "+";

// The act-1 keys as the hub dispatches them, for a hero who has beaten the Blue Slime.
class Act1GateTest : public LocationTest {
 protected:
  void SetUp() override {
    LocationTest::SetUp();
    blueSlimeDefeated = 1;
    ultUnlocked = 1;
    playerLevel = 10;
    vitality = 30;
    healthPerVitality = 22;
    // Vitality and health per vitality are set first so the recomputed maximum uses them; health
    // is then filled to that maximum.
    recomputeMaxHp();
    playerHp = playerMaxHp;
    rollEncounterLines();
    resetBattleState();
  }
  // Plays key k until the keys run out or it ends at the hub.
  bool press(int k, const std::string& script) {
    key = k;
    // The lambda captures nothing, so the key reaches runZoneKey through the static member.
    return playLocation([] { runZoneKey(key); }, script);
  }
  std::vector<std::string> screen(int index) const {
    std::vector<std::string> rows;
    // at throws on a bad index, so a missing screen fails the test instead of reading out of
    // range.
    std::istringstream text(device->keptScreens().at(index));
    for (std::string line; std::getline(text, line);) rows.push_back(line);
    return rows;
  }
  int screensShowing(const std::string& text) const {
    return countScreensShowing(device->keptScreens(), text);
  }
  static int key;
};
int Act1GateTest::key = 0;

TEST_F(Act1GateTest, TheTerminalGateOpensAtFiveZoneOneWins) {
  // Four wins are one short: nothing is shown and no fight is chosen.
  zone1Victories = 4;
  press(2, "");
  EXPECT_TRUE(device->keptScreens().empty());
  EXPECT_EQ(fightId, 0);

  zone1Victories = 5;
  press(2, "");
  ASSERT_FALSE(device->keptScreens().empty());
  const auto meter = screen(static_cast<int>(device->keptScreens().size()) - 1);
  EXPECT_NE(meter[1].find(">> The Terminal <<"), std::string::npos);
  // The frame rows 18 and 23 enclose the meter lines that follow.
  EXPECT_EQ(meter[18], kFrame);
  EXPECT_EQ(meter[19], "    [TRANSLOCATION METER] --> [LOCK]");
  EXPECT_EQ(meter[20], "     - This boss will attempt to LOCK onto you!");
  EXPECT_EQ(meter[23], kFrame);
  EXPECT_EQ(fightId, 1002);
  bool miniBoss = false;
  for (const auto& line : audioLog()) miniBoss |= line.find("901_MiniBoss") != std::string::npos;
  EXPECT_TRUE(miniBoss);
}

TEST_F(Act1GateTest, GladiusBlocksZoneThreeUntilAnArenaWin) {
  zone2Victories = 5;
  doctorDefeated = 1;
  arenaRank = 1;
  marketSilverKeyStock = 0;
  ASSERT_FALSE(press(3, "kkk"));
  EXPECT_EQ(screensShowing("> I'm not letting you leave until you've bested an enemy in my Arena."),
            1);
  EXPECT_EQ(screensShowing("> Yes, I'm blocking your path with my enormous pecs. Deal with it."),
            1);
  EXPECT_EQ(screensShowing("> I've given the shopkeep a Silver Key to sell to you. Make it count."),
            1);
  EXPECT_EQ(marketSilverKeyStock, 1);
  EXPECT_EQ(effects("GINo"), 1);
  const auto first = screen(0);
  EXPECT_EQ(first[1], "                                    Gladius");
  EXPECT_EQ(first[3], "");

  // With a key already in the market the third page stays away.
  const std::size_t before = device->keptScreens().size();
  ASSERT_FALSE(press(3, "kk"));
  EXPECT_EQ(device->keptScreens().size() - before, 2u);
  EXPECT_EQ(marketSilverKeyStock, 1);
}

TEST_F(Act1GateTest, TheSilverKeyGateNeedsThreeKeysOnce) {
  zone4Victories = 5;
  silverKeys = 2;
  ASSERT_FALSE(press(5, "k"));
  const auto locked = screen(static_cast<int>(device->keptScreens().size()) - 1);
  int y = 0;
  while (y < 23 && locked[y].find("(This gate is locked") == std::string::npos) ++y;
  EXPECT_EQ(locked[y], "  (This gate is locked with THREE locks. You'll need THREE Silver Keys.)");
  EXPECT_EQ(locked[y - 1], kFrame);
  EXPECT_EQ(locked[y + 1], kFrame);
  const auto fg = terminal.cell(2, y).fg;
  // Compared channel by channel, since only the r, g and b fields are checked.
  const auto red = colorOf(12);
  EXPECT_TRUE(fg.r == red.r && fg.g == red.g && fg.b == red.b);
  EXPECT_EQ(silverKeys, 2);
  EXPECT_EQ(mysticGuardianFought, 0);

  silverKeys = 4;
  press(5, "kk");
  EXPECT_EQ(screensShowing("You have unlocked the gate with THREE silver keys!"), 1);
  // Four keys less the three spent leaves one, and the gate is marked open.
  EXPECT_EQ(silverKeys, 1);
  EXPECT_EQ(guardianGateUnlocked, 1);
  EXPECT_EQ(mysticGuardianFought, 1);
  EXPECT_EQ(enemyName, "Mystic Guardian");

  // Opened once, the gate lets the Guardian be fought again without keys.
  resetBattleState();
  press(5, "");
  EXPECT_EQ(silverKeys, 1);
  EXPECT_EQ(fightId, 1005);
}

TEST_F(Act1GateTest, TheFallenPortalNeedsFourChaosOrbs) {
  // Before the Guardian is fought the portal key shows nothing.
  mysticGuardianFought = 0;
  press(6, "");
  EXPECT_TRUE(device->keptScreens().empty());

  mysticGuardianFought = 1;
  // One orb short, the portal shows its offline message once and does not start a fight.
  chaosOrbs = 3;
  ASSERT_FALSE(press(6, "k"));
  EXPECT_EQ(
      screensShowing("  (Portal OFFLINE. It looks like you'll need FOUR Chaos Orbs to power it.)"),
      1);
  EXPECT_EQ(effects("GIPortal"), 1);

  // With four orbs the fight starts against The Fallen, showing its meter and playing the act-boss
  // track.
  chaosOrbs = 4;
  press(6, "");
  EXPECT_EQ(fallenFought, 1);
  EXPECT_EQ(enemyName, "The Fallen");
  EXPECT_NE(row(19).find("[DIVINATION METER]"), std::string::npos);
  bool actBoss = false;
  for (const auto& line : audioLog()) actBoss |= line.find("902_ActBoss") != std::string::npos;
  EXPECT_TRUE(actBoss);
}

}  // namespace
