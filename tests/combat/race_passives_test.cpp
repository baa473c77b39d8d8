/*
 * Runs the race passives, split into three group functions, over tables of cases. runCases gives
 * each case a fresh exchange and writes its race before the set-up and faces, then checks the
 * case's predicate. The last test follows Jotunnar's max-HP bonus through recomputeMaxHp, two
 * procs and resetBattleState.
 */
#include "combat/race_passives.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "combat/player_battle_state.h"
#include "combat_fixture.h"
#include "state/rules.h"

namespace {

// A race, what the test sets up, the faces of its draws and what it checks.
struct RaceCase {
  const char* race;
  // Only printed in a failure message next to the race; no code reads it.
  const char* passive;
  std::function<void()> setUp;
  std::initializer_list<int> faces;
  std::function<bool()> acted;
};

class RacePassives : public CombatTest {
 protected:
  // Nothing needs restoring after a case, since every case writes raceName itself.
  void runCases(const RaceCase* begin, const RaceCase* end, void (*group)()) {
    for (const RaceCase* c = begin; c != end; ++c) {
      freshExchange();
      raceName = c->race;
      c->setUp();
      dice(c->faces);
      group();
      EXPECT_TRUE(c->acted()) << c->race << " " << c->passive;
    }
  }
};

// Lodunia's face of 1 moves from distance 1 to 5, and a 2 stays put. Brauthir's first face
// differs: 3 for SATIATION, 4 followed by a second face for the other two. SATIATION fills 10 HP
// and 0 MP to 1000 and 200.
TEST_F(RacePassives, GroupA) {
  const RaceCase cases[] = {
      {"Lodunia", "HOMEGUARD", [] { distance = 1; }, {1}, [] { return distance == 5; }},
      {"Lodunia", "HOMEGUARD", [] { distance = 1; }, {2}, [] { return distance == 1; }},
      {"Lodunia",
       "BLOODSHIELD",
       [] { playerBleed = 1; },
       {2, 1},
       [] { return avoidNextAttack == 1 && dodgeNextAttack == 1; }},
      {"Brauthir",
       "SATIATION",
       [] { playerHp = 10, playerMp = 0; },
       {3, 2, 1},
       [] { return playerHp == 1000 && playerMp == 200; }},
      // The roll of 100 attack is 100; eight times it, with no clamp of its own.
      {"Brauthir",
       "AMPLE ROAST",
       [] { playerAttack = 100, enemyHp = 500; },
       {4, 1, 100, 1},
       [] { return enemyHp == -300; }},
      {"Brauthir",
       "MOLTEN BREW",
       [] {},
       {4, 2, 5},
       [] { return enemyShock == 1 && enemyBurn == 3; }},
      {"Sestarne", "HOLY LIGHT", [] { playerMp = 200; }, {}, [] { return comboCount == 1; }},
      {"Sestarne",
       "BLAST WARD",
       [] { playerHp = 200, playerHp25 = 250; },
       {1},
       [] { return playerMp == 200; }},
      {"Sestarne", "MYTHIC HAZE", [] { playerCursed = 6; }, {}, [] { return playerCursed == 0; }},
  };
  runCases(std::begin(cases), std::end(cases), applyRacePassivesA);
}

// DIGEST BONE takes 300, three times the attack roll of 100. The Marselon auras land at distance 2
// on three equal faces and none at distance 3. Vassian's heals are each 1% of the maximum: three
// at 400 make 430, REGENERATE alone at 600 makes 610.
TEST_F(RacePassives, GroupB) {
  const RaceCase cases[] = {
      {"Grokarn",
       "DIGEST BONE",
       [] { playerAttack = 100; },
       {1, 100},
       [] { return enemyHp == 700; }},
      {"Grokarn",
       "COPPER MEAL",
       [] { playerHp = 329, rageMeter = 29; },
       {2},
       [] { return rageMeter == 30; }},
      {"Marselon", "SHOCK AURA", [] { distance = 2; }, {1, 1, 1}, [] { return enemyShock == 1; }},
      {"Marselon", "FREEZE AURA", [] { distance = 2; }, {2, 2, 2}, [] { return enemyFreeze == 2; }},
      {"Marselon", "FLAME AURA", [] { distance = 2; }, {3, 3, 3}, [] { return enemyBurn == 3; }},
      {"Marselon", "out of reach", [] { distance = 3; }, {}, [] { return enemyShock == 0; }},
      {"Slavas",
       "BETTER WILL",
       [] { playerCursed = 1, playerHp = 500; },
       {},
       [] { return playerHp == 600; }},
      // Close, below half and with a charged ULT: three heals of 1%.
      {"Vassian",
       "all three",
       [] { playerHp = 400, distance = 2, ultMeter = 2; },
       {},
       [] { return playerHp == 430; }},
      {"Vassian",
       "REGENERATE",
       [] { playerHp = 600, distance = 2; },
       {},
       [] { return playerHp == 610; }},
      {"Slythin", "CUNNING", [] { distance = 5; }, {1}, [] { return distance == 6; }},
      {"Slythin",
       "PATIENCE",
       [] { distance = 3, playerMp = 0; },
       {2},
       [] { return playerMp == 20; }},
  };
  runCases(std::begin(cases), std::end(cases), applyRacePassivesB);
}

// LIFELINK with a face of 10 lifts 100 HP to 350. NIGHTSHADE with INT 50 takes 150, but not when
// turnNumber is 0 or the enemy is at 1% or less. Goern avoids on 15 below 10%, needs 19 at exactly
// 10%, and below half avoids on 20, which fails at exactly half. OVERFLOW heals 50 and raises the
// divisor from 1.2 to 1.4.
TEST_F(RacePassives, GroupC) {
  const RaceCase cases[] = {
      {"Huskian",
       "GUARD CRUSH",
       [] { enemyGuarding = 1; },
       {2, 1},
       [] { return enemyGuarding == 0; }},
      {"Huskian",
       "BLOODSCENT",
       [] { enemyBleed = 1, rageMeter = 30; },
       {1},
       [] { return rageMeter == 31; }},
      {"Huskian", "LIFELINK", [] { playerHp = 100; }, {10}, [] { return playerHp == 350; }},
      {"Kraste",
       "NIGHTSHADE",
       [] { intelligence = 50, playerMp = 100; },
       {1},
       [] { return enemyHp == 850; }},
      {"Kraste",
       "not on the set-up pass",
       [] { turnNumber = 0; },
       {1},
       [] { return enemyHp == 1000; }},
      {"Kraste",
       "not at 1% or less",
       [] { enemyHp = 10, playerMp = 5; },
       {1},
       [] { return enemyHp == 10; }},
      {"Kraste", "ICY COMPLEX", [] { playerMp = 0; }, {5}, [] { return enemyFreeze == 2; }},
      {"Goern", "below 10%", [] { playerHp = 99; }, {15}, [] { return avoidNextAttack == 1; }},
      {"Goern", "at 10%", [] { playerHp = 100; }, {18}, [] { return avoidNextAttack == 0; }},
      {"Goern", "at 10%", [] { playerHp = 100; }, {19}, [] { return avoidNextAttack == 1; }},
      {"Goern", "below half", [] { playerHp = 499; }, {20}, [] { return avoidNextAttack == 1; }},
      {"Goern", "at half", [] { playerHp = 500; }, {20}, [] { return avoidNextAttack == 0; }},
      {"Silian",
       "OVERFLOW",
       [] { ultMeter = 2, vitality = 60, playerHp = 500, avoidHealDivisor = 1.2; },
       {},
       [] { return playerHp == 550 && avoidHealDivisor == 1.4; }},
      {"Human", "HOMEOSTASIS", [] { rageMeter = 29; }, {}, [] { return rageMeter == 31; }},
  };
  runCases(std::begin(cases), std::end(cases), applyRacePassivesC);
}

// VIT 100 at 10 per point is a 1000 VIT part, and the maximum comes to 1200 before any bonus.
TEST_F(RacePassives, JotunnarSetsItsBonusOnceAndTheResetClearsIt) {
  raceName = "Jotunnar";
  vitality = 100;
  healthPerVitality = 10;
  bonusMaxHp = 0;
  recomputeMaxHp();
  // ASSERT stops the test here, since every later number rests on this 1200.
  ASSERT_EQ(playerMaxHp, 1200);
  // A proc runs twice; an added bonus would show 200 on the second pass instead of the same 100.
  for (int proc = 0; proc < 2; ++proc) {
    playerHp = 200;
    dice({5});
    applyRacePassivesC();
    EXPECT_EQ(maxHpBonus, 100);    // 10% of the VIT part, set and not added
    EXPECT_EQ(playerMaxHp, 1320);  // 1100 x 1.2
    // The proc's 100 bonus is also healed, taking 200 HP to 300.
    EXPECT_EQ(playerHp, 300);
  }
  // After the reset, the bonus is gone and the maximum falls back to 1200.
  resetBattleState();
  EXPECT_EQ(maxHpBonus, 0);
  EXPECT_EQ(playerMaxHp, 1200);
}

}  // namespace
