/*
 * Tests of the battle move panel that showSkillMenu draws: each test sets the shared combat state,
 * draws the panel into the captured terminal and compares the printed rows, or checks a word's
 * colour with expectWordColor. The SkillMenu fixture starts every test with all abilities locked
 * and the Reposition MP base at 40. Its helpers draw afresh on each call, so a value set between
 * two calls shows in the next draw. Some draws also change state: barrier counters, mantra turns
 * and the combo multiplier. Several tests check those changes as well as the text.
 */
#include "combat/skill_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/combat_fixture.h"
#include "combat/player_battle_state.h"
#include "state/story.h"

namespace {

// The move panel of a level-10 character against the Goblin, every ability locked.
class SkillMenu : public CombatTest {
 protected:
  // The base SetUp runs first, then every unlock flag, meter and stat the panel reads is zeroed,
  // so no test inherits an unlock or a charged ultimate from the test before it.
  void SetUp() override {
    CombatTest::SetUp();
    riposteUnlocked = barrierUnlocked = chronoCaptureUnlocked = freezingSwapUnlocked = 0;
    sacrificeUnlocked = manaEmbraceUnlocked = adrenalSmashUnlocked = 0;
    mantraUnlocked = ultUnlocked = ultMeter = healPerkUnlocked = 0;
    survivalModeActive = effectiveDexterity = vitality = 0;
    // This base is the "+40 MP" in every Reposition row; armour and shield values add to it, as
    // the Paladin test shows with 40 + 20 = 60.
    repositionMpBase = 40;
    armourRepositionMp = shieldRepositionMp = 0;
    wulfRewardGranted = 0;
  }

  // The terminal and cursor are reset before drawing so printed() holds only this draw's rows. Two
  // calls mean two draws, which matters where a draw changes state.
  std::vector<std::string> panel() {
    terminal.clear();
    terminal.row = terminal.column = 0;
    showSkillMenu();
    return printed();
  }

  // The panel's rows of keys 1, 2 and 3, which follow the first frame line.
  std::vector<std::string> attackRows() {
    const std::vector<std::string> rows = panel();
    // Row 0 is the top frame line, so rows 1 to 3 are keys 1, 2 and 3.
    return {rows.begin() + 1, rows.begin() + 4};
  }

  // The panel row that begins with `start`, or "" when there is none.
  std::string rowStarting(const std::string& start) {
    // The panel is redrawn on every call and the first row with that prefix wins.
    for (const std::string& row : panel()) {
      if (row.rfind(start, 0) == 0) return row;
    }
    return "";
  }
};

// One chain state per case: class, skillset, the three used-move flags and the exact text expected
// on keys 1 to 3.
struct ChainCase {
  const char* className;
  int skillset;
  int starter, linker, finisher;
  const char* key1;
  const char* key2;
  const char* key3;
};

// The key markers show a key's place in the chain: "[n]" for a Starter, ">n<" for a Linker, "]n["
// for a Finisher, and "  n  -Reposition-" once that key's move is spent. The stat bonuses follow
// the values the loop sets, as with vitality 12.5 showing 37.5 [VIT] and dexterity 10 showing 30
// [DEX].
const ChainCase kChainCases[] = {
    {"Barbarian", 1, 0, 0, 0,
     " [1] Cleave           (Starter---)     ( No MP,  50% ATK + 37.5 [VIT] DMG)",
     " [2] Whirlwind        (Starter---)     (+10 MP, 200% ATK, -200 HP)",
     " [3] Frenzy           (Starter---)     (-10 MP,  20% ATK)"},
    {"Barbarian", 1, 1, 0, 0, "  1  -Reposition-     -Restore MP-     (+40 MP)",
     " >2< EX Whirlwind     (--Linker--)     (+10 MP, 250% ATK, -50 HP)",
     " [3] Frenzy           (Starter---)     (-10 MP,  20% ATK)"},
    {"Wizard", 1, 1, 1, 0, "  1  -Reposition-     -Restore MP-     (+40 MP)",
     "  2  -Reposition-     -Restore MP-     (+40 MP)",
     " >3< Energy Nova      (--Linker--)     (-10 MP, 150% ATK)"},
    {"Wizard", 1, 1, 1, 1, "  1  -Reposition-     -Restore MP-     (+40 MP)",
     "  2  -Reposition-     -Restore MP-     (+40 MP)",
     " ]3[ Final Blast      (--Finisher)     (-20 MP, 300% ATK, 100% Crit)"},
    {"Wizard", 1, 0, 1, 1,
     " >1< EX Fireball      (--Linker--)     (+10 MP,  75% ATK + 132 [INT] DMG)",
     "  2  -Reposition-     -Restore MP-     (+40 MP)",
     " ]3[ Final Blast      (--Finisher)     (-20 MP, 250% ATK, 100% Crit)"},
    {"Ranger", 1, 0, 0, 0,
     " [1] Guided Arrow     (Starter---)     ( No MP,  50% ATK + 30 [DEX] DMG)",
     " [2] Multi Shot       (Starter---)     (+10 MP, 200% ATK, -149 HP)",
     " [3] Impale           (Starter---)     (-10 MP,  20% ATK)"},
    {"Barbarian", 2, 0, 0, 0,
     " [1] Brutal Rend      (Starter---)     ( No MP, 100% ATK, Restore 100 HP)",
     " [2] Rupture          (Starter---)     ( No MP, 160% ATK)",
     " [3] Ground Stomp     (Starter---)     (-10 MP,  40% ATK)"},
    {"Wizard", 2, 1, 0, 0, "  1  -Reposition-     -Restore MP-     (+40 MP)",
     " >2< EX Ignite        (--Linker--)     ( No MP, 200% ATK)",
     " [3] Force Slash      (Starter---)     (-10 MP,  40% ATK)"},
    {"Wizard", 2, 0, 1, 0,
     " >1< EX Life Tap      (--Linker--)     ( No MP, 150% ATK, Restore 100 HP)",
     "  2  -Reposition-     -Restore MP-     (+40 MP)",
     " [3] Force Slash      (Starter---)     (-10 MP,  40% ATK)"},
    {"Battlemage", 2, 1, 1, 1, "  1  -Reposition-     -Restore MP-     (+40 MP)",
     "  2  -Reposition-     -Restore MP-     (+40 MP)",
     " ]3[ Mending Gash     (--Finisher)     (-20 MP, 500% ATK, +140 HP)"},
};

// Each chain flag turns its key into the next move; the numbers follow the state.
TEST_F(SkillMenu, TheAttackKeysFollowTheChain) {
  // Only the flags of the case's own skillset are set. The other skillset's flags stay zero
  // because both sets are cleared at the end of each pass; without that clearing, one case's chain
  // state would carry into the next.
  for (const ChainCase& c : kChainCases) {
    SCOPED_TRACE(std::string(c.className) + " skillset " + std::to_string(c.skillset));
    className = c.className;
    vitality = 12.5;
    intelligence = 40;
    dexterity = 10;
    rageMeter = 12;
    healCount = 2;
    // The rows that quote an HP cost read playerHp, so the Ranger's Multi Shot cost is matched
    // against 999 HP.
    playerHp = c.className == std::string("Ranger") ? 999 : 1000;
    attackSkillset = c.skillset;
    (c.skillset == 1 ? chainStarterUsed1 : chainStarterUsed2) = c.starter;
    (c.skillset == 1 ? chainLinkerUsed1 : chainLinkerUsed2) = c.linker;
    (c.skillset == 1 ? chainFinisherUsed1 : chainFinisherUsed2) = c.finisher;
    const std::vector<std::string> rows = attackRows();
    EXPECT_EQ(rows[0], c.key1);
    EXPECT_EQ(rows[1], c.key2);
    EXPECT_EQ(rows[2], c.key3);
    chainStarterUsed1 = chainLinkerUsed1 = chainFinisherUsed1 = 0;
    chainStarterUsed2 = chainLinkerUsed2 = chainFinisherUsed2 = 0;
  }
}

// Druid and Battlemage must draw identical panels. Class "None" gets neither attack keys nor heal
// and still ends on the ">" prompt. With attackSkillset 0 the three attack rows go, so the
// Barbarian's heal moves up to row 1.
TEST_F(SkillMenu, DruidAndBattlemageShareEveryRowAndOtherClassesHaveNone) {
  ultUnlocked = 1;
  ultMeter = 2;
  className = "Druid";
  const std::vector<std::string> druid = panel();
  className = "Battlemage";
  EXPECT_EQ(panel(), druid);
  EXPECT_EQ(druid[1], " [1] Slash            (Starter---)     ( No MP,  50% ATK + 0 [VIT] DMG)");

  className = "None";
  const std::vector<std::string> none = panel();
  for (const std::string& row : none) {
    EXPECT_NE(row.substr(0, 5), " [1] ");
    EXPECT_NE(row.substr(0, 5), " [4] ");
  }
  EXPECT_EQ(none.back(), ">");
  attackSkillset = 0;
  className = "Barbarian";
  EXPECT_EQ(panel()[1], " [4] Heal             (---Heal---)     (-20 MP, Restore 714 HP)");
}

// A snare swaps Cleave's cost for BREAK FREE, and a guarding enemy adds Guard Break to Whirlwind
// in both its Starter and its Linker forms.
TEST_F(SkillMenu, BarbarianRowsAnswerTheSnareAndTheGuard) {
  className = "Barbarian";
  playerSnared = 2;
  enemyGuarding = 1;
  const std::vector<std::string> rows = attackRows();
  EXPECT_EQ(rows[0], " [1] Cleave           (Starter---)     (BREAK FREE + 50% ATK)");
  EXPECT_EQ(rows[1], " [2] Whirlwind        (Starter---)     (+10 MP, 200% ATK, 50% Guard Break)");
  expectWordColor("BREAK FREE", 10);
  expectWordColor("+ 50% ATK", 15);
  chainStarterUsed1 = 1;
  EXPECT_EQ(attackRows()[1],
            " >2< EX Whirlwind     (--Linker--)     (+10 MP, 250% ATK, 50% Guard Break)");
}

// The MP shown is base plus armour, 40 + 20 = 60. The ending follows a priority: the guard first,
// then exposure, then enrage, and none once all three are clear. The test clears them in that
// order.
TEST_F(SkillMenu, TheRepositionRowNamesItsMpAndTheStrongestEnding) {
  className = "Paladin";
  chainStarterUsed1 = 1;
  repositionMpBase = 40;
  armourRepositionMp = 20;
  const std::string head = "  1  -Reposition-     -Restore MP-     (+60";
  enemyGuarding = 1;
  playerExpose = 3;
  enemyEnraged = 2;
  EXPECT_EQ(attackRows()[0], head + " MP, Break Opponent's Guard)");
  enemyGuarding = 0;
  EXPECT_EQ(attackRows()[0], head + " MP, Reduce Exposure Status)");
  playerExpose = 0;
  EXPECT_EQ(attackRows()[0], head + " MP, Reduce Opponent's Enrage)");
  enemyEnraged = 0;
  EXPECT_EQ(attackRows()[0], head + " MP)");
}

// The Ranger's 928 is the same formula without the Paladin's bonus: 750 x 20/21 x 1.3 = 928.57,
// shown as 928, and 5% more gives 975.
TEST_F(SkillMenu, TheHealRowOffersAReadyPerkFirst) {
  className = "Paladin";
  intelligence = 40;
  vitality = 20;
  playerLevel = 10;
  healCount = 1;
  // (10 x 25 + 500) x 20/21 x 1.3, and 5% more for the Paladin's Holy Light.
  EXPECT_EQ(rowStarting(" [4]"), " [4] Holy Light       (---Heal---)     (-20 MP, Restore 975 HP)");
  className = "Ranger";
  EXPECT_EQ(rowStarting(" [4]"),
            " [4] Dazing Heal      (---Heal---)     (-20 MP, 66% Daze, Restore 928 HP)");

  // A ready perk alone keeps the normal heal. Blood Pact takes the row only once the enemy bleeds.
  healPerkUnlocked = 1;
  healPerkReady = 1;
  healPerk = "Blood Pact";
  EXPECT_EQ(rowStarting(" [4]"),
            " [4] Dazing Heal      (---Heal---)     (-20 MP, 66% Daze, Restore 928 HP)");
  enemyBleed = 3;
  EXPECT_EQ(rowStarting(" [4]"),
            " [4] Blood Pact       (Special---)     (-20 MP, Restore HP, 2x Bleed Stacks)");
  expectWordColor("4] Blood", 10);
  expectWordColor("] Blood", 15);
  healPerk = "Aether Grasp";
  playerHp = 400;
  EXPECT_EQ(rowStarting(" [4]"),
            " [4] Aether Grasp     (Special---)     (-20 MP, Restore HP, Restore MP 100%)");
  healPerkReady = 0;
  EXPECT_EQ(rowStarting(" [4]").substr(0, 16), " [4] Dazing Heal");

  // A snare replaces the whole heal row, perk or not.
  playerSnared = 1;
  EXPECT_EQ(rowStarting(" [4]"), " [4] -Ensnared-       (----------)");
  expectWordColor("-Ensnared-", 8);
}

// The run row is third from the end, above the closing frame and the prompt. The test checks the
// chance against dexterity 28, then fightId 4001, then the Blue Slime.
TEST_F(SkillMenu, TheRunLabelShowsTheChanceUntilTheUltimateIsReady) {
  effectiveDexterity = 28;
  EXPECT_EQ(panel()[panel().size() - 3], std::string(65, ' ').replace(0, 0, "") + "[5] Run (37%)");
  fightId = 4001;
  EXPECT_EQ(panel()[panel().size() - 3], std::string(65, ' ') + "[5] Run (29%)");
  enemyName = "Blue Slime";
  EXPECT_EQ(panel()[panel().size() - 3], std::string(65, ' ') + "[5] Run (0%)");

  ultUnlocked = 1;
  // With the ultimate unlocked, its 34-column [R] label shares the run row, and 31 spaces keep
  // "[5]" at column 65 as before.
  EXPECT_EQ(panel()[panel().size() - 3],
            " [R] -Not Ready-      (----------)" + std::string(31, ' ') + "[5] Run (100%)");
  enemyName = "Goblin";
  EXPECT_EQ(panel()[panel().size() - 3],
            " [R] -Not Ready-      (----------)" + std::string(31, ' ') + "[5] Run (33%)");
  fightId = 0;
  playerCursed = 6;
  ultMeter = 2;
  EXPECT_EQ(panel()[panel().size() - 3],
            " [R] -Cursed-         (----------)" + std::string(31, ' ') + "[5] Run (45%)");
  expectWordColor("-Cursed-", 8);
  playerSnared = 1;
  // The BREAK FREE label starts two columns earlier, at 63, with 29 spaces after the [R] label or
  // 63 alone.
  EXPECT_EQ(panel()[panel().size() - 3],
            " [R] -Not Ready-      (----------)" + std::string(29, ' ') + "[5] BREAK FREE");
  expectWordColor("BREAK FREE", 10);
  ultUnlocked = 0;
  EXPECT_EQ(panel()[panel().size() - 3], std::string(63, ' ') + "[5] BREAK FREE");
}

// A charged ultimate takes the run row. The bonuses follow the stats set here: Holy Wrath shows 3
// x intelligence 40 = 120, Blizzard 2 x 40 = 80, and Extinguish and Rain of Arrows 10 x damageRoll
// 80 = 800.
TEST_F(SkillMenu, AReadyUltimateTakesThePlaceOfTheRun) {
  ultUnlocked = 1;
  ultMeter = 2;
  comboCount = 2;
  comboMultiplier = 1.5;
  intelligence = 40;
  damageRoll = 80;
  playerHp = 1000;
  const struct {
    const char* className;
    const char* row;
  } ultimates[] = {
      {"Paladin", " [R] Holy Wrath       (--Ultimate)     (+10 MP, 450% ATK + 120 [INT] DMG)"},
      {"Wizard", " [R] Blizzard         (--Ultimate)     ( No MP, 450% ATK + 80 [INT] DMG)"},
      {"Assassin", " [R] Extinguish       (--Ultimate)     ( No MP, 450% ATK + 800)"},
      {"Ranger", " [R] Rain of Arrows   (--Ultimate)     ( No MP, 450% ATK + 800)"},
      {"Barbarian", " [R] Crushing Blow    (--Ultimate)     ( No MP, 450% ATK, Restore 50 HP)"},
      {"Druid", " [R] Raven Storm      (--Ultimate)     ( No MP, 450% ATK, +20% MAX HP + Heal)"},
  };
  for (const auto& u : ultimates) {
    className = u.className;
    const std::vector<std::string> rows = panel();
    EXPECT_EQ(rows[rows.size() - 3], u.row);
  }
  expectWordColor("R] Raven", 10);
  expectWordColor("] Raven", 15);

  // At full RAGE the Feral form, with the combo multiplier worked out afresh.
  rageMeter = 30;
  // The 9 is set only to show that the draw recomputes the multiplier from comboCount 2 and writes
  // back 1.5.
  comboMultiplier = 9;
  std::vector<std::string> rows = panel();
  EXPECT_EQ(rows[rows.size() - 3],
            " [R] Feral Rage       (--Ultimate)     (+MAX MP, 750% ATK, +ATK BOOST)");
  EXPECT_EQ(comboMultiplier, 1.5);
  expectWordColor("Feral Rage", 10);
  expectWordColor("(--Ultimate)", 15);
  className = "Assassin";
  rows = panel();
  EXPECT_EQ(rows[rows.size() - 3],
            " [R] Feral Barrage    (--Ultimate)     (+MAX MP, 750% ATK, +BONUS DMG)");
}

// Each skillset row names its unlock level. Level 14 shows 5, 10 and 15; at 15 the Mantra and swap
// rows appear, locked at 20; special skillset 2 shows 25, 30 and 35.
TEST_F(SkillMenu, LockedAbilitiesNameTheirLevelsInGrey) {
  playerLevel = 14;
  std::vector<std::string> rows = panel();
  // Frame, Mantra and swap are empty lines below level 15, so only the skillset rows show.
  EXPECT_EQ(
      std::vector<std::string>(rows.begin() + 1, rows.begin() + 4),
      (std::vector<std::string>{" [ ] (Locked - 5)", " [ ] (Locked - 10)", " [ ] (Locked - 15)"}));
  expectWordColor("(Locked - 5)", 8);
  playerLevel = 15;
  rows = panel();
  EXPECT_EQ(std::count(rows.begin(), rows.end(), " [ ] (Locked - 20)"), 2);  // Mantra and swap
  specialSkillset = 2;
  rows = panel();
  EXPECT_EQ(
      std::vector<std::string>(rows.begin() + 3, rows.begin() + 6),
      (std::vector<std::string>{" [ ] (Locked - 25)", " [ ] (Locked - 30)", " [ ] (Locked - 35)"}));
  // Special skillset 3 draws no skillset rows at all.
  specialSkillset = 3;
  EXPECT_EQ(panel().size(), 6u);  // frame, Mantra, swap, run, frame, prompt
}

// Freezing Swap is offered until icyRitualDone is set. After that the swap row's tag shows which
// special skillset is active: Front for 1, Back for 2.
TEST_F(SkillMenu, TheSwapKeyTellsTheFirstSwapFromTheLaterOnes) {
  freezingSwapUnlocked = 1;
  EXPECT_EQ(rowStarting(" [D]"),
            " [D] Freezing Swap    (Special---)     ( Change Lower Skillset + Freeze)");
  expectWordColor("D] Freezing", 10);
  icyRitualDone = 1;
  EXPECT_EQ(rowStarting(" [D]"), " [D] Swap Skillset    (Front-----)     ( Change Lower Skillset)");
  expectWordColor("D] Swap", 15);
  specialSkillset = 2;
  EXPECT_EQ(rowStarting(" [D]"), " [D] Swap Skillset    (------Back)     ( Change Lower Skillset)");
}

// With zero barrier turns the draw resets the stacks to 0 and offers activation.
TEST_F(SkillMenu, TheBarrierRowsKeepItsCountersInRangeAndShowItsCost) {
  riposteUnlocked = barrierUnlocked = 1;
  barrierTurns = 0;
  barrierStacks = 3;
  EXPECT_EQ(rowStarting(" [W]"),
            " [W] Activate Barrier (----------)     (-20 MP, Reduces Incoming Damage)");
  EXPECT_EQ(barrierStacks, 0);

  // Fourteen turns are clamped to 10 by the draw, and the arrow bar shows one ">" per turn, padded
  // to ten columns. The label reads Stack when the previous input was "w" and Refresh otherwise.
  barrierTurns = 14;
  barrierStacks = 2;
  previousBattleInput = "w";
  EXPECT_EQ(rowStarting(" [W]"),
            " [W] Barrier Stack    (--43% DR--)     (-20 MP/Turn (Lvl 2)>>>>>>>>>>)");
  EXPECT_EQ(barrierTurns, 10);
  expectWordColor("-20 MP/Turn", 12);
  expectWordColor(">>>>>>>>>>", 11);
  expectWordColor(" (Lvl 2)", 15);
  previousBattleInput = "q";
  barrierTurns = 3;
  EXPECT_EQ(rowStarting(" [W]"),
            " [W] Barrier Refresh  (--43% DR--)     (-20 MP/Turn (Lvl 2)>>>       )");

  // Riposte: 0.5 x 1.5 x (200 + 1.1 x 200) with one stack, capped at five damage rolls.
  barrierStacks = 1;
  // With one stack this gives 0.5 x 1.5 x (200 + 1.1 x 200) = 315, under the cap of 5 x 100.
  lastEnemyHitDamage = 100;
  damageMitigation = 0.5;
  damageRoll = 100;
  EXPECT_EQ(rowStarting(" [Q]"),
            " [Q] Riposte (Lvl 1)  (----------)     (-30 MP, Deals 315 Damage)");
  // With damageRoll 40 the cap becomes 5 x 40 = 200, which the Ravage row shows.
  damageRoll = 40;  // the stacks go with the turns; the cap of five rolls holds
  barrierTurns = 0;
  wulfRewardGranted = 1;
  EXPECT_EQ(rowStarting(" [Q]"),
            " [Q] Ravage           (----------)     (-30 MP, Deals 200 Damage)");
  lastEnemyHitDamage = 0;
  EXPECT_EQ(rowStarting(" [Q]"), " [Q] Ravage           (----------)     (-30 MP, No Damage)");

  // Below a third of its HP the class special takes key Q while its charge lasts.
  playerHp = 300;
  // At 300 HP the Ranger's Death Knell takes key Q. The Battlemage draws no Q row while
  // classSpecialAvailable stays set, and clearing it brings Ravage back.
  className = "Ranger";
  EXPECT_EQ(rowStarting(" [Q]"),
            " [Q] Death Knell      (Special---)     ( No MP, Deal 10% of Enemy MAX HP)");
  className = "Battlemage";
  EXPECT_EQ(rowStarting(" [Q]"), "");
  classSpecialAvailable = 0;
  EXPECT_EQ(rowStarting(" [Q]").substr(0, 11), " [Q] Ravage");
}

// Chrono Capture needs ultMeter 2. Once a snapshot is taken the row offers Time Retrieval and
// shows the stored HP truncated, so 512.7 reads 512.
TEST_F(SkillMenu, ChronoCaptureAndTheSecondSkillsetFollowTheirState) {
  chronoCaptureUnlocked = sacrificeUnlocked = manaEmbraceUnlocked = adrenalSmashUnlocked = 1;
  EXPECT_EQ(rowStarting(" [E]"), " [E] -Not Ready-      (----------)");
  ultMeter = 2;
  EXPECT_EQ(rowStarting(" [E]"),
            " [E] Chrono Capture   (----------)     (  -ULT, Capture HP and MP)");
  snapshotTaken = 1;
  snapshotHp = 512.7;
  snapshotMp = 40;
  EXPECT_EQ(rowStarting(" [E]"),
            " [E] Time Retrieval   (----------)     ( No MP, Set to 512 HP and 40 MP)");

  // In special skillset 2 the rows change with state. Sacrifice becomes Bloodthrust once the
  // player bleeds and has high HP, Mana Expunge becomes Mana Embrace at 400 HP, and Adrenal Smash
  // appears only against a guarding enemy.
  specialSkillset = 2;
  damageRoll = 100;
  playerMp = 90;
  EXPECT_EQ(rowStarting(" [Q]"),
            " [Q] Sacrifice        (----------)     (-750 HP, Deal 93, Bleed Self)");
  playerBleed = 3;
  playerHp = 100000;
  EXPECT_EQ(rowStarting(" [Q]"),
            " [Q] Bloodthrust      (----------)     ( No MP, Deal 1000, Transfer Bleed)");
  EXPECT_EQ(rowStarting(" [W]"),
            " [W] Mana Expunge     (----------)     (-999 MP, Deal 300 damage)");
  playerHp = 400;
  EXPECT_EQ(rowStarting(" [W]"),
            " [W] Mana Embrace     (----------)     (-999 MP, Restore 900 HP)");
  EXPECT_EQ(rowStarting(" [E]"), " [E] -Not Ready-      (----------)");
  enemyGuarding = 1;
  EXPECT_EQ(rowStarting(" [E]"),
            " [E] Adrenal Smash    (----------)     (-99 MP, 200% ATK, Breaks Guard)");
}

// A strong late character with everything unlocked: every row of every class and state
// fits the 79 columns, and the panel keeps to its 14 rows.
TEST_F(SkillMenu, EveryRowFitsTheConsole) {
  riposteUnlocked = barrierUnlocked = chronoCaptureUnlocked = freezingSwapUnlocked = 1;
  sacrificeUnlocked = manaEmbraceUnlocked = adrenalSmashUnlocked = mantraUnlocked = 1;
  ultUnlocked = 1;
  mantraType = "Invigoration";
  playerLevel = 300;
  playerHp = playerMaxHp = 50000;
  playerMp = playerMaxMp = 5000;
  vitality = intelligence = dexterity = 999.5;
  rageMeter = 29;
  damageRoll = 5000;
  lastEnemyHitDamage = 20000;
  barrierStacks = 6;
  barrierReduction = 0.82;
  comboCount = 50;
  comboMultiplier = 25.5;
  healPerkUnlocked = 1;
  healPerk = "Blood Pact";
  enemyBleed = 1;
  for (const char* name : {"Barbarian", "Paladin", "Assassin", "Wizard", "Ranger", "Druid"}) {
    className = name;
    // The four bits of state cover the combinations. Bit 0 picks the attack skillset. Bit 1 picks
    // the special skillset and starts the mantra. Bit 2 marks the starters used and charges the
    // ultimate. Bit 3 marks the finishers used and starts the barrier.
    for (int state = 0; state < 16; ++state) {
      attackSkillset = 1 + (state & 1);
      specialSkillset = 1 + ((state >> 1) & 1);
      chainStarterUsed1 = chainStarterUsed2 = (state >> 2) & 1;
      chainFinisherUsed1 = chainFinisherUsed2 = (state >> 3) & 1;
      ultMeter = 2 * ((state >> 2) & 1);
      barrierTurns = 6 * ((state >> 3) & 1);
      // The stacks are set again on each pass because a draw can reset them.
      barrierStacks = 6;
      mantraTurns = (state >> 1) & 1;
      const std::vector<std::string> rows = panel();
      // Thirteen printed rows plus the empty opening line make the panel's 14, and the cursor must
      // not pass row 13.
      EXPECT_EQ(rows.size(), 13u) << name << " " << state;  // the opening line is empty
      EXPECT_LE(terminal.row, 13);
      for (const std::string& row : rows) EXPECT_LE(row.size(), 79u) << row;
    }
  }
}

// While the mantra is idle the row offers its type. Once turns remain, it shows Refresh Mantra
// with an arrow bar.
TEST_F(SkillMenu, TheMantraRowOffersTheTypeUntilItRuns) {
  mantraUnlocked = 1;
  mantraType = "Immolation";
  EXPECT_EQ(rowStarting(" [S]"),
            " [S] Immolation       (----------)     ( No MP, MP -> Damage For 5 Turns)");
  mantraType = "Invigoration";
  mantraTurns = 2;
  playerMp = 10;
  EXPECT_EQ(rowStarting(" [S]"),
            " [S] Refresh Mantra   (----------)     ( No MP, (MP -> Heal)>>>>>>         )");
  expectWordColor(">>>>>>", 11);
  // The drawing spends a turn: 20 MP for 200 HP, MP left below 0 for the status panel.
  EXPECT_EQ(mantraTurns, 1);
  EXPECT_EQ(playerMp, -10);
  EXPECT_EQ(playerHp, 1000);
  // With the mantra locked, no S row is drawn, yet the draw still spends one of its turns, taking
  // 3 down to 2.
  mantraUnlocked = 0;
  mantraTurns = 3;
  mantraType = "Reckoning";
  const std::vector<std::string> rows = panel();
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                          [](const std::string& r) { return r.rfind(" [S]", 0) == 0; }),
            0);
  EXPECT_EQ(mantraTurns, 2);
}

}  // namespace
