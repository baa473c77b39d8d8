/*
 * Tests the two-row status panel drawn by updateStatusPanel. In town, row 0 holds HP, the attack
 * range, MP and gold, and row 1 holds an experience bar. In battle (BattlePanel), row 1 becomes a
 * health bar followed by rage, guardian, buff and ailment fields. show() clears the screen first,
 * so the panel is always read from rows 0 and 1, with text checked through row() and colours
 * through the ProgressionTest helpers. The panel runs the status upkeep before drawing, so what it
 * shows is the state after one tick.
 */
#include "progression/status_panel.h"

#include <gtest/gtest.h>

#include "enemies/current_enemy.h"
#include "progression/status_upkeep.h"
#include "progression_test_support.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/inventory.h"
#include "state/settings.h"
#include "state/story.h"

namespace {
class StatusPanel : public ProgressionTest {
 protected:
  // Attack 100 is drawn as the range 75 - 125.
  void SetUp() override {
    ProgressionTest::SetUp();
    playerMaxHp = 1000;
    playerHp = 850;
    playerAttack = 100;
    bonusAttack = 0;
    playerMp = 45;
    playerMaxMp = 60;
    gold = 1234;
    levelExpProgress = 50;
    levelExpSpan = 100;
    enemyName = "Ghoul";
    enemyHp = 300;
    enemyMaxHp = 600;
  }
  // The panel printed from the top of a cleared screen.
  void show() {
    runConsoleCommand("CLS");
    updateStatusPanel();
  }
};

TEST_F(StatusPanel, TownFormShowsGoldAndTheExperienceBar) {
  show();
  EXPECT_EQ(row(0), "  HP: 850 / 1000   ATK: 75 - 125   MP: (45/60)  GOLD: 1234");
  EXPECT_EQ(row(1), "  " + std::string(40, '_'));
  // Row 1's cells are blanked out to column 78, so a shorter bar leaves none of an older, longer
  // one behind.
  EXPECT_EQ(terminal.cellRow(1).substr(0, 78), "  " + std::string(40, '_') + std::string(36, ' '));
  EXPECT_TRUE(textColored(0, "850", 10));
  EXPECT_TRUE(textColored(0, "1000", 10));
  EXPECT_TRUE(textColored(0, "75", 15));
  EXPECT_TRUE(textColored(0, "45", 11));
  EXPECT_TRUE(textColored(0, "60", 7));
  EXPECT_TRUE(textColored(0, "1234", 14));
  EXPECT_TRUE(textColored(1, "_", 14));
  // The cursor ends on row 2 and the text colour is reset to 15 for whatever prints next.
  EXPECT_EQ(terminal.row, 2);
  EXPECT_EQ(textColor, 15);
}

TEST_F(StatusPanel, HealthColourByShareOfTheMaximum) {
  // HP colour changes at 660 and 330 of 1000: at or above 660 it is colour 10, at or above 330
  // colour 14, and below that colour 12.
  const std::pair<double, int> cases[] = {{660, 10}, {659, 14}, {330, 14}, {329, 12}};
  for (const auto& [hp, color] : cases) {
    playerHp = hp;
    show();
    EXPECT_TRUE(colorIs(6, 0, color)) << hp;
  }
}

TEST_F(StatusPanel, ManaFiguresWithLeadingZeros) {
  playerMp = 5;
  playerMaxMp = 8;
  show();
  // MP figures are padded to two digits, and a low share, such as 2 of 60, turns them colour 12.
  EXPECT_NE(row(0).find("MP: (05/08)"), std::string::npos);
  EXPECT_TRUE(textColored(0, "05", 11));
  playerMp = 2;
  playerMaxMp = 60;
  show();
  EXPECT_NE(row(0).find("MP: (02/60)"), std::string::npos);
  EXPECT_TRUE(textColored(0, "02", 12));
}

TEST_F(StatusPanel, ANumbingEnemyHidesTheHealth) {
  // Only the third affix slot is set, and it alone hides HP.
  enemyAffix3 = "<NUMBING> ";
  show();
  EXPECT_EQ(row(0).substr(0, 20), "  HP: (HIDDEN)   ATK");
  EXPECT_TRUE(textColored(0, "(HIDDEN)", 10));
}

TEST_F(StatusPanel, AttackColourShowsFatigueBeforeABuff) {
  attackBuff = 1;
  show();
  EXPECT_TRUE(textColored(0, "125", 11));
  // Fatigue takes precedence over the buff and colours both ends of the range 16.
  fatigue = 1.5;
  show();
  EXPECT_TRUE(textColored(0, "75", 16));
  EXPECT_TRUE(textColored(0, "125", 16));
}

TEST_F(StatusPanel, ExperienceBarByShareOfTheLevel) {
  struct Case {
    double progress;
    double span;
    double fatigue;
    int underscores;  // -1: no bar
    int color;
  };
  // The bar is full (76 underscores, colour 10) from 100% upward and otherwise colour 14; fatigue
  // turns it 16. No bar is drawn below 0.1%, for negative progress, or when the span is 0.
  const Case cases[] = {
      {50, 100, 0, 40, 14},   {100, 100, 0, 76, 10}, {150, 100, 2, 76, 10}, {99, 100, 0, 74, 14},
      {1, 100, 0, 2, 14},     {0.1, 100, 0, 1, 14},  {0.09, 100, 0, -1, 0}, {0, 100, 0, -1, 0},
      {30, 100, 1.5, 24, 16}, {-5, 100, 0, -1, 0},   {5, 0, 0, -1, 0},
  };
  for (const Case& c : cases) {
    levelExpProgress = c.progress;
    levelExpSpan = c.span;
    fatigue = c.fatigue;
    show();
    if (c.underscores < 0) {
      EXPECT_EQ(row(1), "") << c.progress << "/" << c.span;
    } else {
      EXPECT_EQ(row(1), "  " + std::string(c.underscores, '_')) << c.progress << "/" << c.span;
      EXPECT_TRUE(colorIs(2, 1, c.color)) << c.progress << "/" << c.span;
    }
    EXPECT_EQ(terminal.row, 2);
  }
}

TEST_F(StatusPanel, TheVictoryScreenShowsNoExperienceBar) {
  postVictoryPanel = 1;
  show();
  EXPECT_NE(row(0).find("GOLD: 1234"), std::string::npos);
  EXPECT_EQ(row(1), "");
  EXPECT_EQ(terminal.row, 2);
}

TEST_F(StatusPanel, ShowsTheStateAfterTheUpkeep) {
  // The upkeep caps gold at 9999999 and its bleed takes 50 HP before the figures are drawn.
  gold = 12000000;
  playerBleed = 2;
  playerHp = 300;
  show();
  EXPECT_NE(row(0).find("HP: 250 / 1000"), std::string::npos);
  EXPECT_NE(row(0).find("GOLD: 9999999"), std::string::npos);
}

class BattlePanel : public StatusPanel {
 protected:
  void SetUp() override {
    StatusPanel::SetUp();
    inBattle = 1;
    guardianOwned = 0;  // a new character's story gives the Guardian
  }
};

TEST_F(BattlePanel, ManaBarAndAHealthBarWithoutExtras) {
  show();
  // In battle, MP is followed by a bar of '>', and row 1 becomes a 20-cell health bar.
  EXPECT_EQ(row(0), "  HP: 850 / 1000   ATK: 75 - 125   MP: (45/60)>>>>>>>");
  EXPECT_EQ(row(1), "    [::::::::::::::::    ]");
  EXPECT_TRUE(textColored(1, ":::", 10));
  EXPECT_TRUE(textColored(0, ">>>", 11));
  EXPECT_EQ(terminal.row, 2);
}

TEST_F(BattlePanel, AFullGuardianWaitsForItsKey) {
  guardianOwned = 1;
  // At 10 energy the guardian is full, so [G] appears and the hint follows unless guardianHintOff
  // is set.
  guardianEnergy = 10;
  guardianHintOff = 0;
  show();
  const std::string first = row(0);
  EXPECT_EQ(first.substr(first.size() - 8), " [:::::]");
  EXPECT_TRUE(textColored(0, ":::::", 14));
  EXPECT_TRUE(colorIs(columnOf(0, ":::::") - 1, 0, 15));
  EXPECT_EQ(row(1).substr(0, 5), " [G][");
  EXPECT_TRUE(textColored(1, "  <-- \"G\" Activate Guardian", 16));
  guardianHintOff = 1;
  show();
  EXPECT_EQ(row(1).find("Activate Guardian"), std::string::npos);
}

TEST_F(BattlePanel, GuardianEnergyBars) {
  guardianOwned = 1;
  // 9 energy fills all five cells, 6 fills three, 3 fills two and 1 fills one; 0 and a fractional
  // 5.5 draw none. Below full, the slot shows " [ ][".
  const std::pair<double, const char*> cases[] = {{9, ":::::"}, {6, ":::  "}, {3, "::   "},
                                                  {1, ":    "}, {0, "     "}, {5.5, "     "}};
  for (const auto& [energy, bar] : cases) {
    guardianEnergy = energy;
    show();
    EXPECT_EQ(guardianEnergyBar, bar) << energy;
    EXPECT_EQ(terminal.cellRow(0).substr(columnOf(0, " [") + 2, 6), std::string(bar) + "]");
    EXPECT_TRUE(colorIs(columnOf(0, " [") + 1, 0, 7)) << energy;
    EXPECT_EQ(row(1).substr(0, 5), " [ ][") << energy;
  }
}

TEST_F(BattlePanel, RageFieldOnlyWithTheUltimate) {
  rageMeter = 30;
  show();
  EXPECT_EQ(row(1), "    [::::::::::::::::    ]");
  ultUnlocked = 1;
  rageMeter = 30;
  comboCount = 3;
  show();
  // With the ultimate unlocked, the rage field follows the health bar and shows the combo count
  // between '<' and '>'.
  EXPECT_EQ(row(1), "    [::::::::::::::::    ][<3>>>>>>]");
  EXPECT_TRUE(textColored(1, "[<3>", 11));
  EXPECT_TRUE(textColored(1, ">>>>>]", 11));
}

TEST_F(BattlePanel, RageBarSteps) {
  ultUnlocked = 1;
  struct Case {
    double rage;
    double ult;
    const char* bar;
  };
  // With no ult meter, rage draws '>' steps (one at 7, three at 20, none at 5). With an ult meter,
  // the cells that would stay empty are drawn as '-', so 3 rage shows all five dashes.
  const Case cases[] = {{5, 0, "     "},  {7, 0, ">    "},  {15, 2, ">>---"},
                        {20, 0, ">>>  "}, {29, 2, ">>>>-"}, {3, 2, "-----"}};
  for (const Case& c : cases) {
    rageMeter = c.rage;
    ultMeter = c.ult;
    show();
    EXPECT_NE(row(1).find(std::string("[< >") + c.bar + "]"), std::string::npos) << c.rage;
  }
}

TEST_F(BattlePanel, ACurseHidesMostAilments) {
  playerCursed = 1;
  playerBleed = 5;
  playerSnared = 1;
  playerExpose = 2;
  show();
  // A curse shows SNARE but hides BLEED and EXPOSE, and it greys the HP bar.
  EXPECT_NE(row(1).find("[CURSED][SNARE]"), std::string::npos);
  EXPECT_EQ(row(1).find("BLEED"), std::string::npos);
  EXPECT_EQ(row(1).find("EXPOSE"), std::string::npos);
  EXPECT_TRUE(colorIs(5, 1, 8));  // the HP bar turns grey
  ultUnlocked = 1;
  show();
  // With the rage field drawn, a space separates [CURSED] from [SNARE].
  EXPECT_NE(row(1).find("][CURSED] [SNARE]"), std::string::npos);
}

TEST_F(BattlePanel, AilmentTagsInOrder) {
  playerExpose = 2;
  playerSlowed = 1;
  playerWounded = 1;
  playerSnared = 1;
  playerBleed = 5;
  playerPoison = 3;
  show();
  // The bleed of 5 shows as 4 because the upkeep ticked it before drawing.
  const std::string tags = "[EXPOSE(2)][SLOW][WOUND][SNARE][BLEED(4)][POISON(3)]";
  EXPECT_EQ(row(1).substr(row(1).size() - tags.size()), tags);
  EXPECT_TRUE(textColored(1, "[BLEED(4)]", 12));
  EXPECT_TRUE(textColored(1, "[SLOW]", 16));
  EXPECT_TRUE(colorIs(5, 1, 13));  // a wound colours the HP bar
  playerBleed = 120;
  playerExpose = playerSlowed = playerWounded = playerSnared = playerPoison = 0;
  show();
  // A bleed this large loses its count and is drawn as [[BLEED]].
  EXPECT_EQ(row(1).substr(row(1).size() - 9), "[[BLEED]]");
}

TEST_F(BattlePanel, BuffAndPassiveTags) {
  className = "Paladin";
  ultUnlocked = 1;
  rageMeter = 30;
  mpBuff = 1;
  attackBuff = 1;
  repositionsInARow = 4;
  show();
  // For a Paladin, four repositions in a row give AMBUSH, and the buffs add two [+HP] tags.
  EXPECT_NE(row(1).find(" <AMBUSH>[+MP][+ATK][+HP][+HP]"), std::string::npos);
  className = "Assassin";
  enemyHp = 100;
  // An Assassin facing an enemy at 100 of 600 HP sets classPassiveActive, and the [+HP] tags are
  // dropped.
  show();
  EXPECT_EQ(classPassiveActive, 1);
  EXPECT_NE(row(1).find(" <AMBUSH>[+MP][+ATK]"), std::string::npos);
  EXPECT_EQ(row(1).find("[+HP]"), std::string::npos);
}

TEST_F(BattlePanel, TheTutorialSlimeShowsAHintAndNoBuffs) {
  enemyName = "Blue Slime";
  tutorialOn = 1;
  turnNumber = 3;
  attackBuff = 1;
  playerBleed = 3;
  show();
  // On turn 3 against the tutorial Blue Slime, a hint replaces the buff tags; the bleed of 3 shows
  // as 2 after the upkeep.
  EXPECT_NE(row(1).find("]" + std::string(26, ' ') + "<- YOUR Health Bar [BLEED(2)"),
            std::string::npos);
  EXPECT_EQ(row(1).find("+ATK"), std::string::npos);
  turnNumber = 4;
  // From turn 4 the hint is gone.
  show();
  EXPECT_EQ(row(1).find("YOUR Health Bar"), std::string::npos);
}
}  // namespace
