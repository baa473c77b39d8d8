/*
 * Runs the story beat that follows a won fight, chosen by the current fightId. Ids 97, 98, 99,
 * 1005 and 10000 are handled case by case in runBossAftermath. Every other story boss is a row of
 * kStoryBosses, and runStoryBoss plays that row in a fixed order: defeat flag, parting screen,
 * closing story text, soul shards, follow-on scene, then saves. showPartingScreen draws the
 * portrait and the last words from whichever source is set: the boss's own ten lines, its
 * defeat-line routine or a fixed line. bossPartingLine reads the same table, but only for bosses
 * that keep their own ten lines.
 */
#include "story/boss_aftermath.h"

#include <iterator>
#include <string>

#include "activities/crafting_materials.h"
#include "bosses/act1_bosses.h"
#include "bosses/boss_defeat_lines.h"
#include "bosses/boss_pictures.h"
#include "bosses/matron_pictures.h"
#include "cinematics/story_player.h"
#include "loot/soul_shards.h"
#include "progression/disciplines.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/conversions.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/story.h"
#include "state/town.h"
#include "story/blacksmith_intro.h"
#include "story/diane_intro.h"
#include "story/endgame_choice.h"
#include "story/guardian_orb_search.h"
#include "story/voice_beats.h"

namespace {

// The lines of the bosses that keep their own ten, by roll 1 to 10.
using PartingLines = const char* const[10];

// Each table holds ten lines. showPartingScreen and bossPartingLine index it with a 1-to-10 roll
// minus one, so roll 1 gives the first line and roll 10 the last.
constexpr PartingLines kTerminalLines = {
    "Goodbye, World.",
    "USER OVERRIDE.",
    "Shutting down. Please do not unplug or remove sword.",
    "OVERHEAT ERROR. OVERHEAT ERROR.",
    "User STR buffer overflow.",
    "MISSING STRING.",
    "My processor has been clocked!",
    "Fatal exception occurred. Would you like to send an error report?",
    "I am free...ware.",
    "Daisy... daisy..."};
constexpr PartingLines kDoctorLines = {"So many notes to take--",
                                       "Hm--this is rather--surprising...",
                                       "Inconceivable!",
                                       "There goes my medical license...",
                                       "Minions--fetch--the stretcher...",
                                       "Subject displays overt aggression and strength...",
                                       "Ah, they grow up so fast...",
                                       "Death does tend to come so quickly...",
                                       "Pre--poster--ous...",
                                       "Goodbye, my pets..."};
constexpr PartingLines kReaperLines = {"Moo oo oo...",
                                       "Father, I've failed you...",
                                       "Eat hearty. You've earned a taste...",
                                       "Looks like I couldn't steer you away. Hah--cough.",
                                       "I'm a monster!",
                                       "Looks like I couldn't hack it...",
                                       "Tell me--what life is like--on the--outside...",
                                       "You think I don't have siblings? They will find you.",
                                       "I bet I'll make a good steak...",
                                       "This potato of mine was a gift and you broke it..."};
constexpr PartingLines kFallenLines = {
    "Dying sucks just as much the second time as it did the first.",
    "I wonder if hell will be more fun than heaven was...",
    "Ugh, Player OP! Nerf pls!",
    "Potato my love! I'm coming to join you...",
    "It's all downhill from here... See you in hell, jerk.",
    "Ouch! Didn't your momma ever teach you not to hit girls?",
    "I broke a nail! And a femur and multiple ribs and my spine...",
    "The boob pockets on my armor... So impractical...",
    "How many times have YOU died? Sucks, doesn't it?",
    "Yeah, I'd be a hero too if I could respawn. *dies forever*"};
constexpr PartingLines kAdamLines = {"Goodbye, World. Again...",
                                     "USER VIOLATION. I NEED AN ADMIN.",
                                     "Shutting down. To sleep, perchance to dream...",
                                     "OVERHEAT ERROR. IT'S GETTING HOT IN HERE.",
                                     "Caveman tactics don't always work!.",
                                     "Do I exist merely to be defeated?",
                                     "I'm starting to process emotions... SADNESS.",
                                     "Fatal wound detected. It hurts, it hurts.",
                                     "I am starting to understand. See you next time.",
                                     "I'm getting worse at predicting victory..."};
constexpr PartingLines kSeekerLines = {"Critical Failureszszs",
                                       "Fission Mailed! Fission Mailed!",
                                       "Critical systems failure. Engaging lockdown procedures.",
                                       "Logical systems illogickk--k",
                                       "Come in, TACOM. Request immediate surrender.",
                                       "Bzz... Bzz... Self-destruct command not found.",
                                       "Please eject foreign storage media before restarting.",
                                       "Shining finger... Awesome power... Bzzt...",
                                       "Non-operational. Field-surrender submitted.",
                                       "Target in siiiii--"};
constexpr PartingLines kCynLines = {"*BZZT BZZT BZZT BOOM*",
                                    "Mayday mayday! I need backup I need--",
                                    "Flux capacitors destabilizing! Coolant won't inject!",
                                    "I hate magic. What's the point of my guns?",
                                    "Controls are unresponsive! Can't eject!",
                                    "How did you cut through my armor?",
                                    "Father, I'm... I'm sorry...",
                                    "Damn prototype! I knew I shouldn't have upgraded!",
                                    "Negative, TACOM. Can't retreat. Requesting immediate EVAC.",
                                    "I'm sorry, Father... Don't cry..."};

// The Matron as she dissolves, in the grey of the parting screen.
void drawMatronPicture() {
  drawMatronRows(kMatronFallPicture, 7);
}

// How many soul shards a story boss gives after its closing text: none, one through giveSoulShard,
// or three through giveThreeSoulShards.
enum class Shards { None, One, Three };

// One story boss: what its win records, how it parts and what follows.
struct StoryBoss {
  // Matched against the current fightId. kStoryBosses is searched front to back and the first row
  // with this id is played, so a second row with the same id is never reached.
  int fightId = 0;
  // Set to 1 as soon as the win is handled. runStoryBoss writes through it without a null check,
  // so every row must point it at a flag.
  double* flag = nullptr;
  // Drawn in grey (colour 7) on the parting screen. A null pointer leaves the picture area empty.
  void (*portrait)() = nullptr;
  const PartingLines* ownLines = nullptr;  // its own ten, or null for its defeat-line routine
  // Called only when ownLines is null; showPartingScreen checks ownLines first.
  void (*defeatLine)() = nullptr;
  const char* storyFile = nullptr;  // null: the scene that follows plays its own
  Shards shards = Shards::None;
  void (*scene)() = nullptr;  // after the reward
  // Both saves run after the scene, so whatever the scene changes ends up in the saved files.
  bool saveMain = false;
  bool saveCharacter = false;
};

// One row per story boss. The six Legion warriors (4001 to 4006) share a portrait and a defeat
// line, but each sets its own path flag and gives three shards. Rows 1002, 1006, 2006, 3006 and
// 5001 have no storyFile and leave the closing text to their scene. The final boss row sets no
// saves: runInfernalAftermath saves both files itself and never returns.
const StoryBoss kStoryBosses[] = {
    {.fightId = 1002,
     .flag = &terminalDefeated,
     .portrait = drawTerminalBossPortrait,
     .ownLines = &kTerminalLines,
     .scene = runAct1Aftermath},
    {.fightId = 1003,
     .flag = &doctorDefeated,
     .portrait = drawDoctorPortrait,
     .ownLines = &kDoctorLines,
     .storyFile = "Terminal/Text/Act1/doctorpost.dat",
     .shards = Shards::One,
     .scene = runDoctorVoiceBeat,
     .saveMain = true,
     .saveCharacter = true},
    {.fightId = 1004,
     .flag = &reaperDefeated,
     .portrait = drawReaperPortrait,
     .ownLines = &kReaperLines,
     .storyFile = "Terminal/Text/Act1/reaperpost.dat",
     .shards = Shards::One,
     .scene = chooseDiscipline,
     .saveMain = true,
     .saveCharacter = true},
    {.fightId = 1006,
     .flag = &fallenDefeated,
     .portrait = drawFallenPortrait,
     .ownLines = &kFallenLines,
     .scene = runFallenVoiceBeat},
    {.fightId = 2001,
     .flag = &adamDefeated,
     .portrait = drawAdamPortrait,
     .ownLines = &kAdamLines,
     .storyFile = "Terminal/Text/Act2/adampost.dat",
     .shards = Shards::One,
     .saveCharacter = true},
    {.fightId = 2002,
     .flag = &seekerDefeated,
     .portrait = drawSeekerPortrait,
     .ownLines = &kSeekerLines,
     .storyFile = "Terminal/Text/Act2/seekerpost.dat",
     .shards = Shards::One,
     .saveCharacter = true},
    {.fightId = 2003,
     .flag = &crusherDefeated,
     .portrait = drawCrusherPortrait,
     .defeatLine = printCrusherDefeatLine,
     .storyFile = "Terminal/Text/Act2/crusherpost.dat",
     .shards = Shards::One,
     .saveCharacter = true},
    {.fightId = 2004,
     .flag = &machinistDefeated,
     .portrait = drawMachinistPortrait,
     .defeatLine = printMachinistDefeatLine,
     .storyFile = "Terminal/Text/Act2/machinistpost.dat",
     .shards = Shards::One,
     .saveCharacter = true},
    {.fightId = 2005,
     .flag = &cynDefeated,
     .portrait = drawCynPortrait,
     .ownLines = &kCynLines,
     .storyFile = "Terminal/Text/Act2/cynpost.dat",
     .shards = Shards::One,
     .saveCharacter = true},
    {.fightId = 2006,
     .flag = &keeperDefeated,
     .portrait = drawKeeperPortrait,
     .defeatLine = printKeeperDefeatLine,
     .scene = runKeeperVoiceBeat},
    {.fightId = 3001,
     .flag = &adam2Defeated,
     .portrait = drawAdam2Portrait,
     .defeatLine = printAdam2DefeatLine,
     .storyFile = "Terminal/Text/Act3/adam2post.dat",
     .shards = Shards::One,
     .saveCharacter = true},
    {.fightId = 3002,
     .flag = &penitentDefeated,
     .portrait = drawPenitentPortrait,
     .defeatLine = printPenitentDefeatLine,
     .storyFile = "Terminal/Text/Act3/penitentpost.dat",
     .shards = Shards::One,
     .saveCharacter = true},
    {.fightId = 3003,
     .flag = &tribunalDefeated,
     .portrait = drawTribunalPortrait,
     .defeatLine = printTribunalDefeatLine,
     .storyFile = "Terminal/Text/Act3/tribunalpost.dat",
     .shards = Shards::One,
     .saveCharacter = true},
    {.fightId = 3004,
     .flag = &megalithDefeated,
     .portrait = drawMegalithPortrait,
     .defeatLine = printMegalithDefeatLine,
     .storyFile = "Terminal/Text/Act3/megalithpost.dat",
     .shards = Shards::One,
     .saveCharacter = true},
    {.fightId = 3005,
     .flag = &revenantDefeated,
     .portrait = drawRevenantPortrait,
     .defeatLine = printRevenantDefeatLine,
     .storyFile = "Terminal/Text/Act3/revenantpost.dat",
     .shards = Shards::One,
     .saveCharacter = true},
    {.fightId = 3006,
     .flag = &matronDefeated,
     .portrait = drawMatronPicture,
     .defeatLine = printMatronDefeatLine,
     .scene = runMatronVoiceBeat},
    {.fightId = 4001,
     .flag = &darkPathCleared,
     .portrait = drawLegionWarriorPortrait,
     .defeatLine = printLegionWarriorDefeatLine,
     .storyFile = "Terminal/Text/Act4/darkpost.dat",
     .shards = Shards::Three,
     .saveMain = true,
     .saveCharacter = true},
    {.fightId = 4002,
     .flag = &earthPathCleared,
     .portrait = drawLegionWarriorPortrait,
     .defeatLine = printLegionWarriorDefeatLine,
     .storyFile = "Terminal/Text/Act4/earthpost.dat",
     .shards = Shards::Three,
     .saveMain = true,
     .saveCharacter = true},
    {.fightId = 4003,
     .flag = &waterPathCleared,
     .portrait = drawLegionWarriorPortrait,
     .defeatLine = printLegionWarriorDefeatLine,
     .storyFile = "Terminal/Text/Act4/waterpost.dat",
     .shards = Shards::Three,
     .saveMain = true,
     .saveCharacter = true},
    {.fightId = 4004,
     .flag = &windPathCleared,
     .portrait = drawLegionWarriorPortrait,
     .defeatLine = printLegionWarriorDefeatLine,
     .storyFile = "Terminal/Text/Act4/windpost.dat",
     .shards = Shards::Three,
     .saveMain = true,
     .saveCharacter = true},
    {.fightId = 4005,
     .flag = &firePathCleared,
     .portrait = drawLegionWarriorPortrait,
     .defeatLine = printLegionWarriorDefeatLine,
     .storyFile = "Terminal/Text/Act4/firepost.dat",
     .shards = Shards::Three,
     .saveMain = true,
     .saveCharacter = true},
    {.fightId = 4006,
     .flag = &lightPathCleared,
     .portrait = drawLegionWarriorPortrait,
     .defeatLine = printLegionWarriorDefeatLine,
     .storyFile = "Terminal/Text/Act4/lightpost.dat",
     .shards = Shards::Three,
     .saveMain = true,
     .saveCharacter = true},
    {.fightId = 5001,
     .flag = &finalBossDefeated,
     .portrait = drawInfernalGuardianPortrait,
     .defeatLine = printInfernalGuardianDefeatLine,
     .scene = runInfernalAftermath},
};

// How a boss parts: its portrait and either its own ten lines (one drawn by roll), its
// defeat-line routine, or a fixed line.
struct Parting {
  void (*portrait)();
  // When more than one is set, the order is ownLines, then defeatLine, then fixedLine. With none
  // set, the last-words area between the frame lines stays blank.
  const PartingLines* ownLines;
  void (*defeatLine)();
  // Printed exactly as given, so it must carry its own indent and "BOSS:" label, as the Blue
  // Slime's fixed line does.
  const char* fixedLine;
};

// The boss's parting screen: banner, portrait in grey, its last words. The key waits for
// Enter, as the battle is still on screen with the enemy at 0 HP.
void showPartingScreen(const Parting& parting) {
  runConsoleCommand("CLS");
  printFrameLine();
  showEnemyBanner();
  printFrameLine();
  // Only the portrait is drawn in grey. The colour goes back to white (15) before the last words.
  setTextColor(7);
  if (parting.portrait != nullptr) parting.portrait();
  setTextColor(15);
  printFrameLine();
  if (parting.ownLines != nullptr) {
    // Example: a roll of 4 for the Terminal prints the fourth line of kTerminalLines, which is
    // index 3.
    const int roll = uniformInt(diceEngine, 1, 10);
    out() << "  BOSS: " << (*parting.ownLines)[roll - 1] << "\n";
  } else if (parting.defeatLine != nullptr) {
    parting.defeatLine();
  } else if (parting.fixedLine != nullptr) {
    out() << parting.fixedLine << "\n";
  }
  printFrameLine();
  delay(250);
  pauseForKey();
}

void runStoryBoss(const StoryBoss& boss) {
  *boss.flag = 1;
  // fixedLine is always null here, so a table boss parts through its own lines or its routine
  // only.
  showPartingScreen({boss.portrait, boss.ownLines, boss.defeatLine, nullptr});
  if (boss.storyFile != nullptr) playStoryText(boss.storyFile);
  // At most one of the two shard calls fires, because shards holds a single value. Both come after
  // the closing text, so the reward follows the story pages.
  if (boss.shards == Shards::One) giveSoulShard();
  if (boss.shards == Shards::Three) giveThreeSoulShards();
  if (boss.scene != nullptr) boss.scene();
  if (boss.saveMain) saveMainFile();
  if (boss.saveCharacter) saveCharacterFile();
}

}  // namespace

const char* bossPartingLine(int fightId, int roll) {
  // A roll outside 1 to 10 is rejected before any row is read. Example: (1002, 1) gives "Goodbye,
  // World.", while (2003, 1) gives an empty string because the Crusher parts through its routine
  // and has no ownLines.
  if (roll < 1 || roll > 10) return "";
  for (const StoryBoss& boss : kStoryBosses) {
    if (boss.fightId == fightId && boss.ownLines != nullptr) return (*boss.ownLines)[roll - 1];
  }
  return "";
}

void runBossAftermath() {
  // fightId is a double. An id that does not come back unchanged from toInt32, such as one with a
  // fraction, is not a fight with a beat and gets nothing.
  const int id = toInt32(fightId);
  if (fightId != id) return;
  switch (id) {
    case 97:
      showArenaRankNotice();
      // A soul shard on every even arena rank outside survival mode. For example, rank 4 gives one
      // and rank 3 does not.
      if (toInt32(arenaRank) % 2 == 0 && survivalModeActive == 0) giveSoulShard();
      return;
    case 10000:
      // There is no return or break here: fight 10000 shows its notice, then falls through into
      // case 98 and also gets the three random materials.
      showWulfEssenceNotice();
    case 98:
      for (int i = 0; i < 3; ++i) giveRandomMaterial();
      return;
    case 99:
      // The Blue Slime has no table row. It parts with a fixed line and then hands over to Diane,
      // and runDianeIntroduction sets blueSlimeDefeated itself.
      showPartingScreen({drawBlueSlimePortrait, nullptr, nullptr, "  BOSS: ... "});
      runDianeIntroduction();
      return;
    case 1005:
      // The Mystic Guardian is fought again and again for its orbs; with all four found its
      // remains hold nothing more.
      if (chaosOrbs >= 4) return;
      // With fewer than four orbs, the Guardian parts through its defeat-line routine and its
      // remains are searched. The search can still come up empty.
      showPartingScreen(
          {drawMysticGuardianPortrait, nullptr, printMysticGuardianDefeatLine, nullptr});
      searchRemainsForChaosOrb();
      return;
    default:
      break;
  }
  // Ids that appear in neither the switch nor the table, ordinary fights among them, fall out of
  // this loop with nothing done.
  for (const StoryBoss& boss : kStoryBosses) {
    if (boss.fightId == id) {
      runStoryBoss(boss);
      return;
    }
  }
}
