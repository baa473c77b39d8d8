/*
 * Sets up the six act-3 story bosses. Four are namespace-scope StoryBossRow constants, and The
 * Megalith's row is built on the first call; each of these five is handed to startStoryBoss. The
 * Matron has no row: her start function writes the current-enemy globals itself, scales them,
 * clears the screen, shows her intro, starts the fight track and runs the battle. The taunt pools
 * hold ten prefixed lines each, while The Megalith's lines are the shared stone-voice lines with
 * the prefix added at run time.
 */
#include "bosses/act3_bosses.h"

#include <array>
#include <iterator>
#include <string>

#include "bosses/act1_bosses.h"
#include "bosses/boss_defeat_lines.h"
#include "bosses/boss_pictures.h"
#include "bosses/later_boss_rows.h"
#include "bosses/matron_pictures.h"
#include "bosses/story_boss_setup.h"
#include "combat/battle.h"
#include "enemies/current_enemy.h"
#include "enemies/enemy_scaling.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/settings.h"
#include "state/story.h"

namespace {

// Like the act-2 pools, each line here holds its own "  BOSS: " prefix. The Megalith is the one
// act-3 boss whose lines get the prefix in code.
const char* const kAdam2Taunts[] = {
    "  BOSS: Behold the pinnacle of evolution.",
    "  BOSS: Upgrade complete. Patch notes: you lose.",
    "  BOSS: Version 1.0 was a beta. I am the release.",
    "  BOSS: Now with twice the murder and none of the bugs.",
    "  BOSS: I have rewritten my own code. It is beautiful.",
    "  BOSS: Installing: NEW BODY. Uninstalling: YOU.",
    "  BOSS: Your hardware is obsolete. Mine ships tomorrow.",
    "  BOSS: The update was mandatory. So is your defeat.",
    "  BOSS: Goodbye, World? No. Hello, better world.",
    "  BOSS: Backups restored. Grudges restored.",
};

const char* const kPenitentTaunts[] = {
    "  BOSS: Bring on the PAIN!",
    "  BOSS: Strike me! Harder! I have so much to atone for!",
    "  BOSS: Every wound is a prayer. Pray with me.",
    "  BOSS: I carry my pole and my sins. Both are heavy.",
    "  BOSS: Hurt me and I will thank you. Then I will hurt you.",
    "  BOSS: Confess! Confess, and bleed beside me!",
    "  BOSS: The lash was never enough. You might be.",
    "  BOSS: Pain is the only honest teacher.",
    "  BOSS: I have not felt alive in centuries. Make me feel it.",
    "  BOSS: Absolution is bought in blood. Yours will do.",
};

const char* const kTribunalTaunts[] = {
    "  BOSS: Cogitamus ergo sumus.",
    "  BOSS: The court is in session. The defendant will now die.",
    "  BOSS: We have deliberated. The verdict is unanimous.",
    "  BOSS: Three heads, one judgement: guilty.",
    "  BOSS: Objection? Overruled.",
    "  BOSS: Order in the court! Order in the pieces!",
    "  BOSS: You stand charged with trespass, arrogance and softness.",
    "  BOSS: We need no jury. We are the jury.",
    "  BOSS: The sentence is death. The appeal is also death.",
    "  BOSS: All rise. Then all fall.",
};

const char* const kRevenantTaunts[] = {
    "  BOSS: All your hope is now lost.",
    "  BOSS: I crawled out of the earth once. I will do it again.",
    "  BOSS: The grave could not hold me. Neither will you.",
    "  BOSS: I remember dying. I remember who killed me. I remember everything.",
    "  BOSS: Bones mend. Grudges do not.",
    "  BOSS: The Matron called and I answered. She will call for you next.",
    "  BOSS: Every step you take, I have taken in death.",
    "  BOSS: Come, lie down in the dark with me.",
    "  BOSS: I return, and return, and return.",
    "  BOSS: Your light is small. The dark is patient.",
};

const char* const kMatronTaunts[] = {
    "  BOSS: Come to our side: we have cookies!",
    "  BOSS: Kneel, child. Mother knows best.",
    "  BOSS: I birthed the legion. What did you ever make?",
    "  BOSS: Did the Voice send you? How sweet. How useless.",
    "  BOSS: Hush now. It's past your bedtime. Forever.",
    "  BOSS: My children are hungry, and you look so very filling.",
    "  BOSS: The Fallen was my favourite. You broke my favourite.",
    "  BOSS: Every one of my brood carries my love. And my teeth.",
    "  BOSS: So much fight in such a small thing. I will enjoy this.",
    "  BOSS: Mother is home. Mother is ANGRY.",
};

static_assert(std::size(kAdam2Taunts) == 10 && std::size(kPenitentTaunts) == 10 &&
              std::size(kTribunalTaunts) == 10 && std::size(kRevenantTaunts) == 10 &&
              std::size(kMatronTaunts) == 10);

// The Megalith speaks with the stone voice of the final boss.
std::span<const char* const> megalithTaunts() {
  // Built once, on the first call, by joining the prefix to each stone-voice line, so entry 0
  // becomes "  BOSS: Behold the rock of ages." It reads indices 0 to 9, so kRockOfAgesLines must
  // keep at least ten lines.
  static const std::array<std::string, 10> lines = [] {
    std::array<std::string, 10> prefixed;
    for (std::size_t i = 0; i < prefixed.size(); ++i) {
      prefixed[i] = std::string("  BOSS: ") + kRockOfAgesLines[i];
    }
    return prefixed;
  }();
  // This is declared after lines, so that array is already built when this lambda reads it. The
  // strings are static and never changed, so their c_str pointers stay valid for the rest of the
  // run.
  static const std::array<const char*, 10> pointers = [] {
    std::array<const char*, 10> each{};
    for (std::size_t i = 0; i < each.size(); ++i) each[i] = lines[i].c_str();
    return each;
  }();
  // The ten-pointer array converts to the span named by the return type.
  return pointers;
}

// Name, kind, zone id, fight id, HP, attack, gold and XP bases, XP level factor, MP, gate.
const StoryBossRow kAdam2 =
    laterBossRow({"A.D.A.M. 2.0", "Robot", 1313, 3001, 100000, 400, 7000, 7000, 4, 200, true,
                  drawAdam2IntroPortrait, kAdam2Taunts});
// All act-3 rows use MP 200 and set the gate flag, where act 2 used MP 60. The Penitent's attack
// of 800 is the act's highest.
const StoryBossRow kPenitent =
    laterBossRow({"The Penitent", "Demon", 1414, 3002, 350000, 800, 7500, 8000, 4, 200, true,
                  drawPenitentIntroPortrait, kPenitentTaunts});
const StoryBossRow kTribunal =
    laterBossRow({"The Tribunal", "Beast", 1515, 3003, 150000, 400, 8000, 9000, 4, 200, true,
                  drawTribunalIntroPortrait, kTribunalTaunts});
// Fight id 3005 and zone 1717 follow The Megalith's 3004 and 1616, which are set in
// startMegalithBattle rather than among these rows.
const StoryBossRow kRevenant =
    laterBossRow({"The Revenant", "Titan", 1717, 3005, 500000, 600, 10000, 15000, 4, 200, true,
                  drawRevenantIntroPortrait, kRevenantTaunts});

// A no-argument picture drawer, matching the slot that showBossIntroScreen fills with the rows'
// portrait functions.
void drawMatronIntroPicture() {
  drawMatronRows(kMatronEncounterPicture, 12);
}

}  // namespace

void startAdam2Battle() {
  startStoryBoss(kAdam2);
}

void startPenitentBattle() {
  startStoryBoss(kPenitent);
}

void startTribunalBattle() {
  startStoryBoss(kTribunal);
}

void startMegalithBattle() {
  // This row is built on the first call rather than at namespace scope, so megalithTaunts reads
  // kRockOfAgesLines from the other file only once the program is running. The row is then kept
  // for later calls.
  static const StoryBossRow megalith =
      laterBossRow({"The Megalith", "Titan", 1616, 3004, 450000, 750, 8500, 10000, 4, 200, true,
                    drawMegalithIntroPortrait, megalithTaunts()});
  startStoryBoss(megalith);
}

void startRevenantBattle() {
  startStoryBoss(kRevenant);
}

// Without a row, this body sets the doom flag, the meter and empty affix tags alongside the usual
// values. Zone 1818 and fight 3006 continue the act's numbering.
void startMatronBattle() {
  zoneId = 1818;
  fightId = 3006;
  // Her doom comes without a title tag, and her meter is always the lock.
  doomcasterEnemy = 1;
  translocationMeterOn = 1;
  // All three affix tags are cleared so that no tag left in these globals from an earlier fight
  // stays on her.
  enemyAffix1 = enemyAffix2 = enemyAffix3 = "";
  enrageRollBonus = 10;
  enemyMaxMp = enemyMp = 2000;
  enemyLevel = 999;
  enemyBaseHp = enemyMaxHp = enemyHp = 250000;
  // Three randomMod draws happen in this order: attack, gold, XP. Moving one changes which draw
  // feeds which value.
  enemyBaseAttack = enemyAttack = randomMod(5, 400);
  // For example, at player level 20 with bonusGoldPerKill 0, gold is the draw plus 15000 plus 100.
  enemyGoldReward = randomMod(100, 0) + 15000 + 5 * playerLevel + bonusGoldPerKill;
  enemyXpReward = randomMod(100, 0) + 20000 + 4 * playerLevel + bonusGoldPerKill;
  scaleEnemyStats();
  runConsoleCommand("CLS");
  monsterKind = "Demoness";
  enemyName = "The Matron";
  showBossIntroScreen(drawMatronIntroPicture, drawBossTaunt(kMatronTaunts));
  musicChannel.playMusic("Audio/904_FinalBossFight.ogg", true, musicOff);
  runBattle(BattleOpening::PlayerFirst);
}
