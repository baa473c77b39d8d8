/*
 * Presses the class keys Q, W and E and the ultimate key R through dispatchBattleCommand, with one
 * table per class. runTable resets the exchange, sets the class name and a damage roll of 100, and
 * locks every ability. It then lets each row's setup unlock what it needs, scripts the move's dice
 * and clears the audio log before the press. Afterwards it checks the first printed line, the
 * row's own assertions, how often the named sound cue played and the dice script. Keys appear in
 * both letter cases across the rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/battle_loop.h"
#include "combat/combat_state.h"
#include "combat/player_battle_state.h"
#include "combat_fixture.h"
#include "runtime/audio.h"

namespace {

// One press of a special or the ultimate: what is set before it, the key, the move's own
// dice (then the upkeep's), the line it prints and what it leaves behind.
struct SpecialCase {
  const char* label;
  // setup runs after the reset and after every ability is locked, so it alone decides which
  // abilities are unlocked.
  void (*setup)();
  // The raw key text handed to the battle's command table.
  const char* word;
  // These faces are appended to an emptied script, so they are the first draws of the press.
  // Anything the upkeep draws after them is unscripted.
  std::vector<int> moveFaces;
  const char* line;
  // Runs after the first printed line has been compared, and reads the globals the press left
  // behind.
  void (*check)();
  const char* effect = nullptr;  // played exactly `times` times
  // A times of 0 asserts that the cue never played, as in the refused abilities.
  int times = 1;
};

// The Q, W, E and R keys through the battle's own command table, one press per case,
// against the fixture's Goblin (1000 HP) with 1000/1000 HP, 100/200 MP and a damage roll
// of 100.
class Specials : public CombatTest {
 protected:
  // The effects are loaded after the base fixture's setup, once per test, before any table row
  // runs.
  void SetUp() override {
    CombatTest::SetUp();
    loadAllEffects();
  }

  void runTable(const char* name, const std::vector<SpecialCase>& cases) {
    for (const SpecialCase& c : cases) {
      SCOPED_TRACE(std::string(name) + ": " + c.label);
      freshExchange();
      className = name;
      damageRoll = 100;
      // Every unlock flag is cleared here, so an ability only works in a row whose setup sets its
      // flag.
      riposteUnlocked = barrierUnlocked = chronoCaptureUnlocked = sacrificeUnlocked = 0;
      manaEmbraceUnlocked = adrenalSmashUnlocked = ultUnlocked = 0;
      c.setup();
      // dice takes a std::initializer_list, which cannot be built from a runtime vector. The
      // script is emptied this way and the faces are appended directly.
      dice(std::initializer_list<int>{});
      combatDrawScript.faces.insert(combatDrawScript.faces.end(), c.moveFaces.begin(),
                                    c.moveFaces.end());
      // Clearing the log makes effects() count only the cues from this one press.
      audioLog().clear();
      dispatchBattleCommand(c.word);
      // The upkeep that ends the action draws from the seeded engines once the move's own
      // faces are spent; only the move's draws are checked face by face.
      std::erase_if(combatDrawScript.misfits,
                    [](const std::string& misfit) { return misfit.rfind("unscripted", 0) == 0; });
      const std::vector<std::string> rows = printed();
      // ASSERT_FALSE returns from runTable and ends the whole table, so front() is never read from
      // an empty vector.
      ASSERT_FALSE(rows.empty());
      EXPECT_EQ(rows.front(), c.line);
      c.check();
      if (c.effect != nullptr) {
        EXPECT_EQ(effects(c.effect), c.times) << c.effect;
      }
      // checkDice runs after the unscripted misfits are erased, so it judges only the move's own
      // faces.
      checkDice();
    }
  }

  // A log line counts when it starts with "effect", the id and a space. The trailing space keeps a
  // count for BUlt from also counting BUlt2.
  static int effects(const std::string& id) {
    int count = 0;
    for (const auto& line : audioLog()) count += line.rfind("effect " + id + " ", 0) == 0;
    return count;
  }
};

// The ultimate's hit from an attack of 100: R 20, F 24, combo 0.5.
void readyUltimate() {
  // A meter of 2 is the ready level; the Wizard row with 1.9 is refused.
  ultUnlocked = 1;
  ultMeter = 2;
  playerAttack = 100;
}

// Full RAGE of 30 makes the ultimate empowered. The Goblin is raised to 5000 HP, above the 1455
// and 1355 hits the empowered rows expect.
void readyEmpoweredUltimate() {
  readyUltimate();
  rageMeter = 30;
  enemyHp = enemyMaxHp = 5000;
}

TEST_F(Specials, Barbarian) {
  runTable("Barbarian",
           {
               {"Subsistence heals and clears the statuses, once a fight",
                [] {
                  // Subsistence restores HP to full and clears bleed without spending MP, then
                  // sets classSpecialAvailable to 0.
                  riposteUnlocked = 1;
                  playerHp = 300;
                  playerBleed = 5;
                },
                "q",
                {},
                "> You have RESTORED all of your Health!",
                [] {
                  EXPECT_EQ(playerHp, 1000);
                  EXPECT_EQ(playerBleed, 0);
                  EXPECT_EQ(classSpecialAvailable, 0);
                  EXPECT_EQ(playerMp, 100);
                },
                "GHeal"},
               {"with the special spent, Q is Riposte, which spends the Barrier",
                [] {
                  riposteUnlocked = 1;
                  playerHp = 300;
                  // With the special spent, Riposte costs 30 MP (100 to 70), empties both barrier
                  // counters and adds one to the combo. With two barrier stacks it reflects 265
                  // from a last enemy hit of 100.
                  classSpecialAvailable = 0;
                  lastEnemyHitDamage = 100;
                  barrierStacks = 2;
                  barrierTurns = 3;
                },
                "Q",
                {},
                "> You have reflected 265 DAMAGE!",
                [] {
                  EXPECT_EQ(playerMp, 70);
                  EXPECT_EQ(barrierStacks + barrierTurns, 0);
                  EXPECT_EQ(comboCount, 1);
                },
                "GRiposte"},
               {"Sacrifice bleeds the enemy first and prints what it deals",
                [] {
                  // Sacrifice prints 750 HP, three quarters of the 1000 maximum, and puts 7 BLEED
                  // on the player; specialSkillset drops from 2 to 1.
                  sacrificeUnlocked = 1;
                  specialSkillset = 2;
                },
                "q",
                {},
                "> You have SACRIFICED 750 HP, dealt 23 damage, and bled yourself.",
                [] {
                  EXPECT_EQ(playerBleed, 7);
                  EXPECT_EQ(specialSkillset, 1);
                },
                "GSacrifice"},
               {"Adrenal Smash is always critical and costs 99 MP",
                [] {
                  // The Barbarian's smash is critical here at 400. It takes 99 MP from 150,
                  // removes the enemy's guard and drops specialSkillset to 1.
                  adrenalSmashUnlocked = 1;
                  specialSkillset = 2;
                  playerMp = 150;
                  enemyGuarding = 1;
                },
                "e",
                {},
                "> CRITICAL! You have SMASHED Goblin for 400 damage.",
                [] {
                  EXPECT_EQ(playerMp, 51);
                  EXPECT_EQ(enemyGuarding, 0);
                  EXPECT_EQ(specialSkillset, 1);
                },
                "GAdrenalSmash"},
               {"the ultimate heals 5% and spends the ULT meter",
                [] {
                  // With face 1 the ultimate hits for 514. Afterwards the ULT meter is 0,
                  // guardianEnergy is 1 and the combo is back to 0.
                  readyUltimate();
                  playerHp = 500;
                },
                "r",
                {1},
                "> You have PULVERIZED Goblin for 514 damage.",
                [] {
                  EXPECT_EQ(ultMeter, 0);
                  EXPECT_EQ(guardianEnergy, 1);
                  EXPECT_EQ(comboCount, 0);
                },
                "BUlt"},
               {"with full RAGE it is empowered: x6, 10% of the enemy's HP, +5 ATK turns",
                readyEmpoweredUltimate,
                "R",
                {1},
                "> You have PULVERIZED Goblin for 1455 damage.",
                [] {
                  // The empowered form also empties RAGE, brings MP to the 200 maximum and starts
                  // attack-buff turns.
                  EXPECT_EQ(rageMeter, 0);
                  EXPECT_EQ(playerMp, 200);
                  EXPECT_GT(attackBuff, 0);
                  EXPECT_EQ(ultMeter, 0);
                },
                "BUlt2"},
               {"an ensnared player is refused without a cue; RAGE stays",
                [] {
                  // With both ENSNARED and CURSED set, the ensnared refusal is the line printed.
                  // The meter is still emptied and the BUlt2 cue does not play.
                  readyEmpoweredUltimate();
                  playerSnared = 1;
                  playerCursed = 1;
                },
                "r",
                {},
                "> -- ABILITY HAS FAILED: YOU ARE ENSNARED --",
                [] { EXPECT_EQ(ultMeter, 0); },
                "BUlt2",
                0},
           });
}

TEST_F(Specials, Paladin) {
  runTable("Paladin",
           {
               {"Mana Tide fills the MP",
                [] { riposteUnlocked = 1, playerHp = 329; },
                "q",
                {},
                "> You have RESTORED all of your Mana!",
                [] {
                  EXPECT_EQ(playerMp, 200);
                  EXPECT_EQ(classSpecialAvailable, 0);
                },
                "GHeal"},
               {"at exactly a third of the HP it is Riposte, which heals half of what it reflects",
                [] {
                  // The Paladin's Riposte reflects 155 from a last hit of 100, costs 30 MP and
                  // leaves classSpecialAvailable at 1.
                  riposteUnlocked = 1;
                  playerMaxHp = 1000;
                  playerHp = 330;
                  lastEnemyHitDamage = 100;
                },
                "q",
                {},
                "> You have reflected 155 DAMAGE!",
                [] {
                  EXPECT_EQ(playerMp, 70);
                  EXPECT_EQ(classSpecialAvailable, 1);
                },
                "GRiposte"},
               {"Riposte needs 30 MP",
                [] {
                  // Below 30 MP the refusal keeps the MP and plays the GIncorrect cue, but does
                  // not count a wrong key.
                  riposteUnlocked = 1;
                  playerMp = 29;
                },
                "q",
                {},
                "> -- ABILITY HAS FAILED: NOT ENOUGH MP --",
                [] {
                  EXPECT_EQ(playerMp, 29);
                  EXPECT_EQ(wrongKeyCount, 0);
                },
                "GIncorrect"},
               {"the ultimate adds three times INT and 10 MP",
                [] {
                  // INT 10 raises the face-1 hit from 514 to 619, and the ultimate gives 10 MP,
                  // taking it from 100 to 110.
                  readyUltimate();
                  intelligence = 10;
                },
                "r",
                {1},
                "> You have PULVERIZED Goblin for 619 damage.",
                [] { EXPECT_EQ(playerMp, 110); },
                "PUlt"},
               {"a critical ultimate deals twice the triple hit",
                [] {
                  readyUltimate();
                  // A critical with the same face gives 1040, with the Goblin raised to 5000 HP.
                  criticalHit = 1;
                  enemyHp = enemyMaxHp = 5000;
                },
                "r",
                {1},
                "> CRITICAL! You have PULVERIZED Goblin for 1040 damage.",
                [] {},
                "PUlt"},
               {"the empowered form adds five MP-buff turns",
                readyEmpoweredUltimate,
                "r",
                {1},
                "> You have PULVERIZED Goblin for 1455 damage.",
                [] {
                  // The Paladin's empowered form starts MP-buff turns and brings MP to 200.
                  EXPECT_GT(mpBuff, 0);
                  EXPECT_EQ(playerMp, 200);
                },
                "PUlt2"},
           });
}

TEST_F(Specials, Assassin) {
  runTable("Assassin", {
                           {"Death Knell deals a tenth of the enemy's maximum HP",
                            [] {
                              // At 100 HP, Q is Death Knell and deals 100, a tenth of the Goblin's
                              // 1000 maximum HP.
                              riposteUnlocked = 1;
                              playerHp = 100;
                            },
                            "q",
                            {},
                            "> You have SMASHED Goblin for 100 DAMAGE!",
                            [] {},
                            "GRiposte"},
                           {"Bloodthrust hands the player's BLEED to the enemy",
                            [] {
                              // Bloodthrust with face 4 clears all 14 BLEED from the player, deals
                              // 100 and adds one to the combo.
                              sacrificeUnlocked = 1;
                              specialSkillset = 2;
                              playerBleed = 14;
                              playerHp = 600;
                            },
                            "q",
                            {4},
                            "> You have TRANSFERRED BLEED! and dealt 100 damage.",
                            [] {
                              EXPECT_EQ(playerBleed, 0);
                              EXPECT_EQ(comboCount, 1);
                            },
                            "GBloodthrust"},
                           {"Adrenal Smash without a critical",
                            [] {
                              // With face 4 the Assassin's smash is not critical: 200, twice the
                              // roll, for all 99 MP.
                              adrenalSmashUnlocked = 1;
                              specialSkillset = 2;
                              playerMp = 99;
                              enemyGuarding = 1;
                            },
                            "E",
                            {4},
                            "> You have SMASHED Goblin for 200 damage.",
                            [] { EXPECT_EQ(playerMp, 0); },
                            "GAdrenalSmash"},
                           {"Adrenal Smash against a calm enemy fails and keeps the MP",
                            [] {
                              // Without enemyGuarding the smash fails. It keeps the 150 MP but
                              // still drops specialSkillset to 1 and plays GIncorrect.
                              adrenalSmashUnlocked = 1;
                              specialSkillset = 2;
                              playerMp = 150;
                            },
                            "e",
                            {},
                            "> -- ABILITY HAS FAILED --",
                            [] {
                              EXPECT_EQ(playerMp, 150);
                              EXPECT_EQ(specialSkillset, 1);
                            },
                            "GIncorrect"},
                           {"Adrenal Smash needs 99 MP",
                            [] {
                              // At 98 MP the refusal prints the MP message, and the smash cue does
                              // not play.
                              adrenalSmashUnlocked = 1;
                              specialSkillset = 2;
                              playerMp = 98;
                              enemyGuarding = 1;
                            },
                            "e",
                            {},
                            "> -- ABILITY HAS FAILED: NOT ENOUGH MP --",
                            [] { EXPECT_EQ(playerMp, 98); },
                            "GAdrenalSmash",
                            0},
                           {"the empowered ultimate first cuts ten damage rolls",
                            readyEmpoweredUltimate,
                            "r",
                            {1},
                            "> You have PULVERIZED Goblin for 1355 damage.",
                            [] {},
                            "AUlt2"},
                           {"a cursed player's ultimate is refused",
                            [] {
                              // A curse refuses the Assassin's ultimate. The meter is still
                              // emptied and no AUlt cue plays.
                              readyUltimate();
                              playerCursed = 1;
                            },
                            "r",
                            {},
                            "> -- ABILITY HAS FAILED: YOU ARE CURSED --",
                            [] { EXPECT_EQ(ultMeter, 0); },
                            "AUlt",
                            0},
                       });
}

TEST_F(Specials, Wizard) {
  runTable("Wizard", {
                         {"Mana Tide",
                          [] { riposteUnlocked = 1, playerHp = 1; },
                          "q",
                          {},
                          "> You have RESTORED all of your Mana!",
                          [] { EXPECT_EQ(playerMp, 200); },
                          "GHeal"},
                         {"the ultimate may freeze and adds INT times a d3",
                          [] {
                            // Faces 4 and 2 feed the Wizard's ultimate: the hit is 584 and the
                            // enemy ends frozen.
                            readyUltimate();
                            intelligence = 10;
                          },
                          "r",
                          {4, 2},
                          "> You have PULVERIZED Goblin for 584 damage.",
                          [] { EXPECT_GT(enemyFreeze, 0); },
                          "WUlt"},
                         {"Mana Expunge turns all MP into damage",
                          [] {
                            // Mana Expunge turns 90 MP into 300 damage, leaves 0 MP and drops
                            // specialSkillset to 1.
                            manaEmbraceUnlocked = 1;
                            specialSkillset = 2;
                            playerMp = 90;
                          },
                          "w",
                          {},
                          "> You have EXPUNGED 300 damage!",
                          [] {
                            EXPECT_EQ(playerMp, 0);
                            EXPECT_EQ(specialSkillset, 1);
                          },
                          "GManaExpunge"},
                         {"below half HP it is Mana Embrace, a heal",
                          [] {
                            // At 400 HP, below half of 1000, W becomes Mana Embrace. 50 MP heal
                            // 500, HP goes to 900 and the combo stays 0.
                            manaEmbraceUnlocked = 1;
                            specialSkillset = 2;
                            playerMp = 50;
                            playerHp = 400;
                          },
                          "W",
                          {},
                          "> You have HEALED 500 HP!",
                          [] {
                            EXPECT_EQ(playerHp, 900);
                            EXPECT_EQ(playerMp, 0);
                            EXPECT_EQ(comboCount, 0);
                          },
                          "GManaEmbrace"},
                         {"an IMMUNE enemy refuses the ultimate and empties the meter",
                          [] {
                            // An immune enemy refuses the ultimate, and the meter is still
                            // emptied.
                            readyUltimate();
                            enemyImmune = 1;
                          },
                          "r",
                          {},
                          "> -- ABILITY HAS FAILED: ENEMY IS IMMUNE --",
                          [] { EXPECT_EQ(ultMeter, 0); },
                          "WUlt",
                          0},
                         {"a meter just short of 2 is not ready",
                          [] {
                            // 1.9 is below the ready level of 2, and the refused press empties the
                            // meter even so.
                            readyUltimate();
                            ultMeter = 1.9;
                          },
                          "r",
                          {},
                          "> -- ABILITY HAS FAILED: ULTIMATE NOT READY --",
                          [] { EXPECT_EQ(ultMeter, 0); },
                          "WUlt",
                          0},
                         {"without the ultimate learnt R is a wrong key",
                          [] { ultMeter = 2; },
                          "r",
                          {},
                          "> -- ABILITY HAS FAILED: INCORRECT KEY --",
                          [] { EXPECT_EQ(wrongKeyCount, 1); },
                          "GIncorrect",
                          0},
                     });
}

TEST_F(Specials, Druid) {
  runTable("Druid", {
                        {"Subsistence",
                         [] { riposteUnlocked = 1, playerHp = 10; },
                         "q",
                         {},
                         "> You have RESTORED all of your Health!",
                         [] { EXPECT_EQ(playerHp, 1000); },
                         "GHeal"},
                        {"the ultimate replaces the maximum-HP bonus and heals by it",
                         [] {
                           // With vitality 10 and 10 health per vitality, the ultimate sets
                           // maxHpBonus from 40 to 15, and playerMaxHp becomes 117 from a starting
                           // HP of 50.
                           readyUltimate();
                           vitality = 10;
                           healthPerVitality = 10;
                           bonusMaxHp = 0;
                           maxHpBonus = 40;
                           playerHp = 50;
                         },
                         "r",
                         {1},
                         "> You have PULVERIZED Goblin for 514 damage.",
                         [] {
                           EXPECT_EQ(maxHpBonus, 15);
                           EXPECT_EQ(playerMaxHp, 117);
                         },
                         "DUlt"},
                        {"Adrenal Smash marks first, through the Druid's passives",
                         [] {
                           // The Druid's smash sets enemyMark to 1 and still deals 200.
                           adrenalSmashUnlocked = 1;
                           specialSkillset = 2;
                           playerMp = 120;
                           enemyGuarding = 1;
                         },
                         "e",
                         {},
                         "> You have SMASHED Goblin for 200 damage.",
                         [] { EXPECT_EQ(enemyMark, 1); },
                         "GAdrenalSmash"},
                        {"Chrono Capture spends the ULT meter on a snapshot",
                         [] {
                           // Chrono Capture spends a full ULT meter of 2 and records the current
                           // 800 HP and 60 MP.
                           chronoCaptureUnlocked = 1;
                           ultMeter = 2;
                           playerHp = 800;
                           playerMp = 60;
                         },
                         "e",
                         {},
                         "> Snapshotted: 800 HP, and 60 MP!",
                         [] {
                           EXPECT_EQ(ultMeter, 0);
                           EXPECT_EQ(snapshotTaken, 1);
                         },
                         "GChronoCapture"},
                        {"the next E goes back to it, even down",
                         [] {
                           // With snapshotTaken set, E restores the stored values even below the
                           // current 1000 HP and 100 MP, then clears all three snapshot fields.
                           chronoCaptureUnlocked = 1;
                           snapshotTaken = 1;
                           snapshotHp = 300;
                           snapshotMp = 40;
                         },
                         "E",
                         {},
                         "> Snapshot restored: 300 HP, and 40 MP!",
                         [] {
                           EXPECT_EQ(playerHp, 300);
                           EXPECT_EQ(playerMp, 40);
                           EXPECT_EQ(snapshotTaken + snapshotHp + snapshotMp, 0);
                         },
                         "GTimeRetrieval"},
                        {"Chrono Capture needs the ULT meter",
                         [] {
                           // A meter of 1 refuses the capture and takes no snapshot, but the
                           // GChronoCapture cue still plays.
                           chronoCaptureUnlocked = 1;
                           ultMeter = 1;
                         },
                         "e",
                         {},
                         "> -- ABILITY HAS FAILED: REQUIRES ULT METER ACTIVE --",
                         [] { EXPECT_EQ(snapshotTaken, 0); },
                         "GChronoCapture"},
                    });
}

TEST_F(Specials, Ranger) {
  runTable("Ranger", {
                         {"Death Knell",
                          [] { riposteUnlocked = 1, playerHp = 1; },
                          "q",
                          {},
                          "> You have SMASHED Goblin for 100 DAMAGE!",
                          [] {},
                          "GRiposte"},
                         {"a critical Riposte consumes the marks and may freeze",
                          [] {
                            // A critical Riposte with faces 2, 1 and 1 reflects 232, freezes the
                            // enemy and leaves it unconfused.
                            riposteUnlocked = 1;
                            lastEnemyHitDamage = 100;
                            criticalHit = 1;
                          },
                          "q",
                          {2, 1, 1},
                          "> CRITICAL! You have reflected 232 DAMAGE!",
                          [] {
                            EXPECT_GT(enemyFreeze, 0);
                            EXPECT_EQ(enemyConfuse, 0);
                          },
                          "GRiposte"},
                         {"Barrier costs 20 MP and lasts six turns",
                          [] {
                            // previousBattleInput holds the last key as a one-character string.
                            // After '1', W activates the Barrier for 20 MP, with one stack and six
                            // turns.
                            barrierUnlocked = 1;
                            previousBattleInput.assign(1, '1');
                          },
                          "w",
                          {},
                          "> You have activated your BARRIER!",
                          [] {
                            EXPECT_EQ(playerMp, 80);
                            EXPECT_EQ(barrierStacks, 1);
                            EXPECT_EQ(barrierTurns, 6);
                          },
                          "GBarrier"},
                         {"pressed again at once it stacks",
                          [] {
                            // After a previous 'w' the press stacks: stacks go from 1 to 2, and
                            // turns from 4 plus 6 to 10. The previous key is lower case while this
                            // press is 'W'.
                            barrierUnlocked = 1;
                            previousBattleInput.assign(1, 'w');
                            barrierStacks = 1;
                            barrierTurns = 4;
                          },
                          "W",
                          {},
                          "> You have stacked your BARRIER!",
                          [] {
                            EXPECT_EQ(barrierStacks, 2);
                            EXPECT_EQ(barrierTurns, 10);
                          },
                          "GBarrier"},
                         {"pressed after another key it refreshes",
                          [] {
                            // After a different key the press refreshes the duration and keeps the
                            // 6 stacks.
                            barrierUnlocked = 1;
                            previousBattleInput.assign(1, '2');
                            barrierStacks = 6;
                          },
                          "w",
                          {},
                          "> You have refreshed your BARRIER duration!",
                          [] { EXPECT_EQ(barrierStacks, 6); },
                          "GBarrier"},
                         {"a locked Barrier is a wrong key",
                          [] { previousBattleInput.assign(1, 'w'); },
                          "w",
                          {},
                          "> -- ABILITY HAS FAILED: INCORRECT KEY --",
                          [] {
                            // A locked Barrier counts one wrong key, spends no MP and plays no
                            // GBarrier cue.
                            EXPECT_EQ(wrongKeyCount, 1);
                            EXPECT_EQ(playerMp, 100);
                          },
                          "GBarrier",
                          0},
                         {"the empowered ultimate",
                          readyEmpoweredUltimate,
                          "r",
                          {1},
                          "> You have PULVERIZED Goblin for 1355 damage.",
                          [] { EXPECT_EQ(rageMeter, 0); },
                          "RUlt2"},
                     });
}

}  // namespace
