/*
 * Tests runBossPhaseEvents, which compares the current enemy's hp with fractions of its max hp
 * and, the first time each fraction is crossed, shows an alert and a framed phase screen, changes
 * the boss's stats and puts effects on the player. The fraction and the effects depend on the
 * boss's name. boss() sets up the enemy, and runOnce() counts the key waits one call takes, which
 * is two for each event that fires. The flags bossPhase66Done, bossPhase33Done and bossPhase25Done
 * carry over between calls, so tests set them directly to place a boss past earlier events. Some
 * bosses also apply a lasting rule on every later call without showing a screen.
 */
#include "combat/boss_phase_events.h"

#include <gtest/gtest.h>

#include "bosses/matron_pictures.h"
#include "combat/battle_play_support.h"
#include "combat/combat_state.h"
#include "combat/player_battle_state.h"

namespace {

// The border row of every phase screen: a plus, 77 dashes and a plus, 79 characters in all.
const std::string kFrame = "+" + std::string(77, '-') + "+";

class BossPhaseTest : public BattlePlayTest {
 protected:
  // The defaults of max 1000 and attack 100 mean the hp alone sets the fraction, so 200 means 20%.
  void boss(const char* name, double hp, double maxHp = 1000, double attack = 100) {
    enemyName = name;
    enemyHp = hp;
    enemyMaxHp = maxHp;
    enemyAttack = attack;
  }
  // Runs one call with plenty of keys; returns the key waits it took.
  int runOnce() {
    // Twenty keys is more than the six waits the busiest case needs. With too few keys the call
    // throws KeysExhausted, as the Matron picture test relies on.
    keys(std::string(20, 'k'));
    const int before = device->keyWaits;
    runBossPhaseEvents();
    const int waits = device->keyWaits - before;
    while (device->keysLeft() > 0) device->waitKey(false);
    return waits;
  }
};

TEST_F(BossPhaseTest, ABossAboveItsFirstFractionShowsNothing) {
  // At 700 of 1000, which is 70%, none of the Doctor's events fire. Attack and flags stay
  // untouched.
  boss("The Doctor", 700);
  EXPECT_EQ(runOnce(), 0);
  EXPECT_EQ(bossPhase66Done, 0);
  EXPECT_EQ(enemyAttack, 100);
}

TEST_F(BossPhaseTest, TheDoctorTakenToTwentyPercentShowsBothScreensInOrder) {
  // 200 of 1000 crosses both of the Doctor's fractions in one call. Attack goes from 100 to 125,
  // max hp doubles to 2000, and hp rises by 1000 to 1200.
  boss("The Doctor", 200);
  EXPECT_EQ(runOnce(), 4);  // two alerts and two phase screens
  EXPECT_EQ(enemyAttack, 125);
  EXPECT_EQ(enemyMaxHp, 2000);
  EXPECT_EQ(enemyHp, 1200);
  EXPECT_EQ(row(1), "> The Doctor has SUMMONED his minions, GAINING 1000 health!");
  EXPECT_EQ(screensShowing("> Minions! I need more scalpels!"), 1);
  EXPECT_EQ(screensShowing("> Minions! Come quickly, I need your help!"), 1);
  // The phase screen: banner, portrait, taunt between frame lines.
  const auto& screens = device->keptScreens();
  // The last kept screen belongs to the second event. Rows 0, 21 and 23 are frame rows, row 1 is
  // the banner, rows 2 to 20 hold the portrait, and row 22 holds the taunt.
  std::istringstream text(screens[screens.size() - 1]);
  std::vector<std::string> rows;
  for (std::string line; std::getline(text, line);) rows.push_back(line);
  EXPECT_EQ(rows[0], kFrame);
  EXPECT_NE(rows[1].find(">> The Doctor <<"), std::string::npos);
  EXPECT_EQ(rows[21], kFrame);
  EXPECT_EQ(rows[22], "> Minions! Come quickly, I need your help!");
  EXPECT_EQ(rows[23], kFrame);
  // Healed above the line again, no screen comes back.
  enemyHp = 10;
  EXPECT_EQ(runOnce(), 0);
}

TEST_F(BossPhaseTest, TheFallenHealsAtOnceSoTheSecondEventWaits) {
  // The first event heals The Fallen to 1000, which is above its second fraction, so only one
  // event runs (two waits). The second event runs on a later call once hp is 300.
  boss("The Fallen", 200);
  EXPECT_EQ(runOnce(), 2);
  EXPECT_EQ(enemyHp, 1000);
  EXPECT_EQ(bossPhase33Done, 0);
  enemyHp = 300;
  playerCursed = 0;
  raceName = "Human";
  EXPECT_EQ(runOnce(), 2);
  EXPECT_EQ(row(1), "> The Fallen has set an ONGOING CURSE you!");
  EXPECT_GT(playerCursed, 0);  // the lasting curse starts in the same call
}

TEST_F(BossPhaseTest, TheTerminalIsSetAblazeAndShowsItsHp) {
  // At 300 both events fire. The shroud affix and the hidden-hp flag are cleared,
  // translocationMeter goes from 0 to 1 and burn is set. A later call raises the meter to 2 with
  // no screen.
  boss("The Terminal", 300);
  enemyAffix1 = "<SHROUDED> ";
  enemyHpHidden = 1;
  translocationMeter = 0;
  EXPECT_EQ(runOnce(), 4);
  EXPECT_EQ(enemyAffix1, "");
  EXPECT_EQ(enemyHpHidden, 0);
  EXPECT_EQ(translocationMeter, 1);
  EXPECT_EQ(enemyBurn, 1);
  runOnce();
  EXPECT_EQ(translocationMeter, 2);
}

TEST_F(BossPhaseTest, TheLastGuardianCanShowThreeScreensInOneTurn) {
  // At 100 of 1000 all three of the Eternal Guardian's events fire in one turn, which is six
  // waits. Attack ends at 50, and the player is blinded and bleeds 110.
  boss("Eternal Guardian", 100, 1000, 10);
  EXPECT_EQ(runOnce(), 6);
  EXPECT_EQ(enemyAttack, 50);
  EXPECT_EQ(bossPhase25Done, 1);
  EXPECT_EQ(playerBlinded, 1);
  EXPECT_EQ(playerBleed, 110);
}

TEST_F(BossPhaseTest, TheMatronsThreeScreensShowHerPicturesInRed) {
  // Each screen is left open at its key: the picture is still there to read.
  const struct {
    double hp;
    double* earlier[2];  // the events already run
    const BossPictureRows* picture;
    const char* taunt;
    std::int64_t waitedMs;  // the alert's 500 ms, then the phase screen's own
  } cases[] = {
      {700,
       {nullptr, nullptr},
       &kMatronEncounterPicture,
       "> Who are you to oppose me?! This ends here.",
       1000},
      {400, {&bossPhase66Done, nullptr}, &kMatronPortraitPicture, "> None shall survive.", 1000},
      {200,
       {&bossPhase66Done, &bossPhase33Done},
       &kMatronFallPicture,
       "> Puny mortal... this is the end.",
       500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.taunt);
    // Clears the flags and stats left by the previous case before the next boss is set.
    resetBattleState();
    boss("The Matron", c.hp);
    for (double* done : c.earlier) {
      if (done) *done = 1;
    }
    // A single key: the first wait takes it and the next wait throws, which leaves the screen on
    // the terminal to check.
    keys("k");
    const std::int64_t start = device->nowMs();
    EXPECT_THROW(runBossPhaseEvents(), KeysExhausted);
    // Key waits take a moment of their own; the 500 ms delays are what count.
    EXPECT_GE(device->nowMs() - start, c.waitedMs);
    // Allows up to 100 ms of slack over the expected delays.
    EXPECT_LT(device->nowMs() - start, c.waitedMs + 100);
    EXPECT_EQ(row(0), kFrame);
    // Checks that nothing is printed before the banner on row 1.
    EXPECT_EQ(row(1).find_first_not_of(' '), row(1).find(">> The Matron <<"));
    EXPECT_EQ(row(2), kFrame);
    for (int i = 0; i < 18; ++i) {
      std::string want = (*c.picture)[i];
      // The picture rows are compared without trailing spaces.
      want.erase(want.find_last_not_of(' ') + 1);
      EXPECT_EQ(row(3 + i), want) << "row " << i;
      // The colour is checked at the first marked cell of each non-blank picture row.
      const int x = static_cast<int>(want.find_first_not_of(' '));
      if (x >= 0) {
        EXPECT_TRUE(colorAt(x, 3 + i, 12)) << "row " << i;
      }
    }
    EXPECT_EQ(row(21), kFrame);
    EXPECT_EQ(row(22), c.taunt);
    EXPECT_TRUE(colorAt(0, 22, 15));
    EXPECT_EQ(row(23), kFrame);
  }
}

TEST_F(BossPhaseTest, TheMatronRefillsTwiceThenKeepsTheHeroPoisonedAndBleeding) {
  // 400 is below both 75% and 50%, so two events fire. The second event refills hp to 1000, which
  // is why the 25% event waits.
  boss("The Matron", 400);
  playerPoison = playerWounded = playerBleed = 0;
  // Below half at once: the 75% and the 50% screens in one turn, and she is whole again.
  EXPECT_EQ(runOnce(), 4);
  EXPECT_EQ(screensShowing("> Who are you to oppose me?! This ends here."), 1);
  EXPECT_EQ(screensShowing("> None shall survive."), 1);
  EXPECT_EQ(row(1), "> The Matron has KNOCKED you back, WOUNDING you!");
  EXPECT_EQ(enemyHp, 1000);
  EXPECT_EQ(playerWounded, 1);
  EXPECT_EQ(playerPoison, 1);
  EXPECT_EQ(bossPhase25Done, 0);
  EXPECT_EQ(playerBleed, 0);

  // The bile keeps poisoning; a stronger poison is left alone.
  enemyHp = 300;
  playerPoison = 0;
  EXPECT_EQ(runOnce(), 0);
  EXPECT_EQ(playerPoison, 1);
  playerPoison = 4;
  runOnce();
  EXPECT_EQ(playerPoison, 4);

  // 240 is below 250, a quarter of 1000, so the last event fires: hp refills and bleed is set to
  // 110.
  enemyHp = 240;
  EXPECT_EQ(runOnce(), 2);
  EXPECT_EQ(row(1), "> You have been deeply GASHED and are BLEEDING out!");
  EXPECT_EQ(enemyHp, 1000);
  EXPECT_EQ(playerBleed, 110);
  // The gash bleeds on every later turn, and no screen comes back.
  playerBleed = 3;
  enemyHp = 10;
  EXPECT_EQ(runOnce(), 0);
  EXPECT_EQ(playerBleed, 110);
}

TEST_F(BossPhaseTest, TheMatronSeenFromHerFirstScreenOnlyPoisons) {
  // 740 is below 75% but above 50%, so only the poison event runs and hp stays at 740.
  boss("The Matron", 740);
  playerPoison = 0;
  EXPECT_EQ(runOnce(), 2);
  EXPECT_EQ(row(1), "> The Matron has completely COATED your skin in POISONOUS BILE!");
  EXPECT_EQ(enemyHp, 740);
  EXPECT_EQ(playerPoison, 1);
  EXPECT_EQ(playerWounded, 0);
  EXPECT_EQ(bossPhase33Done, 0);
}

TEST_F(BossPhaseTest, LastingRulesOfLaterBosses) {
  // With its 33 event done, C.Y.N. moves the enemy's bleed onto the player: 3 + 12 = 15, and the
  // enemy's bleed drops to 0.
  boss("C.Y.N.", 900);
  bossPhase33Done = 1;
  enemyBleed = 12;
  playerBleed = 3;
  runOnce();
  EXPECT_EQ(playerBleed, 15);
  EXPECT_EQ(enemyBleed, 0);

  resetBattleState();
  boss("A.D.A.M.", 900);
  bossPhase66Done = 1;
  playerBleed = 0;
  runOnce();
  EXPECT_EQ(playerBleed, 110);
  EXPECT_EQ(enemyBurn, 1);

  resetBattleState();
  // At 300 two events fire. The poison of 4 from the first event is not lowered by the second, and
  // the enemy bleeds 110.
  boss("The Reaper", 300);
  playerPoison = 0;
  EXPECT_EQ(runOnce(), 4);
  EXPECT_EQ(playerPoison, 4);  // the blinding poison of the first event stays
  EXPECT_EQ(enemyBleed, 110);
}

TEST_F(BossPhaseTest, TrainingAndTheSlimeWithoutTheTutorial) {
  // The Virtual Machine fully restores the player's hp. Outside the tutorial the Blue Slime loses
  // 50 hp and bleeds 110. A name with no rule takes no waits and leaves bleed alone.
  boss("Virtual Machine", 500);
  playerHp = 1;
  runOnce();
  EXPECT_EQ(playerHp, playerMaxHp);

  boss("Blue Slime", 1000);
  tutorialOn = 0;
  runOnce();
  EXPECT_EQ(enemyHp, 950);
  EXPECT_EQ(enemyBleed, 110);

  boss("Ordinary Rat", 100);
  enemyBleed = 3;
  EXPECT_EQ(runOnce(), 0);
  EXPECT_EQ(enemyBleed, 3);
}

TEST_F(BossPhaseTest, TheTutorialSlimeHealsTheHeroAndBleedsFromTurn28) {
  // On turn 27 the tutorial slime heals the player from 500 to 550, fills MP to its max of 60,
  // clears the enemy's stun and sets no bleed. On turn 28, with the drop pending, hp is set to
  // 250, the pending flag is cleared and bleed starts at 110.
  boss("Blue Slime", 1000);
  tutorialOn = 1;
  blueSlimeFight = 1;
  playerMaxHp = 1000;
  playerHp = 500;
  playerMaxMp = 60;
  playerMp = 55;
  turnNumber = 27;
  enemyStun = 2;
  runOnce();
  EXPECT_EQ(playerHp, 550);
  EXPECT_EQ(playerMp, 60);
  EXPECT_EQ(enemyBleed, 0);
  EXPECT_EQ(enemyStun, 0);
  turnNumber = 28;
  tutorialHpDropPending = 1;
  runOnce();
  EXPECT_EQ(playerHp, 250);
  EXPECT_EQ(tutorialHpDropPending, 0);
  EXPECT_EQ(enemyBleed, 110);
}

}  // namespace
