/*
 * Builds the colosseum's ranked opponent. Its numbers come from the win tier in rankedWins, and
 * its affixes are rolled and then thinned of repeats. setUpRankedMatch chains the stat roll, the
 * hint, the intro screen and a cleared screen, then starts the battle with the player acting
 * first.
 */
#include "activities/ranked.h"
#include "combat/battle.h"
#include "enemies/affixes.h"
#include "enemies/current_enemy.h"
#include "enemies/encounter_hints.h"
#include "enemies/encounter_screen.h"
#include "enemies/enemy_scaling.h"
#include "pictures/picture_generator.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/story.h"
#include "state/town.h"
#include "text_lists/random_text.h"

// The save table's rankedWins line holds the win tier.
void rollRankedOpponentStats() {
  const double tier = rankedWins;
  rankedMatch = 1;
  fightId = 1337;
  enrageRollBonus = 20;
  zoneId = 1337;
  enemyMaxMp = enemyMp = 100;
  enemyLevel = 0;
  // HP, attack and both rewards are each a random term plus a fixed amount per tier; at tier 3 the
  // HP gets 15000 on top of randomMod(5000).
  enemyBaseHp = enemyMaxHp = enemyHp = randomMod(5000) + 5000 * tier;
  enemyBaseAttack = enemyAttack = enemyStartAttack = randomMod(50) + 20 * tier;
  enemyGoldReward = randomMod(100) + 35 * tier;
  enemyXpReward = randomMod(100) + 35 * tier;
  difficultyScalingOff = 1;
  scaleEnemyStats();
  rollEnemyAffixes();
  // Affix 3 is tested against both others before affix 2 is tested against affix 1, so A, A, A
  // keeps only affix 1 and A, A, B keeps A and B.
  if (enemyAffix3 == enemyAffix1) enemyAffix3.clear();
  if (enemyAffix3 == enemyAffix2) enemyAffix3.clear();
  if (enemyAffix2 == enemyAffix1) enemyAffix2.clear();
}

void showRankedOpponentIntro() {
  // One roll in four takes an arena handle; the others take a hero name.
  enemyName = rollDie(4) == 1 ? randomText.pickArenaHandle() : randomText.pickHeroName();
  showEncounterScreen(encounterSightedLine, pickRandomTextColor,
                      [] { pictureGenerator.drawHumanFigure(0, 0, 0, 50); });
}

void setUpRankedMatch() {
  rollRankedOpponentStats();
  chooseEncounterHint();
  showRankedOpponentIntro();
  runConsoleCommand("CLS");
  runBattle(BattleOpening::PlayerFirst);
}
