/*
 * Tests the stat, passive and mastery point pages. Each page spends points on a keyed line,
 * refreshes the stats that depend on them, and then hands on, ending with a HubJump, or a
 * CraftingJump, into whichever loop opened it. The PointScreens fixture keeps every drawn screen
 * so that shown() can search them. It starts at level 5 with no points of any kind, so each test
 * grants exactly what it spends. The pure helpers passivePointAmount, masteryBarText and
 * masteryBarColor are checked against tables.
 */
#include "progression/point_screens.h"

#include <gtest/gtest.h>

#include "progression/character_screen.h"
#include "progression/masteries.h"
#include "progression_test_support.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character_file.h"
#include "state/main_save.h"
#include "state/settings.h"

namespace {
namespace fs = std::filesystem;

class PointScreens : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    device->keepScreens();
    // Level 5 because the stat page refuses to open at level 1.
    playerLevel = 5;
    bonusAttack = 0;
    // Zero points everywhere, so no page is handed on to by surprise.
    statPoints = passiveSkillPoints = masteryPoints = 0;
  }
  // Whether any kept screen shows the text.
  bool shown(const std::string& text) const {
    // Searches every screen kept since SetUp, so text from an earlier page in the same test also
    // matches.
    for (const std::string& screen : device->keptScreens()) {
      if (screen.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(PointScreens, AStatPointDoesWhatItsClassLineSays) {
  struct Case {
    const char* className;
    char key;
    double bonusAttack;  // flat attack gained
    double maxMp;        // maximum MP gained
    const char* line;    // the start of the stat's line
  };
  // The line text is drawn for each class, and the stat effects below follow it. For example, a
  // Druid's Intelligence adds 1.5 attack and 1 MP, while an Assassin's adds MP only.
  const Case cases[] = {
      {"Barbarian", '2', 0, 0, "] Strength     = Increases Damage by 2, +0.7 Life on Hit"},
      {"Paladin", '2', 0, 0, "] Strength     = Increases Damage by 2, +0.5 Life on Hit"},
      {"Wizard", '3', 1, 1, "] Intelligence = Increases Damage by 1, +1 MAX MP"},
      {"Paladin", '3', 1, 1, "] Intelligence = Increases Damage by 1, +1 MAX MP"},
      {"Druid", '3', 1.5, 1, "] Intelligence = Increases Damage by 1.5, +1 MAX MP"},
      {"Assassin", '3', 0, 1, "] Intelligence = Increases MAX MP by 1, +0.5% Heal Power"},
      {"Battlemage", '3', 0, 1, "] Intelligence = Increases MAX MP by 1, +0.5% Heal Power"},
      {"Assassin", '4', 1, 0, "] Dexterity    = Increases Damage by 1, Crit Chance"},
      {"Ranger", '4', 1, 0, "] Dexterity    = Increases Damage by 1, Crit Chance"},
      {"Barbarian", '4', 0, 0, "] Dexterity    = Increases Crit Chance by 0.5%, +1% Evasion"},
      {"Wizard", '5', 1, 0, "] Wisdom       = Increases Damage by 1, +1 HP"},
      {"Druid", '5', 0, 0, "] Wisdom       = Grants +1 HP and +0.1 MP Regeneration"},
      {"Ranger", '1', 0, 0, "] Vitality     = Increases Health by 50, +0.2% MAX HP"},
  };
  for (const Case& c : cases) {
    className = c.className;
    statPoints = 1;
    bonusAttack = 0;
    playerMaxMp = 60;
    playerMp = 10;
    playerHp = 1;
    // Ordered like the keys, Vitality to Wisdom, so key − '1' picks the stat raised.
    double* const stats[] = {&vitality, &strength, &intelligence, &dexterity, &wisdom};
    const double before = *stats[c.key - '1'];
    keys(std::string(1, c.key) + "\n");
    assignStatPoints();
    EXPECT_TRUE(shown(c.line)) << c.className << " " << c.key;
    EXPECT_EQ(*stats[c.key - '1'], before + 1) << c.className << " " << c.key;
    EXPECT_EQ(statPoints, 0);
    EXPECT_EQ(bonusAttack, c.bonusAttack) << c.className << " " << c.key;
    EXPECT_EQ(playerMaxMp, 60 + c.maxMp) << c.className << " " << c.key;
    // MP is refilled only when the point raised maximum MP; otherwise it stays at 10.
    EXPECT_EQ(playerMp, c.maxMp > 0 ? playerMaxMp : 10) << c.className << " " << c.key;
    // For every class, attack is recomputed as Strength × attackPerStrength.
    EXPECT_EQ(playerAttack, strength * attackPerStrength);
    EXPECT_EQ(playerHp, playerMaxHp) << "every point refills HP";
  }
}

TEST_F(PointScreens, StatPointsCountDownUntilTheyRunOutOrWait) {
  statPoints = 2;
  // The stray word and the empty line spend nothing; "A" keeps the rest for later.
  keys("x\n\n1\nA\n");
  assignStatPoints();
  EXPECT_EQ(statPoints, 1);
  // "A" leaves the page early and records that choice, which spending the last point clears.
  EXPECT_EQ(assignLaterChosen, 1);
  EXPECT_TRUE(shown("              You currently have 2 STAT POINTS left to assign."));
  EXPECT_TRUE(shown("              You currently have 1 STAT POINT left to assign."));
  // Leaving the page early still saves the character file.
  EXPECT_TRUE(fs::exists(*currentCharacterFilePath()));
  // The last point is the screen's last key.
  keys("2\n");
  assignStatPoints();
  EXPECT_EQ(statPoints, 0);
  EXPECT_EQ(assignLaterChosen, 0);
}

TEST_F(PointScreens, StatPointsAreRefusedAtLevelOneAndWithoutPoints) {
  playerLevel = 1;
  statPoints = 4;
  // Level 1 returns before saving; at level 3 with no points the main save is still written.
  assignStatPoints();  // no key is read: any wait would end the test with an exception
  EXPECT_EQ(statPoints, 4);
  EXPECT_FALSE(fs::exists(kMainSavePath));
  playerLevel = 3;
  statPoints = 0;
  assignStatPoints();
  EXPECT_TRUE(fs::exists(kMainSavePath));  // the entry's saves still run
}

TEST_F(PointScreens, PassiveTiersShrinkAtTheirEdges) {
  struct Case {
    int line;
    double spent;
    double amount;
  };
  const Case cases[] = {
      {1, 0, 30},  {1, 4, 30},   {1, 5, 25},   {1, 9, 25},   {1, 10, 20},  {1, 28, 17},
      {1, 29, 15}, {2, 0, 2.5},  {2, 5, 2},    {2, 19, 1.8}, {2, 20, 1.5}, {2, 40, 1.2},
      {3, 0, 3},   {3, 9, 2.5},  {3, 10, 2.1}, {3, 28, 1.8}, {3, 29, 1.5}, {4, 0, 3},
      {4, 5, 2},   {4, 10, 1.5}, {4, 28, 1.2}, {4, 29, 1},   {5, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(passivePointAmount(c.line, c.spent), c.amount) << c.line << " " << c.spent;
  }
}

TEST_F(PointScreens, PassivePointsGoWhereTheirLineSays) {
  struct Case {
    char key;
    double* spent;
    double* total;
    double* receiver;
  };
  const Case cases[] = {
      {'1', &passiveMaxHpPoints, &passiveMaxHpRanks, &bonusMaxHp},
      {'2', &passiveAttackPoints, &passiveAttackRanks, &bonusAttack},
      {'3', &passiveMaxMpPoints, &passiveMaxMpRanks, &playerMaxMp},
      {'4', &passiveArmorPoints, &passiveArmorRanks, &passiveArmorBonus},
  };
  for (const Case& c : cases) {
    *c.spent = 5;  // tier 2
    *c.total = 100;
    const double before = *c.receiver;
    // The amount is taken at the 5 points already spent, before the key adds the sixth.
    const double amount = passivePointAmount(c.key - '0', 5);
    passiveSkillPoints = 1;
    playerHp = 1;
    playerMp = 1;
    keys(std::string(1, c.key) + "\n");
    // With no mastery points the hand-on to the mastery page lands in the hub.
    EXPECT_THROW(assignPassivePoints(), HubJump);
    EXPECT_EQ(*c.spent, 6) << c.key;
    EXPECT_DOUBLE_EQ(*c.total, 100 + amount) << c.key;
    EXPECT_DOUBLE_EQ(*c.receiver, before + amount) << c.key;
    EXPECT_EQ(passiveSkillPoints, 0);
  }
  EXPECT_EQ(playerHp, 1);  // the MAX HP heal only comes with a MAX HP point
  EXPECT_EQ(playerMp, 1);
  passiveSkillPoints = 1;
  keys("1\n");
  EXPECT_THROW(assignPassivePoints(), HubJump);
  EXPECT_EQ(playerHp, playerMaxHp);
  passiveSkillPoints = 1;
  keys("3\n");
  EXPECT_THROW(assignPassivePoints(), HubJump);
  EXPECT_EQ(playerMp, playerMaxMp);
}

TEST_F(PointScreens, ThePassiveTreeShowsTiersChancesAndTotals) {
  // 12 points spent is in the third tier, so the line shows 20 per point.
  passiveMaxHpPoints = 12;
  passiveMaxHpRanks = 250;
  passiveAttackPoints = 6;
  // A fractional total is drawn truncated, as 14.
  passiveAttackRanks = 14.5;
  passiveArmorPoints = -1;  // a damaged line is left out
  passiveSkillPoints = 3;
  keys("9\nA\n");
  EXPECT_THROW(assignPassivePoints(), HubJump);
  const std::string tree1 =
      " [1] Upgrade MAX HP by  20  <12> <Tier 3> [2% chance to RESTORE 25% HP] [250]";
  const std::string tree2 =
      " [2] Upgrade ATTACK by 2.0  <6>  <Tier 2> [1% chance to BLEED ENEMIES ] [14]";
  const std::string tree3 =
      " [3] Upgrade MAX MP by 3.0  < >  <------> [0% chance to RESTORE MAX MP] [0]";
  EXPECT_TRUE(shown(tree1));
  EXPECT_TRUE(shown(tree2));
  EXPECT_TRUE(shown(tree3));
  EXPECT_FALSE(shown("Upgrade ARMOR"));
  EXPECT_TRUE(shown("           You currently have 3 PASSIVE SKILL POINTS left to assign."));
  EXPECT_EQ(passiveSkillPoints, 3);  // "9" and "A" spent nothing
}

TEST_F(PointScreens, MasteryBarsByLevel) {
  struct Case {
    double level;
    std::string bar;
    int color;
  };
  // Each level draws that many '>' padded to 40. Level 40 draws MASTERED and then 32 '>'. Levels
  // above 40, fractional levels and negative levels draw nothing. The colour changes at 1, 5, 15,
  // 25 and 40.
  const Case cases[] = {
      {0, std::string(40, ' '), 15},
      {4, ">>>>" + std::string(36, ' '), 12},
      {5, std::string(5, '>') + std::string(35, ' '), 14},
      {15, std::string(15, '>') + std::string(25, ' '), 10},
      {25, std::string(25, '>') + std::string(15, ' '), 11},
      {39, std::string(39, '>') + " ", 11},
      {40, "MASTERED" + std::string(32, '>'), 13},
      {41, "", 13},
      {2.5, "", 12},
      {-1, "", 15},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(masteryBarText(c.level), c.bar) << c.level;
    // Only levels up to 40 have a colour checked.
    if (c.level <= 40) {
      EXPECT_EQ(masteryBarColor(c.level), c.color) << c.level;
    }
  }
}

TEST_F(PointScreens, MasteryPointsRiseOneLevelAndStopAtTheCap) {
  struct Case {
    char key;
    double* mastery;
  };
  const Case cases[] = {{'1', &bluntMastery},
                        {'2', &heavyMastery},
                        {'3', &magicMastery},
                        {'4', &bladeMastery},
                        {'5', &rangeMastery}};
  for (const Case& c : cases) {
    *c.mastery = 40;
    masteryPoints = 2;
    audioLog().clear();
    // At 40 the key spends nothing and plays nothing; "A" then leaves for the hub.
    keys(std::string(1, c.key) + "\nA\n");
    EXPECT_THROW(assignMasteryPoints(), HubJump);
    EXPECT_EQ(*c.mastery, 40) << c.key;
    EXPECT_EQ(masteryPoints, 2) << c.key;
    EXPECT_FALSE(audioHas("GIUpgrade")) << c.key;
    *c.mastery = 39;
    // From 39, the first key spends one point and reaches 40; the second key spends nothing.
    keys(std::string(1, c.key) + "\n" + std::string(1, c.key) + "\nA\n");
    EXPECT_THROW(assignMasteryPoints(), HubJump);
    EXPECT_EQ(*c.mastery, 40) << c.key;
    EXPECT_EQ(masteryPoints, 1) << c.key;
    EXPECT_TRUE(audioHas("GIUpgrade")) << c.key;
  }
  EXPECT_TRUE(shown(" [1] Blunt Mastery [Mace/Maul---] MASTERED>>>>"));
  EXPECT_TRUE(shown(" [2] Heavy Mastery [Axe/Polearm-] "));
  EXPECT_TRUE(shown("             You currently have 2 MASTERY POINTS left to assign."));
  EXPECT_TRUE(shown("             You currently have 1 MASTERY POINT left to assign."));
}

TEST_F(PointScreens, RetrainingTurnsEveryLevelBackIntoPoints) {
  bluntMastery = 40;
  heavyMastery = 0;
  magicMastery = 12;
  bladeMastery = 3;
  rangeMastery = 0;
  masteryPoints = 2;
  keys("A\n");
  EXPECT_THROW(retrainMasteries(), HubJump);
  // 40 + 12 + 3 levels come back, plus the 2 held: 57.
  EXPECT_EQ(masteryPoints, 57);
  for (double m : {bluntMastery, heavyMastery, magicMastery, bladeMastery, rangeMastery})
    EXPECT_EQ(m, 0);
  EXPECT_TRUE(shown("You currently have 57 MASTERY POINTS"));
}

TEST_F(PointScreens, TheLastMasteryPointGoesBackToWhereThePlayerWas) {
  masteryPoints = 1;
  inCraftingMenu = 1;
  craftingAnchorDepth = 1;  // opened below the crafting menu
  keys("4\n");
  // Spending the last point returns to the crafting menu when it opened the page.
  EXPECT_THROW(assignMasteryPoints(), CraftingJump);
  EXPECT_EQ(bladeMastery, 1);
  // "A" never goes back to the crafting menu.
  masteryPoints = 1;
  keys("A\n");
  EXPECT_THROW(assignMasteryPoints(), HubJump);
  // Restores the anchor so later throws land in the hub.
  craftingAnchorDepth = 0;
}
TEST_F(PointScreens, ARankedRewardAnnouncesItsPointThenOpensThePassivePage) {
  passiveSkillPoints = 1;  // the colosseum has already added it
  // "k" dismisses the announcement; "4" spends the point on the armor line of the passive page.
  keys("k4\n");
  EXPECT_THROW(grantRankedSkillPoint(), HubJump);
  EXPECT_TRUE(shown("Your performance in Ranked Matchmaking has earned you ONE SKILL POINT!"));
  EXPECT_TRUE(audioHas("effect GIItemGet"));
  EXPECT_EQ(passiveArmorPoints, 1);
  EXPECT_EQ(passiveSkillPoints, 0);
}
}  // namespace
