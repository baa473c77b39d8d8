#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "combat/battle_play_support.h"
#include "state/character_file.h"
#include "state/hub_state.h"
#include "state/town.h"
#include "town/hub_upkeep.h"
#include "town/location_screens.h"
#include "town/mercenaries.h"

namespace {

std::string repeat(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// The gold the victory box paid, or -1.
int goldPaid(const std::vector<std::string>& rows) {
  const std::regex pattern(R"(\[ \+ (\d+) GOLD \])");
  for (const std::string& row : rows) {
    std::smatch match;
    if (std::regex_search(row, match, pattern)) return std::stoi(match[1]);
  }
  return -1;
}

// A new Barbarian hires the mercenary that walked into the forge, fights beside it, then takes
// and hands in one of the Blacksmith's deliveries.
class ForgeErrandsPlay : public BattlePlayTest {
 protected:
  void dropKeys() {
    while (device->keysLeft() > 0) device->waitKey(false);
  }
  void SetUp() override {
    BattlePlayTest::SetUp();
    slotJustLoaded = 1;
    blacksmithStock1 = blacksmithStock2 = blacksmithStock3 = 0;
    hubLevel = 3;
  }
};

TEST_F(ForgeErrandsPlay, HireFightAndDeliver) {
  // An arrival fills slot 1; at the forge "E" opens the roster, "1" hires, back twice.
  ASSERT_TRUE(hireArrivingMercenary(1));
  mercenary1Class = "Barbarian";
  mercenary1Level = 100000;  // strong enough to end the fight on the first attack
  ASSERT_EQ(playBelowHub("e\n1\nA\nA\n", showBlacksmith), FightEnd::Hub);
  EXPECT_EQ(mercenaryRosterState, 1);
  EXPECT_EQ(passiveClassName, "Barbarian");
  EXPECT_EQ(screensShowing("Will assist in battle with '100000' damage."), 2);
  resetBattleState();  // as the hub's pass does

  // The fight: one attack, after which the mercenary strikes and takes its wage from an empty
  // purse into debt; the victory then pays.
  gold = 0;
  // The keys: the encounter, one attack, Enter after the kill, the box, and salvage for any
  // item the fight drops.
  ASSERT_EQ(playZone1Fight(" 1\n\n " + repeat("s\n", 10)), FightEnd::Hub);
  dropKeys();
  EXPECT_EQ(lifetimeEnemiesSlain, 1);
  int paid = -1;
  for (const std::string& screen : device->keptScreens()) {
    std::vector<std::string> rows;
    std::istringstream text(screen);
    for (std::string line; std::getline(text, line);) rows.push_back(line);
    if (goldPaid(rows) > 0) paid = goldPaid(rows);
  }
  ASSERT_GT(paid, 0);
  EXPECT_EQ(gold, paid - 1) << "the wage came off before the pay";
  EXPECT_EQ(mercenaryRosterState, 1) << "a paid mercenary stays";

  // A second fight out of pocket: the wage goes unpaid and the mercenary leaves the fight,
  // staying on the roster.
  gold = -1;
  resetBattleState();
  mercenary1Level = 1;
  enemyStatFactor = 0.5;
  playZone1Fight(" " + repeat("1\n2\n3\n3\n", 6) + repeat("\n ", 2) + repeat("s\n", 10));
  dropKeys();
  enemyStatFactor = 1;
  EXPECT_EQ(mercenaryRosterState, 0);
  EXPECT_EQ(passiveClassName, "null");
  EXPECT_EQ(mercenarySlot1Used, 1);
  resetBattleState();

  // The delivery: on offer, activated with "5" and its two pages.
  blacksmithQuestActive = 0;
  blacksmithQuestCounter = 2;
  ASSERT_EQ(playBelowHub("5\nkkA\n", showBlacksmith), FightEnd::Hub);
  ASSERT_EQ(blacksmithQuestActive, 1);
  resetBattleState();
  EXPECT_EQ(screensShowing(". Please let me know if you have some!"), 1);

  // Gathered and handed in: the thanks, a material a unit, the premium reward offered and
  // salvaged, back at the forge and out to the hub.
  double* carried[] = {&silverKeys, &diamonds, &mithril, &palladium};
  const char* words[] = {"Silver Key", "Diamond", "Mithril", "Palladium"};
  for (int i = 0; i < 4; ++i) {
    if (blacksmithQuestItem == words[i]) *carried[i] = blacksmithQuestAmount;
  }
  ASSERT_EQ(playBelowHub("5\n" + repeat("s\n", 30) + "A\n", showBlacksmith), FightEnd::Hub);
  EXPECT_EQ(blacksmithQuestActive, 0);
  EXPECT_EQ(blacksmithQuestCounter, 1);
  EXPECT_EQ(silverKeys + diamonds + mithril + palladium, 0);
  EXPECT_EQ(screensShowing("> Thank you for bringing me "), 1);
  EXPECT_EQ(effects("GIQuestDone"), 1);
  EXPECT_TRUE(std::filesystem::exists(*currentCharacterFilePath()));
}

}  // namespace
