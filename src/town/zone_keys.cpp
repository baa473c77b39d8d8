/*
 * Turns a numbered zone key into the current act's next move. Each act reads global win counters
 * and defeat flags to decide whether the key is still closed, opens a boss encounter, or takes an
 * exploration step followed by a zone fight. Act 1 tests its six keys in a switch with its own
 * gates: Gladius's block, the three-lock silver gate and the Chaos Orb portal. Acts 2 and 3 read
 * static tables of ActKey entries plus one FinalKey, and act 4 and the last gate go to other
 * handlers. The only state written here is silverKeys, guardianGateUnlocked and the shop's key
 * stock.
 */
#include "town/zone_keys.h"

#include "activities/portal_opening.h"
#include "bosses/act1_bosses.h"
#include "bosses/act2_bosses.h"
#include "bosses/act3_bosses.h"
#include "cinematics/story_player.h"
#include "enemies/battle_music.h"
#include "enemies/elite_battles.h"
#include "enemies/zone_battles.h"
#include "explore/exploration_step.h"
#include "explore/sub_area.h"
#include "explore/treasure_finds.h"
#include "explore/walking_animation.h"
#include "runtime/audio.h"
#include "runtime/banners.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/character_file.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "story/blacksmith_intro.h"
#include "talk/townsfolk_portraits.h"
#include "town/act4_keys.h"
#include "town/walking.h"

namespace {

using Battle = void (*)();

// One exploration step, then the zone's fight (an elite one on a high roll before act 3 ends).
void zoneStep(Battle battle) {
  // The exploration step comes first; the Rose roll, the music and any elite fight follow, and the
  // zone's own battle is called last.
  takeExplorationStep();
  // The Rose grows only in the first zone, and not in the Inferno.
  if (battle == startZone1Battle && difficultyTier != 2) rollRoseFind();
  // A roll of 7 or 8 out of 1 to 8, one chance in four, adds an elite fight while act 3 is
  // unfinished; once act3Complete is set, no step rolls an elite fight.
  const int roll = uniformInt(diceEngine, 1, 8);
  playBattleMusic();
  if (roll >= 7 && act3Complete == 0) startEliteBattle();
  battle();
}

// Like zoneStep but without the Rose roll or the elite roll; used for the fifth key of acts 2 and
// 3, whose table entry sets plain.
void plainZoneStep(Battle battle) {
  takeExplorationStep();
  playBattleMusic();
  battle();
}

// A key of acts 2 and 3: the boss at the zone's gate, then the zone's fights. Keys 2 to 5
// open after 5 wins in the zone of the key before; key 1 stands open from the act's start.
struct ActKey {
  double* unlockedBy;  // wins of the zone before; null for key 1
  // Zero means the boss still stands; any other value lets the key's zone fights run.
  double* bossDefeated;
  const char* storyFile;
  Battle boss;
  Battle battle;
  bool plain;  // the zone's fight comes without the elite roll
};

// The act's last key: its boss after 10 wins in the zone of key 5; nothing once it falls.
struct FinalKey {
  double* unlockedBy;
  double* bossDefeated;
  const char* storyFile;
  void (*music)();
  Battle boss;
};

// The first press after the unlock meets the boss, and each press after its defeat is one
// exploration step and fight. Example: zone7Victories at 4 leaves act 2's key 2 closed; at 5 with
// seekerDefeated 0 it plays the Seeker's story and fight.
void runActKey(const ActKey& key) {
  // A closed key does nothing, as in act 1.
  if (key.unlockedBy && *key.unlockedBy < 5) return;
  if (*key.bossDefeated == 0) {
    playHeavyFootstepsTransition();
    playStoryText(key.storyFile);
    playMiniBossMusic();
    return key.boss();
  }
  if (key.plain) {
    plainZoneStep(key.battle);
  } else {
    zoneStep(key.battle);
  }
}

// The defeat check comes first, so once the boss is down the key stays silent whatever the win
// count. Example: 9 wins in the last zone do nothing; 10 play the story, the entry's music, then
// the boss.
void runFinalKey(const FinalKey& key) {
  if (*key.bossDefeated != 0) return;
  if (*key.unlockedBy < 10) return;
  playHeavyFootstepsTransition();
  playStoryText(key.storyFile);
  key.music();
  key.boss();
}

void runAct2Key(int key) {
  // Built once; entry i serves key i+1, and each entry after the first is unlocked by the previous
  // entry's zone wins.
  static const ActKey keys[] = {
      {nullptr, &adamDefeated, "Terminal/Text/Act2/adampre.dat", startAdamBattle, startZone7Battle,
       false},
      {&zone7Victories, &seekerDefeated, "Terminal/Text/Act2/seekerpre.dat", startSeekerBattle,
       startZone8Battle, false},
      {&zone8Victories, &crusherDefeated, "Terminal/Text/Act2/crusherpre.dat", startCrusherBattle,
       startZone9Battle, false},
      {&zone9Victories, &machinistDefeated, "Terminal/Text/Act2/machinistpre.dat",
       startMachinistBattle, startZone10Battle, false},
      {&zone10Victories, &cynDefeated, "Terminal/Text/Act2/cynpre.dat", startCynBattle,
       startZone11Battle, true}};
  // Keys 1 to 5 pick their table entry (key 3 reads keys[2], behind zone 8's wins); any higher key
  // is the act's final boss.
  if (key <= 5) return runActKey(keys[key - 1]);
  runFinalKey({&zone11Victories, &keeperDefeated, "Terminal/Text/Act2/keeperpre.dat",
               playActBossMusic, startKeeperBattle});
}

void runAct3Key(int key) {
  // Same layout as act 2's table, for zones 13 to 17; only the final key's music differs.
  static const ActKey keys[] = {
      {nullptr, &adam2Defeated, "Terminal/Text/Act3/adam2pre.dat", startAdam2Battle,
       startZone13Battle, false},
      {&zone13Victories, &penitentDefeated, "Terminal/Text/Act3/penitentpre.dat",
       startPenitentBattle, startZone14Battle, false},
      {&zone14Victories, &tribunalDefeated, "Terminal/Text/Act3/tribunalpre.dat",
       startTribunalBattle, startZone15Battle, false},
      {&zone15Victories, &megalithDefeated, "Terminal/Text/Act3/megalithpre.dat",
       startMegalithBattle, startZone16Battle, false},
      {&zone16Victories, &revenantDefeated, "Terminal/Text/Act3/revenantpre.dat",
       startRevenantBattle, startZone17Battle, true}};
  if (key <= 5) return runActKey(keys[key - 1]);
  runFinalKey({&zone17Victories, &matronDefeated, "Terminal/Text/Act3/matronpre.dat",
               playFinalBossIntroMusic, startMatronBattle});
}

// Act 1's boss gates, blocks and portal, in the order the keys test them.
void bossGate(const char* storyFile, Battle setUp) {
  // The same sequence as the boss branch of runActKey: heavy walk, story text, mini-boss music,
  // then the fight is started.
  playHeavyFootstepsTransition();
  playStoryText(storyFile);
  playMiniBossMusic();
  setUp();
}

// A sealed way on: the portal flickers, then the red banner and the reason in red.
void showSealedWay(const char* reason) {
  // Music is stopped first so the refusal effect and the portal flicker are heard on their own.
  stopAndForgetMusic();
  effectChannel.playEffect("GINo", soundEffectsOff);
  playLongPortalOpening();
  runConsoleCommand("CLS");
  printFrameLine();
  printRedBanner();
  printFrameLine();
  setTextColor(12);
  out() << reason << "\n";
  // Back to colour 15 so the frame and any later text are not drawn red.
  setTextColor(15);
  printFrameLine();
  pauseForKey();
}

// One framed Gladius page with his portrait and a line; only the first page of a block waits 500
// ms before the key pause.
void showGladiusPage(const char* line, bool withDelay) {
  runConsoleCommand("CLS");
  printFrameLine();
  out() << "                                    Gladius\n";
  printFrameLine();
  out() << "\n";
  drawGladiusPortrait();
  printFrameLine();
  out() << line << "\n";
  printFrameLine();
  out() << "\n\n\n\n";
  printFrameLine();
  if (withDelay) delay(500);
  pauseForKey();
}

// Zone 3 stays closed until the player has won in Gladius's arena.
void showGladiusBlock() {
  stopAndForgetMusic();
  effectChannel.playEffect("GINo", soundEffectsOff);
  showGladiusPage("> I'm not letting you leave until you've bested an enemy in my Arena.", true);
  showGladiusPage("> Yes, I'm blocking your path with my enormous pecs. Deal with it.", false);
  // The shop gets a Silver Key only when it holds none, so walking into the block again does not
  // stack keys there.
  if (marketSilverKeyStock == 0) {
    marketSilverKeyStock += 1;
    showGladiusPage("> I've given the shopkeep a Silver Key to sell to you. Make it count.", false);
  }
}

// mysticGuardianFought 0 needs three keys and spends them; 1 goes straight to the fight; any other
// value does nothing. The guardian's story and the save happen only while guardianGateUnlocked is
// still 0.
void runSilverKeyGate() {
  if (mysticGuardianFought == 0 && silverKeys < 3) {
    showSealedWay("  (This gate is locked with THREE locks. You'll need THREE Silver Keys.)  ");
    return;
  }
  if (mysticGuardianFought == 0) {
    showNotice("You have unlocked the gate with THREE silver keys!");
    silverKeys -= 3;
    playLongPortalOpening();
    if (guardianGateUnlocked == 0) {
      playHeavyFootstepsTransition();
      playStoryText("Terminal/Text/Act1/guardianPre.dat");
      guardianGateUnlocked = 1;
      saveCharacterFile();
    }
  } else if (mysticGuardianFought != 1) {
    return;
  }
  playMiniBossMusic();
  startMysticGuardianBattle();
}

// The four Chaos Orbs are checked on every entry and are not spent here. fallenFought 0 plays the
// story before the fight, 1 goes straight to the fight, and other values do nothing.
void runFallenPortal() {
  if (chaosOrbs < 4) {
    showSealedWay("  (Portal OFFLINE. It looks like you'll need FOUR Chaos Orbs to power it.)");
    return;
  }
  if (fallenFought == 0) {
    playHeavyFootstepsTransition();
    playStoryText("Terminal/Text/Act1/fallenpre.dat");
  } else if (fallenFought != 1) {
    return;
  }
  playActBossMusic();
  playLongPortalOpening();
  startFallenBattle();
}

// Keys 2 to 4 need five wins in the previous zone, then test their boss flag; key 1 stands open,
// and keys outside 1 to 6 fall through the switch doing nothing.
void runAct1Key(int key) {
  switch (key) {
    case 1:
      if (blueSlimeDefeated == 0) {
        playHeavyFootstepsTransition();
        playMiniBossMusic();
        startBlueSlimeBattle();
      }
      // After the first zone 1 win and until ultUnlocked is set, key 1 adds an extra exploration
      // step and the blacksmith scene before the zone step.
      if (zone1Victories >= 1 && ultUnlocked == 0) {
        takeExplorationStep();
        runBlacksmithIntro();
      }
      zoneStep(startZone1Battle);
      return;
    case 2:
      if (zone1Victories < 5) return;
      if (terminalDefeated == 0) {
        return bossGate("Terminal/Text/Act1/terminalpre.dat", startTerminalBossBattle);
      }
      return zoneStep(startZone2Battle);
    case 3:
      if (zone2Victories < 5) return;
      if (doctorDefeated == 0) {
        return bossGate("Terminal/Text/Act1/doctorpre.dat", startDoctorBattle);
      }
      // A doctorDefeated other than 0 or 1 keeps the key closed.
      if (doctorDefeated != 1) return;
      // A new character's arena rank is 1 and a won gladiator raises it to 2, so until then
      // Gladius blocks zone 3.
      if (arenaRank < 2) return showGladiusBlock();
      return zoneStep(startZone3Battle);
    case 4:
      if (zone3Victories < 5) return;
      if (reaperDefeated == 0) {
        return bossGate("Terminal/Text/Act1/reaperpre.dat", startReaperBattle);
      }
      return zoneStep(startZone4Battle);
    case 5:
      if (zone4Victories < 5) return;
      return runSilverKeyGate();
    case 6:
      // Opens only when mysticGuardianFought is exactly 1.
      if (mysticGuardianFought != 1) return;
      return runFallenPortal();
  }
}

// Reached when the act flags fit none of runZoneKey's patterns: the screen is cleared, and only
// key 1 prints the four flags and waits for a key.
void showActFlags(int key) {
  runConsoleCommand("CLS");
  if (key != 1) return;
  out() << act1Complete << "\n"
        << act2Complete << "\n"
        << act3Complete << "\n"
        << act4Complete << "\n";
  pauseForKey();
}

}  // namespace

void runZoneKey(int key) {
  // During a side-area walk the keys belong to its spots.
  if (subAreaWalk == 1) return runSubAreaKey(key);
  // A flag counts as done only when it equals exactly 1. An act1Complete of 0 goes to act 1 before
  // the patterns; flags 1,1,0,0 reach act 3's keys; a gap such as 1,0,1,0 matches no pattern and
  // ends in showActFlags.
  const bool a1 = act1Complete == 1, a2 = act2Complete == 1, a3 = act3Complete == 1,
             a4 = act4Complete == 1;
  if (act1Complete == 0) return runAct1Key(key);
  if (a1 && !a2 && !a3 && !a4) return runAct2Key(key);
  if (a1 && a2 && !a3 && !a4) return runAct3Key(key);
  if (a1 && a2 && a3 && !a4) return runAct4PathKey(key);
  if (a1 && a2 && a3 && a4) return runFinalGateKey(key);
  showActFlags(key);
}
