/*
 * Starts the act 1 boss fights. Four bosses are data rows handed to startStoryBoss, each carrying
 * numbers, a meter choice, intro portraits, an explanation screen, an optional hook and a taunt
 * table. The Blue Slime and the Mystic Guardian are set up by hand: each fills the current enemy's
 * globals, calls scaleEnemyStats and shows an intro. The Slime then runs upkeep, its threat line,
 * the status panel and the battle loop directly. The Guardian rolls and deduplicates its affixes
 * and hands over to runBattle with the player first.
 */
#include "bosses/act1_bosses.h"

#include <string>

#include "bosses/boss_meters.h"
#include "bosses/boss_pictures.h"
#include "bosses/story_boss_setup.h"
#include "combat/battle.h"
#include "combat/battle_loop.h"
#include "combat/battle_upkeep.h"
#include "enemies/affixes.h"
#include "enemies/current_enemy.h"
#include "enemies/enemy_scaling.h"
#include "progression/status_panel.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/settings.h"
#include "state/story.h"

namespace {

// Ten lines passed as the last field of kTerminal; each line already carries the two-blank indent
// and the BOSS: prefix.
const char* const kTerminalTaunts[] = {
    "  BOSS: Beep Boop.",
    "  BOSS: Unauthorised user detected. Please insert a valid skull.",
    "  BOSS: Have you tried turning yourself off and on again?",
    "  BOSS: Loading your doom... 12% complete.",
    "  BOSS: Your request could not be completed. Your life could not either.",
    "  BOSS: 01011001 01001111 01010101. That means you. Also: die.",
    "  BOSS: Scanning lifeform... Verdict: soft, squishy, obsolete.",
    "  BOSS: Fatal exception in module HUMAN.EXE. Terminating.",
    "  BOSS: Press any key to be vaporised.",
    "  BOSS: I have updated my drivers. You have not.",
};

// Ten lines for kDoctor, in the same indented BOSS: form.
const char* const kDoctorTaunts[] = {
    "  BOSS: Ah, yes, the new specimen has arrived.",
    "  BOSS: Hold still. This will only hurt for the rest of your life.",
    "  BOSS: Fascinating bone structure. I will be keeping it.",
    "  BOSS: Nurse! Fetch the big saw. No, the bigger one.",
    "  BOSS: Your vitals are far too healthy. Allow me to correct that.",
    "  BOSS: Say 'aah'. Then say goodbye.",
    "  BOSS: I took an oath once. I do not remember what it said.",
    "  BOSS: Another patient who skipped the waiting room. How rude.",
    "  BOSS: Do not worry, I have done this operation many times. Once on purpose.",
    "  BOSS: The diagnosis is terminal. The treatment is me.",
};

// Ten lines for kReaper, in the same form.
const char* const kReaperTaunts[] = {
    "  BOSS: Let's end this. Chop chop.",
    "  BOSS: Your name is on my list. It was a short list.",
    "  BOSS: I harvest what the fields forget.",
    "  BOSS: Every swing of mine has a name carved into it.",
    "  BOSS: Bleed for me. Slowly, if you please.",
    "  BOSS: The mace is for the living. The blade is for what is left.",
    "  BOSS: I smell the road on you. It ends here.",
    "  BOSS: Run if you like. The blood always leads me back.",
    "  BOSS: Hold your breath. It will be your last one anyway.",
    "  BOSS: The season has turned, and you are ripe.",
};

// Ten lines for the Guardian, given straight to drawBossTaunt for its intro screen rather than
// through a row.
const char* const kMysticGuardianTaunts[] = {
    "  BOSS: Join me in death!",
    "  BOSS: Three locks, three keys, and one fool. Welcome.",
    "  BOSS: The orbs are mine to guard, and yours to never hold.",
    "  BOSS: I have stood at this gate for a thousand years. I can stand one more fight.",
    "  BOSS: Your silver bought you entry. It will not buy you an exit.",
    "  BOSS: The blade remembers every hand that tried to take it.",
    "  BOSS: Kneel, and the end will be quick.",
    "  BOSS: The portal hums for chaos. Let it drink yours.",
    "  BOSS: Another seeker of orbs. Another name for the stones.",
    "  BOSS: Guard duty is dull. Thank you for the entertainment.",
};

// Eleven lines for kFallen, one more than each of the other tables.
const char* const kFallenTaunts[] = {
    "  BOSS: I may no longer be immortal, but I can still kill you.",
    "  BOSS: The Matron cast me down. I will cast you lower.",
    "  BOSS: These wings have crossed the sky of every world. Yours is small.",
    "  BOSS: You powered the portal with chaos. Chaos is my native tongue.",
    "  BOSS: I once sang hymns. Now I sing only endings.",
    "  BOSS: Heal all you like, little one. I see every prayer you make.",
    "  BOSS: I fell for a thousand nights. You will fall in one.",
    "  BOSS: The light left me long ago. I kept the fire.",
    "  BOSS: Your gods are silent. Mine is merely disappointed.",
    "  BOSS: Come closer. Let me show you what falling feels like.",
    "  BOSS: Every orb you carried here was a piece of me. Give them back.",
};

// The Fallen's hook marks it fought and raises zoneTier to 6 on difficulty tier 0 or to 30 on tier
// 2, leaving other tiers' zoneTier as it was. It is the only row here with a hook.
void markFallenFought() {
  fallenFought = 1;
  if (difficultyTier == 0) {
    zoneTier = 6;
  } else if (difficultyTier == 2) {
    zoneTier = 30;
  }
}

// The four meter bosses of act 1: name, kind, zone id (none), fight id, HP, attack, gold
// and XP terms, MP, turn bonus, drop level, then the meter and the screens.
const StoryBossRow kTerminal{"The Terminal",
                             "Robot",
                             0,
                             1002,
                             6000,
                             20,
                             2,
                             1000,
                             150,
                             50,
                             4,
                             60,
                             10,
                             999,
                             false,
                             BossMeterChoice::Translocation,
                             true,
                             true,
                             drawTerminalBossIntroPortrait,
                             drawTerminalBossIntroPortraitTop,
                             explainTranslocationMeter,
                             true,
                             nullptr,
                             kTerminalTaunts};
// Same field order as kTerminal. Besides its numbers, it differs in the two flags after the meter
// choice, which are false here and true for the Terminal.
const StoryBossRow kDoctor{"The Doctor",
                           "Human",
                           0,
                           1003,
                           8000,
                           80,
                           5,
                           1500,
                           400,
                           50,
                           4,
                           90,
                           10,
                           999,
                           false,
                           BossMeterChoice::Decimation,
                           false,
                           false,
                           drawDoctorIntroPortrait,
                           drawDoctorIntroPortraitTop,
                           explainDecimationMeter,
                           true,
                           nullptr,
                           kDoctorTaunts};
// Laid out like kDoctor, with a higher fight id, HP and attack, and the Laceration meter.
const StoryBossRow kReaper{"The Reaper",
                           "Beast",
                           0,
                           1004,
                           15000,
                           160,
                           5,
                           2000,
                           800,
                           50,
                           4,
                           120,
                           10,
                           999,
                           false,
                           BossMeterChoice::Laceration,
                           false,
                           false,
                           drawReaperIntroPortrait,
                           drawReaperIntroPortraitTop,
                           explainLacerationMeter,
                           true,
                           nullptr,
                           kReaperTaunts};
// Unlike the other three rows, the flag before the hook is false and the hook is markFallenFought.
const StoryBossRow kFallen{"The Fallen",
                           "Human",
                           0,
                           1006,
                           60000,
                           310,
                           5,
                           3000,
                           1500,
                           50,
                           4,
                           666,
                           10,
                           999,
                           false,
                           BossMeterChoice::Divination,
                           false,
                           false,
                           drawFallenIntroPortrait,
                           drawFallenIntroPortraitTop,
                           explainDivinationMeter,
                           false,
                           markFallenFought,
                           kFallenTaunts};

// The Guardian's rewards follow the player's level; on Inferno its attack is halved instead.
void applyGuardianBands() {
  // On difficulty tier 2 the level bands are skipped entirely: the attack is halved through
  // truncated and the rewards stay as scaled.
  if (difficultyTier == 2) {
    enemyAttack = truncated(enemyAttack / 2);
    return;
  }
  // Players at level 30 or more get a third of the gold and XP, players at level 20 or less get
  // double, and levels 21 to 29 keep them as they are. For example, 900 gold becomes 300 at level
  // 35 and 1800 at level 15.
  if (playerLevel >= 30) {
    enemyGoldReward /= 3;
    enemyXpReward /= 3;
  } else if (playerLevel <= 20) {
    enemyGoldReward *= 2;
    enemyXpReward *= 2;
  }
}

}  // namespace

// Prints the current enemy's name centred between ">>" and "<<" and leaves the colour at white.
void showEnemyBanner() {
  setTextColor(15);
  printCentered(">> " + enemyName + " <<");
  setTextColor(15);
}

// Affix 3 is compared with both others before affix 2 is compared with affix 1, so three equal
// affixes leave only affix 1, and a repeat in slot 2 still keeps affix 3.
void dropRepeatedGuardianAffixes() {
  if (enemyAffix3 == enemyAffix1) enemyAffix3 = "";
  if (enemyAffix3 == enemyAffix2) enemyAffix3 = "";
  if (enemyAffix2 == enemyAffix1) enemyAffix2 = "";
}

// Sets only enemyBaseHp, while the Guardian also writes enemyMaxHp and enemyHp. The gold is
// randomMod(100) plus 500, five per player level and bonusGoldPerKill, so level 10 with no bonus
// gives 550 plus the random term. The XP stays at 60.
void startBlueSlimeBattle() {
  enemyAffix1 = "";
  // The shrouded affix is added only when the tutorial is off; with it on, the Slime has no affix.
  if (tutorialOn == 0) enemyAffix1 = "<SHROUDED> ";
  enemyHpHidden = 1;
  enemyMaxMp = enemyMp = 10;
  fightId = 99;
  enemyLevel = 999;
  enemyBaseHp = 5500;
  enemyBaseAttack = enemyAttack = 3;
  enemyGoldReward = randomMod(100) + 500 + 5 * playerLevel + bonusGoldPerKill;
  enemyXpReward = 60;
  scaleEnemyStats();
  runConsoleCommand("CLS");
  monsterKind = "Slime";
  enemyName = "Blue Slime";
  // The Slime does not go through runBattle: its screen, upkeep, threat line and status panel are
  // printed here before runBattleLoop takes over.
  showBossIntroScreen(drawBlueSlimeIntroPortrait,
                      "  BOSS: A mighty " + enemyName + " is up ahead!");
  out() << "\n> A mighty " << enemyName << " is currently blocking your path.\n\n";
  runBattleUpkeep();
  out() << "\n";
  out() << "> " << enemyName << " " << encounterThreatLine << "\n\n";
  updateStatusPanel();
  runBattleLoop();
}

void startTerminalBossBattle() {
  startStoryBoss(kTerminal);
}

void startDoctorBattle() {
  startStoryBoss(kDoctor);
}

void startReaperBattle() {
  startStoryBoss(kReaper);
}

void startFallenBattle() {
  startStoryBoss(kFallen);
}

void startMysticGuardianBattle() {
  enrageRollBonus = 20;
  enemyMaxMp = enemyMp = 200;
  // The fought flag and the zone tier are set before any stats, as in markFallenFought, with 5 and
  // 29 in place of 6 and 30.
  mysticGuardianFought = 1;
  if (difficultyTier == 0) {
    zoneTier = 5;
  } else if (difficultyTier == 2) {
    zoneTier = 29;
  }
  fightId = 1005;
  // The level is the zone level plus 30 plus the level bonus, and a negative result is replaced by
  // 2.
  enemyLevel = zoneLevel + 30 + enemyLevelBonus;
  if (enemyLevel < 0) enemyLevel = 2;
  enemyBaseHp = enemyMaxHp = enemyHp = randomMod(4000, 15000);
  enemyBaseAttack = enemyAttack = randomMod(210, 200);
  enemyGoldReward = randomMod(350, 350) + 5 * playerLevel + bonusGoldPerKill;
  enemyXpReward = randomMod(20, 420) + 2 * playerLevel + bonusGoldPerKill;
  // Scaling runs before applyGuardianBands, so the bands and the tier 2 halving act on scaled
  // values. The affixes are rolled only afterwards and then thinned by
  // dropRepeatedGuardianAffixes.
  scaleEnemyStats();
  applyGuardianBands();
  rollEnemyAffixes();
  dropRepeatedGuardianAffixes();
  enemyName = "Mystic Guardian";
  runConsoleCommand("CLS");
  showBossIntroScreen(drawMysticGuardianIntroPortrait, drawBossTaunt(kMysticGuardianTaunts));
  runBattle(BattleOpening::PlayerFirst);
}
