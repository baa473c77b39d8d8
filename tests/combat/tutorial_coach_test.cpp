/*
 * Checks the tutorial coach that runs during the Blue Slime fight. The tests cover which battle
 * turns bring lesson cards, how many key waits each lesson takes, and what each lesson leaves
 * behind in distance, HP, wound and exposure. They also cover the rows and colours of the tutorial
 * chain panel as chain progress, MP, class and ailments change. The fixture switches the tutorial
 * on, marks the slime fight and fixes HP. coachAt drives one coach call from a full key queue,
 * counts the waits it took and empties the queue so the next call starts clean.
 */
#include "combat/tutorial_coach.h"

#include <gtest/gtest.h>

#include "combat/battle_play_support.h"
#include "combat/boss_phase_events.h"
#include "combat/combat_state.h"
#include "combat/player_battle_state.h"
#include "combat/run_away.h"
#include "runtime/print_stream.h"

namespace {

class TutorialTest : public BattlePlayTest {
 protected:
  // Max HP is 1000 and current HP is 900, so the wound lesson's 250 is a quarter of the maximum,
  // not of the current HP.
  void SetUp() override {
    BattlePlayTest::SetUp();
    tutorialOn = 1;
    enemyName = "Blue Slime";
    enemyMaxHp = enemyHp = 5000;
    blueSlimeFight = 1;
    playerMaxHp = 1000;
    playerHp = 900;
  }
  // One coach call at `turn`; returns the key waits it took.
  int coachAt(int turn) {
    turnNumber = turn;
    // Twenty keys are more than the six waits the longest lesson takes, so no lesson can stall
    // waiting for input.
    keys(std::string(20, 'k'));
    const int before = device->keyWaits;
    runTutorialCoach();
    const int waits = device->keyWaits - before;
    while (device->keysLeft() > 0) device->waitKey(false);
    return waits;
  }
  int rowStarting(const std::string& text) const {
    for (int y = 0; y < 25; ++y) {
      if (row(y).rfind(text, 0) == 0) return y;
    }
    return -1;
  }
};

TEST_F(TutorialTest, LessonsComeOnTheirTurnsOnly) {
  struct Case {
    int turn;
    int waits;  // the alert and one per card
    const char* closing;
  };
  // Lessons fall on turns 4, 8, 12, 16, 20 and 24, while turns 3, 21 and 28 bring nothing. For
  // example, turn 24 costs six waits: the alert and five cards.
  const Case cases[] = {
      {3, 0, nullptr},
      {4, 4, "> You are prepared to use a REPOSITION ability."},
      {8, 3, "> You are prepared to use your HEAL ability."},
      {12, 5, "> You are prepared to use a REPOSITION ability."},
      {16, 4, "> You are prepared to use your HEAL ability."},
      {20, 3, "> You are prepared to use your BREAK FREE ability."},
      {21, 0, nullptr},
      {24, 6, "> You are prepared to REPOSITION a few times."},
      {28, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn);
    // Clearing first means row 1 holds only this call's closing line.
    runConsoleCommand("CLS");
    // Distance is reset to 2 before each call, so any change comes from this turn alone.
    distance = 2;
    EXPECT_EQ(coachAt(c.turn), c.waits);
    if (c.closing) {
      EXPECT_EQ(row(1), c.closing);
    }
    // Every turn up to 23 ends at distance 5, even turn 3, which shows no lesson. Turn 24 ends at
    // 0 and later turns leave the 2 alone.
    EXPECT_EQ(distance, c.turn == 24 ? 0 : c.turn <= 23 ? 5 : 2);
  }
}

TEST_F(TutorialTest, TheWoundLessonLeavesAQuarterOfTheHp) {
  // Turn 8 is the HEAL lesson. It wounds the hero and sets HP to 250, which is 1000 divided by 4.
  coachAt(8);
  EXPECT_EQ(playerWounded, 1);
  EXPECT_EQ(playerHp, 250);
  // keptScreens().at(1) is the second screen the device kept during the call.
  const std::string& card = device->keptScreens().at(1);
  EXPECT_NE(card.find(std::string(34, ' ') + "??????????"), std::string::npos);
  EXPECT_NE(card.find("> It managed to WOUND you! You'll take heavy damage upon repositioning!"),
            std::string::npos);
}

TEST_F(TutorialTest, TheLastLessonExposesTheHeroUpToNine) {
  // Exposure rises by one but never past 9: 2 becomes 3, while 9 stays 9.
  playerExpose = 9;
  coachAt(24);
  EXPECT_EQ(playerExpose, 9);
  playerExpose = 2;
  coachAt(24);
  EXPECT_EQ(playerExpose, 3);
}

TEST_F(TutorialTest, NoLessonWithoutTheSettingOrAgainstAnotherEnemy) {
  // With the setting off, turn 4 takes no waits and the guard flag stays 0.
  tutorialOn = 0;
  EXPECT_EQ(coachAt(4), 0);
  EXPECT_EQ(enemyGuarding, 0);
  tutorialOn = 1;
  // The coach also stays silent against any enemy not named Blue Slime, so the distance keeps its
  // 2.
  enemyName = "Ordinary Rat";
  distance = 2;
  EXPECT_EQ(coachAt(4), 0);
  EXPECT_EQ(distance, 2);
}

// No chain flags are set here, so slot 1 carries the STARTER hint.
TEST_F(TutorialTest, TheFreshChainMarksTheStarter) {
  runConsoleCommand("CLS");
  showTutorialChainPanel();
  EXPECT_EQ(row(1), "+" + std::string(77, '-') + "+");
  EXPECT_EQ(row(2), " [1] Light Jab        (Starter---) (Start your chain with a STARTER attack!)");
  EXPECT_TRUE(colorAt(1, 2, 11));
  EXPECT_TRUE(colorAt(2, 2, 15));
  EXPECT_TRUE(textInColor("(Start your", 16));
  EXPECT_EQ(row(3), " [2] Light Jab        (Starter---)");
  EXPECT_EQ(row(4), " [3]                  (----------)");
  EXPECT_EQ(row(5), " [4] Heal             (---Heal---)");
  EXPECT_EQ(row(6), " [X]");
  EXPECT_EQ(row(7), "");
  EXPECT_EQ(row(11), std::string(70, ' ') + "[5] Run");
  EXPECT_EQ(row(13), ">");
  // Drawing the panel also sets inBattle.
  EXPECT_EQ(inBattle, 1);
}

// Once the starter is used, key 1 becomes Reposition. Its hint follows a fixed priority: guard
// break first, then exposure, then enrage.
TEST_F(TutorialTest, AfterTheStarterKeyOneRepositionsWithTheRightHint) {
  chainStarterUsed1 = 1;
  struct Case {
    double guarding, expose, enraged;
    const char* hint;
  };
  for (const Case c : {Case{1, 1, 1, "(This will BREAK the Opponent's Guard!)"},
                       Case{0, 1, 1, "(This will REDUCE your Exposure!)"},
                       Case{0, 0, 1, "(This will REDUCE the Opponent's Enrage!)"}}) {
    enemyGuarding = c.guarding;
    playerExpose = c.expose;
    enemyEnraged = c.enraged;
    runConsoleCommand("CLS");
    showTutorialChainPanel();
    EXPECT_EQ(row(2), std::string("  1  -Reposition-     -Restore MP- ") + c.hint);
    EXPECT_EQ(row(3).rfind(" >2< Medium Punch", 0), 0u);
    // Slot 2 takes colour 11 only while the enemy is not guarding.
    EXPECT_EQ(colorAt(1, 3, 11), c.guarding == 0);
  }
}

// The second-linker hint needs at least 20 MP: 20 shows it and 19.99 does not.
TEST_F(TutorialTest, TheSecondLinkerNeedsTwentyMpAndTheFinisherDependsOnTheClass) {
  chainStarterUsed1 = chainLinkerUsed1 = 1;
  playerMp = 20;
  runConsoleCommand("CLS");
  showTutorialChainPanel();
  EXPECT_EQ(row(4), " >3< Heavy Slam       (--Linker--) (Follow up with yet another LINKER!)");
  playerMp = 19.99;
  runConsoleCommand("CLS");
  showTutorialChainPanel();
  EXPECT_EQ(row(4), " >3< Heavy Slam       (--Linker--)");

  chainStarterUsed1 = chainLinkerUsed1 = 0;
  chainFinisherUsed1 = 1;
  for (const char* name : {"Barbarian", "Paladin"}) {
    className = name;
    runConsoleCommand("CLS");
    showTutorialChainPanel();
    // Only the Barbarian gets colour 11 on the finisher row. The row text is the same for both
    // classes.
    EXPECT_EQ(colorAt(1, 4, 11), className == "Barbarian");
    EXPECT_EQ(row(4).rfind(" ]3[ Final Uppercut   (--Finisher)", 0), 0u);
  }
  // Skillset 2, with its own finisher flag, names a different finisher.
  attackSkillset = 2;
  chainFinisherUsed2 = 1;
  runConsoleCommand("CLS");
  showTutorialChainPanel();
  EXPECT_EQ(row(4).rfind(" ]3[ Roundhouse Kick  (--Finisher)", 0), 0u);
}

TEST_F(TutorialTest, TheHealRowNamesTheWorstAilmentAndSnaresOfferBreakFree) {
  // BLEED outranks WOUND in the heal hint, in colour 12. Once bleed is cleared, WOUND shows in
  // colour 13.
  playerBleed = playerWounded = playerCursed = 1;
  runConsoleCommand("CLS");
  showTutorialChainPanel();
  EXPECT_EQ(row(5), " [4] Heal             (---Heal---) (Use HEAL to cure BLEED!)");
  EXPECT_TRUE(colorAt(1, 5, 12));
  playerBleed = 0;
  runConsoleCommand("CLS");
  showTutorialChainPanel();
  EXPECT_EQ(row(5), " [4] Heal             (---Heal---) (Use HEAL to cure WOUND!)");
  EXPECT_TRUE(colorAt(1, 5, 13));
  // A snare replaces the heal slot and moves BREAK FREE onto row 11.
  playerSnared = 1;
  runConsoleCommand("CLS");
  showTutorialChainPanel();
  EXPECT_EQ(row(5), " [4] -Ensnared-       (----------)");
  EXPECT_EQ(row(11), " [X]" + std::string(32, ' ') + "Oh no! You're ENSNARED! -> [5] BREAK FREE");
  // A pending blow is called off only once the hero is free of every ailment.
  tutorialHpDropPending = 1;
  playerSnared = playerWounded = playerCursed = 0;
  // With no ailment left and blueSlimeRunRefused set, the pending HP drop is cancelled and key 5
  // reads Cry instead of Run.
  blueSlimeRunRefused = 1;
  runConsoleCommand("CLS");
  showTutorialChainPanel();
  EXPECT_EQ(tutorialHpDropPending, 0);
  EXPECT_EQ(row(11), std::string(70, ' ') + "[5] Cry");
}

}  // namespace
