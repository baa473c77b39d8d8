/*
 * Sets up the arena's opponents. rollArenaGladiatorStats writes the gladiator's markers and
 * numbers into the shared enemy globals, derived from arenaRank, and then calls scaleEnemyStats.
 * In Survival mode (gameModeCode "3") the scaled attack and HP are then multiplied by factors
 * picked with separate d4 rolls. startArenaBattle chains the stats, affixes, hint and intro in
 * that order before the fight begins. The training fight fills the same globals with a million-HP,
 * one-attack enemy and shows its own page; both fights start with the player first.
 */
#include "activities/arena.h"

#include <array>

#include "combat/battle.h"
#include "enemies/affixes.h"
#include "enemies/current_enemy.h"
#include "enemies/encounter_hints.h"
#include "enemies/encounter_screen.h"
#include "enemies/enemy_scaling.h"
#include "pictures/picture_generator.h"
#include "runtime/banners.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/story.h"
#include "state/town.h"
#include "text_lists/random_text.h"

namespace {

// Survival's gladiators hit harder and carry less HP, each by its own d4.
constexpr std::array<double, 4> kSurvivalAttackFactor = {1.6, 2.0, 2.3, 2.6};
constexpr std::array<double, 4> kSurvivalHpFactor = {2.0, 1.7, 1.4, 1.2};

}  // namespace

void rollArenaGladiatorStats() {
  const double r = arenaRank;
  zoneId = 1336;
  gladiatorFight = 1;
  fightId = 97;
  enrageRollBonus = 20;
  // With rank 4 the gladiator gets 2·4 + 6 = 14 MP.
  enemyMaxMp = enemyMp = 2 * r + 6;
  enemyLevel = 0;
  // HP grows with the square of the rank: rank 3 gives 500·9 = 4500 plus randomMod(1000).
  enemyBaseHp = enemyMaxHp = enemyHp = randomMod(1000) + 500 * r * r;
  double square = 5 * r * r;
  // Above rank 5 the square is cut to a third, so rank 5 gives 125 but rank 6 gives 180 / 3 = 60
  // before randomMod(10).
  if (r > 5) square /= 3;
  enemyBaseAttack = enemyAttack = enemyStartAttack = randomMod(10) + square;
  enemyGoldReward = randomMod(10) + 100 * r + bonusGoldPerKill;
  enemyXpReward = randomMod(10) + 100 + 30 * r + bonusGoldPerKill;
  difficultyScalingOff = 1;
  scaleEnemyStats();
  if (gameModeCode == "3") {
    const int attackDie = rollDie(4);
    // The die's 1–4 picks entries 0–3; a 3 multiplies attack by 2.3, truncated. These factors
    // apply after scaleEnemyStats, so they multiply the scaled numbers.
    enemyAttack = truncated(enemyAttack * kSurvivalAttackFactor[attackDie - 1]);
    const int hpDie = rollDie(4);
    enemyMaxHp = enemyHp = truncated(enemyMaxHp * kSurvivalHpFactor[hpDie - 1]);
  }
}

void showArenaOpponentIntro() {
  enemyName = randomText.pickHeroName();
  showEncounterScreen(encounterSightedLine, pickRandomTextColor, [] {
    // A 1 on a d4 shows the warrior picture; the other three results show a plain human figure.
    if (rollDie(4) == 1) {
      pictureGenerator.drawWarriorPicture();
    } else {
      pictureGenerator.drawHumanFigure(0, 0, 0, 50);
    }
  });
}

void startArenaBattle() {
  rollArenaGladiatorStats();
  rollEnemyAffixes();
  chooseEncounterHint();
  showArenaOpponentIntro();
  runConsoleCommand("CLS");
  runBattle(BattleOpening::PlayerFirst);
}

void startTrainingBattle() {
  playRandomCombatMusic();
  // The training enemy gets no first affix, whatever the previous fight left in that slot.
  enemyAffix1.clear();
  enemyMaxMp = enemyMp = 10;
  fightId = 0;
  enemyLevel = 0;
  // The HP is meant to be worn down only by hand; the fight ends when the player runs.
  enemyBaseHp = enemyMaxHp = enemyHp = 1000000;
  enemyBaseAttack = enemyAttack = enemyStartAttack = 1;
  enemyGoldReward = 1;
  enemyXpReward = 1;
  scaleEnemyStats();
  runConsoleCommand("CLS");
  monsterKind = "Robot";
  enemyName = "Virtual Machine";
  printFrameLine();
  out() << std::string(28, ' ') << ">> Virtual Machine <<\n";
  printFrameLine();
  // Colour 10 for the banner, then back to 15 for the rest of the page.
  setTextColor(10);
  printBanner();
  setTextColor(15);
  printFrameLine();
  printCentered("You are now in a simulation. Run when you're done training.");
  printFrameLine();
  delay(250);
  pauseForKey();
  runConsoleCommand("CLS");
  runBattle(BattleOpening::PlayerFirst);
}
