/*
 * Runs a long randomised soak of the enemy turn. Every 50 turns a fixed-seed chooser swaps class,
 * discipline, race, weapon, armour, enemy kind, name and a set of stats. Each turn it randomises
 * the per-turn triggers and calls the pre-turn steps in the battle loop's order before
 * runEnemyTurn. After every turn it asserts a single printed block, spent avoid flags, bounded
 * statuses and cleared per-turn flags.
 */
#include <gtest/gtest.h>

#include <random>

#include "combat/exchange_rules.h"
#include "combat_fixture.h"
#include "state/rules.h"

namespace {

using ExchangeSequence = CombatTest;

// Draws a uniform index from 0 to N - 1, so any entry of the array can be picked.
template <std::size_t N>
const char* pick(std::mt19937& chooser, const char* const (&words)[N]) {
  return words[std::uniform_int_distribution<std::size_t>(0, N - 1)(chooser)];
}

// Thousands of exchanges in the battle loop's order with the real engines and characters,
// enemies and statuses changing as they go: every enemy turn prints exactly one block,
// spends the avoid flags and keeps the capped statuses within their bounds.
TEST_F(ExchangeSequence, EveryEnemyTurnPrintsOneBlockAndSpendsTheAvoidFlags) {
  const char* const classes[] = {"Barbarian", "Paladin", "Assassin", "Wizard", "Druid", "Ranger"};
  const char* const disciplines[] = {
      "Duelist",   "Shadow",  "Hunter", "Ritualist", "Shaman",  "Frostborn", "Mesmer",   "Marauder",
      "Berzerker", "Brawler", "Rogue",  "Marksman",  "Ravager", "Thief",     "Sorcerer", "Priest"};
  const char* const races[] = {"Lodunia", "Krogg",    "Slavas", "Jondas",
                               "Sonite",  "Sestarne", "Human",  "Wyspera"};
  const char* const weapons[] = {"Sword", "Dagger", "Bow",     "Crossbow", "Mace",
                                 "Maul",  "Axe",    "Polearm", "Wand",     "Staff"};
  const char* const prefixes[] = {"Energized", "Leeching", "Sapping", "Burning",  "Freezing",
                                  "Shocking",  "Serrated", "Furious", "Parrying", "Opportune"};
  const char* const armours[] = {"Light", "Medium", "Heavy"};
  const char* const kinds[] = {"Robot", "Human", "Insect", "Beast"};
  const char* const names[] = {"Goblin", "Blue Slime", "The Terminal"};

  // With the dice script off, every draw comes from the engines seeded on the next line; both
  // these seeds and the chooser's are fixed.
  combatDrawScript.active = false;
  seedAllEngines(20240611);
  std::mt19937 chooser(99);
  gameModeCode = "4";
  // 4000 turns with a new loadout every 50 gives 80 loadouts.
  for (int turn = 0; turn < 4000; ++turn) {
    if (turn % 50 == 0) {
      className = pick(chooser, classes);
      disciplineName = pick(chooser, disciplines);
      raceName = pick(chooser, races);
      weaponType = pick(chooser, weapons);
      weaponPrefix = pick(chooser, prefixes);
      armorWeight = pick(chooser, armours);
      monsterKind = pick(chooser, kinds);
      enemyName = pick(chooser, names);
      // Only Bow and Crossbow count as ranged; every other weapon in the list is melee.
      meleeWeapon = weaponType != std::string("Bow") && weaponType != std::string("Crossbow");
      dexterity = chooser() % 400;
      strength = chooser() % 400;
      playerAttack = chooser() % 500;
      shieldBlock = chooser() % 60;
      bladeMastery = rangeMastery = magicMastery = bluntMastery = heavyMastery = chooser() % 41;
      doomcasterEnemy = manathreshEnemy = chargelotEnemy = chooser() % 2;
      divinationMeterOn = lacerationMeterOn = translocationMeterOn = decimationMeterOn =
          chooser() % 2;
      lunaticBoostApplied = false;
      enemyAttack = 50 + chooser() % 300;
      enemyHp = enemyMaxHp = 5000;
      enemyMp = enemyMaxMp = chooser() % 2 ? 30 : 0;
      playerHp = playerMaxHp = 2000;
      playerMp = playerMaxMp = 300;
    }
    // The parts of the upkeep that are not this step's work, kept simple.
    if (grappleReady > 0) grappleReady -= 1;
    doomTrigger = threshTrigger = chooser() % 8 == 0;
    divinationTrigger = lacerationTrigger = translocationTrigger = decimationTrigger =
        chooser() % 8 == 0;
    enemySelfHit = chooser() % 10 == 0;
    enemyGuarding = chooser() % 6 == 0;
    attackedThisTurn = chooser() % 2;
    repositionsInARow = chooser() % 6;
    barrierStacks = chooser() % 8;
    barrierTurns = chooser() % 3;
    turnNumber = turn % 40;
    // A dead player or enemy is restored to full, so the loop keeps running on a live fight.
    if (playerHp < 1) playerHp = playerMaxHp;
    if (enemyHp <= 1) enemyHp = enemyMaxHp;

    rollCritical();
    computeHpThresholds();
    if (enemyHp > 1) applyLunaticEnemyBoost();
    enemyHitBonus = 0;
    computeEnemyHitDamage();
    computeMitigation();
    rollPlayerDamage();
    rollDodge();
    if (chooser() % 4 == 0) moveAwayFromEnemy();

    // Clearing the terminal leaves printed() holding only this turn's output.
    terminal.clear();
    terminal.row = 0;
    terminal.column = 0;
    runEnemyTurn();

    int blocks = 0;
    // rfind with position 0 only matches "> " at the start, so each block's first line is counted
    // once.
    for (const std::string& line : printed()) blocks += line.rfind("> ", 0) == 0;
    ASSERT_EQ(blocks, 1) << "turn " << turn;
    ASSERT_EQ(avoidNextAttack, 0) << "turn " << turn;
    ASSERT_EQ(dodgeNextAttack, 0) << "turn " << turn;
    ASSERT_LE(playerPoison, 4);
    ASSERT_LE(playerExpose, 9);
    ASSERT_GE(enemyMark, 0);
    ASSERT_LE(enemyMark, 3);
    // attackedThisTurn, randomised to 0 or 1 above, must be cleared by the turn, as must
    // criticalHit from rollCritical.
    ASSERT_EQ(attackedThisTurn, 0);
    ASSERT_EQ(criticalHit, 0);
    ASSERT_LE(enemyHp, enemyMaxHp);
  }
}

}  // namespace
