#include "bosses/act4_bosses.h"

#include <string>

#include "bosses/boss_defeat_lines.h"
#include "bosses/boss_pictures.h"
#include "bosses/boss_titles.h"
#include "bosses/story_boss_setup.h"
#include "cinematics/story_player.h"
#include "combat/battle.h"
#include "enemies/current_enemy.h"
#include "enemies/enemy_scaling.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/settings.h"
#include "state/story.h"

namespace {

const char* const kLegionWarriorTaunts[] = {
    "  BOSS: Your head will look really nice in a jar.",
    "  BOSS: The Legion does not retreat. The Legion does not forgive.",
    "  BOSS: Six paths, six of us. You picked the wrong one.",
    "  BOSS: I have held this platform for a thousand years. Try me.",
    "  BOSS: Your footsteps echoed all the way up. Very rude.",
    "  BOSS: Kneel and I will make it quick. Stand and I will make it loud.",
    "  BOSS: The Matron is gone. Her orders are not.",
    "  BOSS: My armour was forged in the first war. Your sword in the last sale.",
    "  BOSS: Another pilgrim for the abyss. Mind the drop.",
    "  BOSS: Form ranks! Oh wait. It is just me. That is plenty.",
};

// What both set-ups write before their draws: the zone, MP, turn bonus, the certain drop,
// cleared meters, then a rolled title and meter.
void writeCommonValues() {
  zoneId = 1234;
  enrageRollBonus = 10;
  enemyMaxMp = enemyMp = 2000;
  enemyLevel = 999;
  translocationMeterOn = decimationMeterOn = lacerationMeterOn = divinationMeterOn = 0;
  rollBossTitle();
  rollBossMeter();
}

}  // namespace

void startLegionWarriorBattle() {
  writeCommonValues();
  doomcasterEnemy = 1;  // every Legion Warrior casts doom besides its rolled title
  // Four engine steps in this order: HP, attack, gold, experience.
  enemyBaseHp = enemyMaxHp = enemyHp = randomMod(500000, 1500000);
  enemyBaseAttack = enemyAttack = randomMod(500, 1000);
  enemyGoldReward = randomMod(100, 15000) + 5 * playerLevel + bonusGoldPerKill;
  enemyXpReward = randomMod(100, 25000) + 4 * playerLevel + bonusGoldPerKill;
  scaleEnemyStats();

  runConsoleCommand("CLS");
  monsterKind = "Titan";
  enemyName = "Legion Warrior";
  showBossIntroScreen(drawLegionWarriorIntroPortrait, drawBossTaunt(kLegionWarriorTaunts));
  runBattle(BattleOpening::PlayerFirst);
}

void startInfernalGuardianBattle() {
  writeCommonValues();
  enemyBaseHp = enemyMaxHp = enemyHp = 10000000;
  // Three engine steps: attack, gold, experience.
  enemyBaseAttack = enemyAttack = randomMod(5, 1000);
  enemyGoldReward = randomMod(100, 20000) + 5 * playerLevel + bonusGoldPerKill;
  enemyXpReward = randomMod(100, 35000) + 4 * playerLevel + bonusGoldPerKill;
  scaleEnemyStats();

  playStoryText("Terminal/Text/Act4/infernalpre.dat");
  runConsoleCommand("CLS");
  playFinalBossIntroMusic();
  monsterKind = "Titan";
  enemyName = difficultyTier == 2 ? "Eternal Guardian" : "Infernal Guardian";
  // The stone voice speaks the same ten lines before the fight and after it.
  showBossIntroScreen(drawInfernalGuardianIntroPortrait,
                      std::string("  BOSS: ") + drawBossTaunt(kRockOfAgesLines));
  musicChannel.playMusic("Audio/904_FinalBossFight.ogg", true, musicOff);
  runBattle(BattleOpening::PlayerFirst);
}
