/*
 * Runs the chance-met optional bosses, from the mystery screen through to the fight.
 * showMysteryBossEvent redraws its screen until the player answers 1 or 2. Answer 1 plays the
 * music and rolls one of nine set-ups, each of which hands a fixed OptionalBoss to
 * startOptionalBoss. That routine stores MP and fight id 98, rolls the stats, picks a name, and
 * draws the intro picture in the boss's ink. It then ends in finishBossEncounterScreen, which
 * starts the battle. The screens and set-ups never return; control leaves through the battle or
 * the jump to the hub.
 */
#include "bosses/optional_bosses.h"

#include <array>
#include <cmath>
#include <string>

#include "bosses/act1_bosses.h"
#include "bosses/boss_pictures.h"
#include "bosses/boss_titles.h"
#include "combat/battle.h"
#include "enemies/affixes.h"
#include "enemies/current_enemy.h"
#include "enemies/enemy_names.h"
#include "enemies/enemy_scaling.h"
#include "enemies/monster_art.h"
#include "explore/event_screens.h"
#include "pictures/picture_generator.h"
#include "runtime/banners.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/story.h"

namespace {

// How the intro picture is coloured.
enum class Ink {
  Red,     // colour 12, white after
  Random,  // a colour drawn anew at each meeting, white after
  Own,     // the picture colours itself and ends in white
};

struct OptionalBoss {
  const char* name;  // null: drawn from the kind's names
  const char* kind;
  double mp;
  void (*picture)();
  Ink ink;
};

// Wraps the picture generator's member call so it fits the plain function-pointer slot of
// OptionalBoss.
void drawWarrior() {
  pictureGenerator.drawWarriorPicture();
}

constexpr OptionalBoss kDragonRider = {"Dragon Rider", "Dragon", 102, drawDragonArt, Ink::Red};
constexpr OptionalBoss kWildDragon = {"Wild Dragon", "Dragon", 10, drawDragonArt, Ink::Random};
constexpr OptionalBoss kMechanizedDragon = {"Mechanized Dragon", "Dragon", 10, drawDragonArt,
                                            Ink::Random};
constexpr OptionalBoss kDragonWhelp = {"Dragon Whelp", "Dragon", 102, drawDragonArt, Ink::Red};
constexpr OptionalBoss kDragonkin = {"Dragonkin", "Dragon", 10, drawDragonArt, Ink::Random};
constexpr OptionalBoss kTitan = {nullptr, "Titan", 10, drawTitanArt, Ink::Random};
constexpr OptionalBoss kBeast = {nullptr, "Beast", 102, drawBeastArt, Ink::Red};
constexpr OptionalBoss kBlightguard = {"Blightguard", "Human", 10, drawWarrior, Ink::Random};
// Deadford uses Ink::Own because drawBossEncounterArt sets its cyan itself and ends on colour 15.
constexpr OptionalBoss kDeadford = {"Deadford", "Slime", 10, drawBossEncounterArt, Ink::Own};

// The chooser's roll 1..9 picks the set-up of that row.
constexpr std::array<void (*)(), 9> kSetUps = {
    startDragonRiderBattle, startWildDragonBattle,  startMechanizedDragonBattle,
    startDragonWhelpBattle, startDragonkinBattle,   startTitanBossBattle,
    startBeastBossBattle,   startBlightguardBattle, startDeadfordBattle,
};

// Where the story stands decides the reward bases.
struct RewardRow {
  double fallen;
  double keeper;
  double matron;
  double gold;
  double experience;
};
// The rows run from no story boss beaten to all three beaten. Any other pattern of the three
// flags, such as keeper beaten but fallen not, matches no row.
constexpr RewardRow kRewardRows[] = {
    {0, 0, 0, 3000, 1500},
    {1, 0, 0, 6500, 6000},
    {1, 1, 0, 15000, 20000},
    {1, 1, 1, 20000, 35000},
};
// Compares the stored flags exactly against each row. The first match wins, and the result is null
// when none matches.
const RewardRow* findRewardRow() {
  for (const RewardRow& row : kRewardRows) {
    if (fallenDefeated == row.fallen && keeperDefeated == row.keeper &&
        matronDefeated == row.matron) {
      return &row;
    }
  }
  return nullptr;
}

const std::string kFrame = "+" + std::string(77, '-') + "+";

void drawMysteryBossScreen() {
  setTextColor(15);
  runConsoleCommand("CLS");
  printFrameLine();
  out() << std::string(37, ' ') << "??????" << std::string(36, ' ') << "\n";
  printFrameLine();
  out() << "\n";
  printOrangeSmallBanner();
  printFrameLine();
  out() << "> (BOSS ENCOUNTER) \n";
  printFrameLine();
  out() << " [1] Fight!\n";
  printLeaveOption("2");
  out() << "\n\n";
  // The prompt ends with ">" and no newline, so the reply is typed on the same line.
  out() << kFrame << "\n>";
}

[[noreturn]] void startOptionalBoss(const OptionalBoss& boss) {
  // MP and fight id 98 are stored before rollOptionalBossStats, which expects them in place.
  enemyMaxMp = enemyMp = boss.mp;
  fightId = 98;
  rollOptionalBossStats();
  runConsoleCommand("CLS");
  monsterKind = boss.kind;
  // A kind's own name list needs the kind stored first.
  enemyName = boss.name != nullptr ? std::string(boss.name) : makeEnemyName();

  printFrameLine();
  showEnemyBanner();
  printFrameLine();
  // Red and Random set a colour before the picture and 15 after it; Own leaves both to the
  // picture.
  if (boss.ink == Ink::Red) setTextColor(12);
  if (boss.ink == Ink::Random) pickRandomTextColor();
  boss.picture();
  if (boss.ink != Ink::Own) setTextColor(15);
  finishBossEncounterScreen();
}

}  // namespace

// After the key wait the screen is cleared, so the battle draws on an empty console with the
// player acting first.
void finishBossEncounterScreen() {
  printFrameLine();
  setTextColor(7);
  printCentered("BOSS ENCOUNTER");
  setTextColor(15);
  printFrameLine();
  delay(250);
  pauseForKey();
  runConsoleCommand("CLS");
  runBattle(BattleOpening::PlayerFirst);
}

void showMysteryBossEvent() {
  std::string answer = "0";
  for (;;) {
    drawMysteryBossScreen();
    // A key still held from the splash must not answer the screen.
    delay(500);
    // Any answer other than 1 or 2 falls through, and the loop redraws the screen.
    answer = firstWordOr(terminal.readLine(), answer);
    if (answer == "1") startOptionalBossBattle();
    if (answer == "2") jumpToHub();
  }
}

void startOptionalBossBattle() {
  playOptionalBossMusic();
  // The roll 1..9 picks kSetUps[roll - 1]; for example, a roll of 4 runs the Dragon Whelp set-up.
  const int roll = uniformInt(diceEngine, 1, static_cast<int>(kSetUps.size()));
  lastRoll = roll;
  kSetUps[static_cast<std::size_t>(roll - 1)]();
  jumpToHub();  // a set-up never returns
}

void rollOptionalBossStats() {
  const double level = playerLevel;
  // The second and third affixes are emptied before the first is rolled, so none carries over from
  // an earlier enemy.
  enemyAffix2.clear();
  enemyAffix3.clear();
  rollFirstAffix();
  rollBossTitle();
  rollBossMeter();
  // A separate d3 gives r = 1..3 for the HP and attack trade, overwriting the title roll in
  // lastRoll.
  rollSides = 3;
  rollConfiguredDie();
  const double r = lastRoll;

  // A high roll trades attack for HP.
  enemyBaseHp = enemyMaxHp = enemyHp = (randomMod(5000) + 75 * level * level * r + 2000) * 0.9;
  // Worked example with the random parts at 0, level 10 and r = 2: HP is (15000 + 2000) * 0.9 =
  // 15300, and attack is (3 * 10^1.4 * 2 + 100) * 0.675, about 250.7 * 0.675 ≈ 169. At r = 1 the
  // attack term triples, and at r = 3 the HP term is 1.5 times that of r = 2.
  enemyBaseAttack = enemyAttack =
      (randomMod(10) + 3 * std::pow(level, 1.4) * (4 - r) + 100) * 0.9 * 0.75;

  const RewardRow* row = findRewardRow();
  if (row != nullptr) {
    // Gold grows by 5 per level and XP by 4 per level, and both add bonusGoldPerKill.
    double gold = row->gold + randomMod(100) + 5 * level + bonusGoldPerKill;
    double experience = row->experience + randomMod(100) + 4 * level + bonusGoldPerKill;
    // Only the first row (no story boss beaten), and only below level 10, gets this extra cut to a
    // third.
    if (row == &kRewardRows[0] && level < 10) {
      gold = truncated(gold / 3);
      experience = truncated(experience / 3);
    }
    enemyGoldReward = gold;
    enemyXpReward = experience;
  } else {
    showNotice("ERROR 0001. PLEASE REPORT TO bugs@korvane.example");
  }
  // Every path is divided by 3 here. With the cut above, a low-level player gets about a ninth:
  // level 5 with the random part and bonus at 0 gives 3025 gold, truncated to a third, then to a
  // third of that.
  enemyGoldReward = truncated(enemyGoldReward / 3);
  enemyXpReward = truncated(enemyXpReward / 3);

  difficultyScalingOff = 1;
  scaleEnemyStats();
  // The victory's drop roll always succeeds.
  enemyLevel = 999;
}

void startDragonRiderBattle() {
  startOptionalBoss(kDragonRider);
}
void startWildDragonBattle() {
  startOptionalBoss(kWildDragon);
}
void startMechanizedDragonBattle() {
  startOptionalBoss(kMechanizedDragon);
}
void startDragonWhelpBattle() {
  startOptionalBoss(kDragonWhelp);
}
void startDragonkinBattle() {
  startOptionalBoss(kDragonkin);
}
void startTitanBossBattle() {
  startOptionalBoss(kTitan);
}
void startBeastBossBattle() {
  startOptionalBoss(kBeast);
}
void startBlightguardBattle() {
  startOptionalBoss(kBlightguard);
}
void startDeadfordBattle() {
  startOptionalBoss(kDeadford);
}
