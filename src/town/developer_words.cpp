/*
 * Maps typed developer words to actions on the game's global state through one constant table of
 * word and function pairs. runDeveloperWord scans that table in order and runs the first exact
 * match. Most entries write counters and flags directly. Others start screens, fights, drops or
 * story playback through the helpers defined above the table. The discipline tour wraps its menu
 * calls in a guard that snapshots each class's character file, the class name, the discipline and
 * the loaded character record, and writes them all back when it is destroyed.
 */
#include "town/developer_words.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "activities/crafting_materials.h"
#include "bosses/act4_bosses.h"
#include "cinematics/intro_cinematic.h"
#include "cinematics/story_player.h"
#include "combat/player_battle_state.h"
#include "creation/backstory.h"
#include "enemies/elite_battles.h"
#include "enemies/enemy_names.h"
#include "enemies/path_battles.h"
#include "explore/event_dispatcher.h"
#include "explore/events/good_news_pamphlet.h"
#include "explore/events/pamphlet.h"
#include "explore/exploration_step.h"
#include "explore/ground_item_events.h"
#include "explore/visitors.h"
#include "front/build_info.h"
#include "items/armour_offer.h"
#include "items/charm_offer.h"
#include "items/loot_drops.h"
#include "items/shield_offer.h"
#include "items/weapon_drop.h"
#include "loot/artifact_pieces.h"
#include "pictures/picture_generator.h"
#include "progression/augments.h"
#include "progression/disciplines.h"
#include "progression/mantra_heal_perks.h"
#include "progression/point_screens.h"
#include "progression/wardrobe_unlock.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/backups.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/resets.h"
#include "state/save_lines.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "state/world_clock.h"
#include "story/endgame_choice.h"
#include "town/hub_loop.h"
#include "town/hub_readouts.h"
#include "town/tavern_pastimes.h"

namespace {

// Adds the amount to both the total experience and the progress within the current level, so
// "zlvl" with levelExpSpan moves each counter by exactly that span.
void addExp(double amount) {
  playerExp += amount;
  levelExpProgress += amount;
}

// Writes one value to all four origin flags and then shows the notice; "ur" passes 2 and "lr"
// passes 0.
void setOrigins(double value, const char* notice) {
  originPeneauUnlocked = value;
  originTeipaasUnlocked = value;
  originKaduUnlocked = value;
  originGarazaUnlocked = value;
  showNotice(notice);
}

// Prints each value on its own line between a screen clear and a pause; "drunkcheck" passes two
// values and "cu" passes four.
void clearAndPrintLines(std::initializer_list<double> values) {
  runConsoleCommand("CLS");
  for (double value : values) out() << value << "\n";
  runConsoleCommand("pause");
}

// The portrait viewer redraws until "a" is pressed at its pause.
void runPortraitViewer() {
  for (;;) {
    runConsoleCommand("CLS");
    pictureGenerator.drawPortrait('x', 0, 0, 0, 50);
    out() << pictureGenerator.choice1 << "\n";
    out() << pictureGenerator.choice2 << "\n";
    out() << pictureGenerator.choice3 << "\n";
    out() << pictureGenerator.genderLetter << "\n";
    // Any other key loops back and draws the portrait, its three choices and its gender letter
    // again.
    if (terminal.pause() == 'a') return;
  }
}

// The tier and blueSlimeDefeated are written after resetStoryProgress, so whatever that reset sets
// them to is overwritten; "restartnormal" passes 0 and "restartinferno" passes 2.
void restartStory(double tier) {
  resetStoryProgress();
  difficultyTier = tier;
  blueSlimeDefeated = 1;
}

// The six classes whose files the guard snapshots and whose discipline menus the tour shows, in
// this order.
constexpr const char* kTourClasses[] = {"Barbarian", "Paladin", "Assassin",
                                        "Wizard",    "Druid",   "Ranger"};

// The discipline menu saves the character under the class it is shown for, which would
// write this character into another class's file. The tour keeps every file it may touch
// and puts them, the class and the discipline back however it ends (a closed window too).
class DisciplineTourGuard {
 public:
  // Each class is made current only long enough for currentCharacterFilePath to name its file. A
  // class with no path is skipped and never restored. A path with no regular file is recorded as
  // absent, so the destructor deletes whatever the tour creates there.
  DisciplineTourGuard()
      : ownClass_(className), ownDiscipline_(disciplineName), ownOnDisk_(characterOnDisk) {
    for (const char* name : kTourClasses) {
      className = name;
      const std::optional<std::string> path = currentCharacterFilePath();
      if (!path) continue;
      std::optional<std::string> content;
      if (std::filesystem::is_regular_file(*path)) {
        // The file is read in binary so its text is kept byte for byte, line endings included.
        std::ifstream in(*path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        content = text.str();
      }
      files_.emplace_back(*path, std::move(content));
    }
    className = ownClass_;
  }
  // Copying is removed because each copy's destructor would write the same snapshot back again.
  DisciplineTourGuard(const DisciplineTourGuard&) = delete;
  DisciplineTourGuard& operator=(const DisciplineTourGuard&) = delete;
  // Files are handled first and the globals after. A recorded file is rewritten with its old text
  // and an absent one is removed; the error_code overload keeps a missing file from throwing out
  // of the destructor.
  ~DisciplineTourGuard() {
    for (const auto& [path, content] : files_) {
      std::error_code ignored;
      if (content) {
        replaceFileContent(path, *content);
      } else {
        std::filesystem::remove(path, ignored);
      }
    }
    // className is set back even though the constructor already restored it, because every menu
    // call in the tour changes it.
    className = ownClass_;
    disciplineName = ownDiscipline_;
    characterOnDisk = ownOnDisk_;
  }

 private:
  std::string ownClass_;
  std::string ownDiscipline_;
  // Restored as a whole, so any record loaded by a menu call during the tour is discarded.
  std::optional<CharacterOnDisk> ownOnDisk_;
  // Each tour path paired with its text from before the tour, or nullopt when no regular file
  // stood there.
  std::vector<std::pair<std::string, std::optional<std::string>>> files_;
};

// Every class's discipline menu in turn, as a viewer: nothing it chooses is kept.
void runDisciplineTour() {
  // The guard is built before the first class is set, so its destructor runs after the last menu,
  // whether the loop ends normally or an exception unwinds through it.
  const DisciplineTourGuard guard;
  for (const char* name : kTourClasses) {
    className = name;
    // chooseDiscipline reads className to pick both the menu shown and the file it saves into; the
    // guard undoes those saves.
    chooseDiscipline();
  }
}

// "z18kill" and "zallkill" set these boss and act flags; the Act 1 and Act 2 flags are the same
// ones "z12kill" sets.
void clearActs1To3() {
  fallenDefeated = 1;
  act1Complete = 1;
  keeperDefeated = 1;
  act2Complete = 1;
  matronDefeated = 1;
  act3Complete = 1;
}

// Sets all six path flags to 1; "z19akill" and "zallkill" call it.
void clearAllPaths() {
  darkPathCleared = 1;
  earthPathCleared = 1;
  waterPathCleared = 1;
  windPathCleared = 1;
  firePathCleared = 1;
  lightPathCleared = 1;
}

struct StoryCard {
  const char* caption;
  const char* file;  // null: the caption alone
};

// playWholeStory plays these cards from top to bottom. Each act opens with a caption-only card,
// then boss texts in pre and post pairs, then the act's ending. Act 3 has two ending cards,
// classic first and softcore second.
constexpr StoryCard kStoryCards[] = {
    {"ACT 1 START", nullptr},
    {"terminalpre", "Terminal/Text/Act1/terminalpre.dat"},
    {"terminalpost", "Terminal/Text/Act1/terminalpost.dat"},
    {"doctorpre", "Terminal/Text/Act1/doctorpre.dat"},
    {"doctorpost", "Terminal/Text/Act1/doctorpost.dat"},
    {"reaperpre", "Terminal/Text/Act1/reaperpre.dat"},
    {"reaperpost", "Terminal/Text/Act1/reaperpost.dat"},
    {"guardianpre", "Terminal/Text/Act1/guardianpre.dat"},
    {"guardianpost", "Terminal/Text/Act1/guardianpost.dat"},
    {"fallenpre", "Terminal/Text/Act1/fallenpre.dat"},
    {"fallenpost", "Terminal/Text/Act1/fallenpost.dat"},
    {"ACT 1 ENDING", "Terminal/Text/Act1/act1end.dat"},
    {"ACT 2 START", nullptr},
    {"adampre", "Terminal/Text/Act2/adampre.dat"},
    {"adampost", "Terminal/Text/Act2/adampost.dat"},
    {"seekerpre", "Terminal/Text/Act2/seekerpre.dat"},
    {"seekerpost", "Terminal/Text/Act2/seekerpost.dat"},
    {"crusherpre", "Terminal/Text/Act2/crusherpre.dat"},
    {"crusherpost", "Terminal/Text/Act2/crusherpost.dat"},
    {"machinistpre", "Terminal/Text/Act2/machinistpre.dat"},
    {"machinistpost", "Terminal/Text/Act2/machinistpost.dat"},
    {"cynpre", "Terminal/Text/Act2/cynpre.dat"},
    {"cynpost", "Terminal/Text/Act2/cynpost.dat"},
    {"keeperpre", "Terminal/Text/Act2/keeperpre.dat"},
    {"keeperpost", "Terminal/Text/Act2/keeperpost.dat"},
    {"ACT 2 ENDING", "Terminal/Text/Act2/act2end.dat"},
    {"ACT 3 START", nullptr},
    {"adam2pre", "Terminal/Text/Act3/adam2pre.dat"},
    {"adam2post", "Terminal/Text/Act3/adam2post.dat"},
    {"penitentpre", "Terminal/Text/Act3/penitentpre.dat"},
    {"penitentpost", "Terminal/Text/Act3/penitentpost.dat"},
    {"tribunalpre", "Terminal/Text/Act3/tribunalpre.dat"},
    {"tribunalpost", "Terminal/Text/Act3/tribunalpost.dat"},
    {"megalithpre", "Terminal/Text/Act3/megalithpre.dat"},
    {"megalithpost", "Terminal/Text/Act3/megalithpost.dat"},
    {"revenantpre", "Terminal/Text/Act3/revenantpre.dat"},
    {"revenantpost", "Terminal/Text/Act3/revenantpost.dat"},
    {"matronpre", "Terminal/Text/Act3/matronpre.dat"},
    {"ACT 3 ENDING CLASSIC", "Terminal/Text/Act3/act3endclassic.dat"},
    {"ACT 3 ENDING SOFTCORE", "Terminal/Text/Act3/act3endsoftcore.dat"},
    {"ACT 4/5 START", nullptr},
    {"infernalpre", "Terminal/Text/Act4/infernalpre.dat"},
    {"infernalpost", "Terminal/Text/Act4/infernalpost.dat"},
    {"ACT 4/5 ENDING", "Terminal/Text/Act4/act4end.dat"},
};

void playWholeStory() {
  for (const StoryCard& card : kStoryCards) {
    showCaptionCard(card.caption);
    if (card.file != nullptr) playStoryText(card.file);
  }
  showNumberReadout(999);
}

// clang-format off
constexpr DeveloperWord kWords[] = {
    {"zzz", [] { runGoodNewsPamphletEvent(); }},
    {"tutorial", [] { blueSlimeDefeated = 0; tutorialOn = 1; }},
    {"unlockult", [] { ultUnlocked = 1; }},
    {"zaugunlock", [] { unlockRandomAugment(); }},
    {"realwalk", [] { takeExplorationStep(); }},
    {"zadlib", [] { showBackstory(); }},
    {"zmassgold", [] { gold = 9999999; }},
    {"debugoff", [] { debugMode = 0; }},
    {"debugon", [] { debugMode = 1; }},
    {"zadornment", [] { adornmentShards += 1; }},
    {"zwardrobe", [] { unlockRandomWardrobe(); }},
    {"pp", [] { rollMercenaryArrival(); }},
    {"aup", [] { factionStanding += 1; }},
    {"adown", [] { factionStanding -= 1; }},
    {"nobreak", [] { fatigue = 1.5; }},
    {"rd", [] { runTownsfolkEncounter(); }},
    {"nodrunk", [] { drunkenness = 0; }},
    {"zmercbuff", [] {
       mercenary1Level = 9999; mercenary2Level = 9999; mercenary3Level = 9999; mercenary4Level = 9999;
     }},
    {"name", [] {
       runConsoleCommand("CLS");
       // "name" only prints the generated name and waits for a key; this lambda stores nothing.
       out() << pickPersonName() << "\n";
       pauseForKey();
     }},
    {"zbackup", [] { backupSaveFiles(); }},
    {"bb", [] { victoriesSinceRefresh = 5; }},
    {"qe", [] { runPortraitViewer(); }},
    {"ur", [] { setOrigins(2, "UNLOCKED ALL RACES"); }},
    {"lr", [] { setOrigins(0, "LOCKED ALL RACES"); }},
    {"cu", [] {
       // "cu" lists the four origin flags in the same order setOrigins writes them, so "ur"
       // followed by "cu" shows four 2s.
       clearAndPrintLines({originPeneauUnlocked, originTeipaasUnlocked, originKaduUnlocked,
                           originGarazaUnlocked});
     }},
    {"drunkcheck", [] { clearAndPrintLines({drunkenness, drunkTolerance}); }},
    {"rc", [] { clearAndPrintLines({static_cast<double>(std::numeric_limits<std::int32_t>::max())}); }},
    {"by", [] { startPathBattle(); }},
    {"xx", [] {}},
    {"cc", [] { throw ProgramExit{0}; }},
    {"ni", [] { difficultyTier = 0; startInfernalGuardianBattle(); }},
    {"dd", [] {
       runConsoleCommand("CLS");
       // "dd" draws a single human figure between a clear and a pause, with no redraw loop like
       // the portrait viewer's.
       pictureGenerator.drawHumanFigure(0, 0, 0, 50);
       runConsoleCommand("pause");
     }},
    {"aa", [] { startEliteBattle(); }},
    {"zxc", [] { showNotice(rollHumanTitle()); }},
    {"zz", [] { showNotice("Main Call Stack: " + std::to_string(hubEntryCount)); }},
    {"tc", [] {
       // "tc" sets tier 2, the same value "restartinferno" and "zinferno" use, and both
       // inferno-plus flags, all before the endgame choice is shown.
       difficultyTier = 2; infernoPlusOn = 1; infernoPlusPlusOn = 1;
       showEndgameChoice();
     }},
    {"zblackstock", [] { blacksmithStock1 = 1; blacksmithStock2 = 1; blacksmithStock3 = 1; }},
    {"cinematic", [] { playIntroCinematic(); jumpToHub(); }},
    {"randomstory", [] { showBackstory(); }},
    {"script", [] {
       // "script" plays the four whole-act text files in act order, where "storytest" plays the
       // per-boss files.
       for (const char* path : {"Terminal/Text/act1.dat", "Terminal/Text/act2.dat",
                                "Terminal/Text/act3.dat", "Terminal/Text/act4.dat"}) {
         playStoryText(path);
       }
     }},
    {"frelm", [] { showClockReadout(); playSelectionEffect(); }},
    {"restartnormal", [] { restartStory(0); }},
    {"restartinferno", [] { restartStory(2); }},
    {"zaug", [] { unlockRandomAugment(); }},
    {"su", [] { enemyStatFactor += 0.05; }},
    {"sd", [] { enemyStatFactor -= 0.05; }},
    {"storytest", [] { playWholeStory(); }},
    {"subclasstest_specific", [] { chooseDiscipline(); }},
    {"subclasstest", [] { runDisciplineTour(); }},
    {"subtest", [] { showLyssaRoseThanks(); }},
    {"zevent", [] { eventMarkerShown = 2; rollRandomEvent(); }},
    {"zgodmode", [] {
       // "zgodmode" flips only between 0 and 1; any other value already in godMode is left as it
       // is, and the word then changes nothing.
       if (godMode == 0) {
         godMode = 1;
       } else if (godMode == 1) {
         godMode = 0;
       }
     }},
    {"ww", [] { victoriesSinceRefresh += 1; }},
    {"null", [] { giveArtifactPiece(); }},
    {"zhpgod", [] { vitality += 99; playerHp = playerMaxHp; }},
    {"zcombo", [] { rageMeter = 30; }},
    {"zinferno", [] { resetStoryProgress(); difficultyTier = 2; }},
    {"zstr", [] { strength += 4; }},
    {"zint", [] { intelligence += 4; playerMaxMp += 4; }},
    {"zvit", [] { vitality += 4; }},
    {"zdex", [] { dexterity += 4; }},
    {"zwis", [] { wisdom += 4; }},
    {"openkeystones", [] {
       // "openkeystones" writes 2, not 1, to each of the four portal keystone flags.
       portal1KeystoneHeld = 2; portal2KeystoneHeld = 2; portal3KeystoneHeld = 2;
       portal4KeystoneHeld = 2;
     }},
    {"trashmob", [] { startEliteBattle(); }},
    {"ttt", [] { gold += 10000; }},
    {"unlock", [] {
       // "unlock" sets all ten ability flags first, so mantraUnlocked is already 1 when
       // unlockMantra runs.
       guardianOwned = 1; riposteUnlocked = 1; barrierUnlocked = 1; chronoCaptureUnlocked = 1;
       mantraUnlocked = 1; sacrificeUnlocked = 1; manaEmbraceUnlocked = 1;
       adrenalSmashUnlocked = 1; freezingSwapUnlocked = 1; ultUnlocked = 1;
       unlockMantra();
     }},
    {"stats", [] { assignStatPoints(); }},
    {"skills", [] { assignPassivePoints(); }},
    // Its only trace is a value nothing reads; the next pass would clear it anyway.
    {"bstock", [] {}},
    {"chest", [] { backgroundNumber = 8; }},
    {"3chest", [] { backgroundNumber = 9; }},
    {"zscrap", [] { scrapMetal += 20; }},
    {"zhide", [] { rawHide += 20; }},
    {"zwood", [] { woodSplints += 20; }},
    {"zlotsofmats", [] { scrapMetal += 20; rawHide += 20; woodSplints += 20; }},
    {"zlvl30", [] { playerLevel = 30; }},
    {"wdrop", [] { rollWeaponDrop(); }},
    {"sdrop", [] { rollShieldDrop(); }},
    {"cdrop", [] { rollCharmDrop(); }},
    {"adrop", [] { rollArmorDrop(); }},
    {"wdropc", [] { premiumDrop = 1; rollWeaponDrop(); }},
    {"sdropc", [] { premiumDrop = 1; rollShieldDrop(); }},
    {"cdropc", [] { premiumDrop = 1; rollCharmDrop(); }},
    {"adropc", [] { premiumDrop = 1; rollArmorDrop(); }},
    {"drop", [] { rollLootDrop(); }},
    {"zgiftbox", [] { stashGiftBoxes += 1; }},
    {"gmana", [] { guardianEnergy = 10; }},
    {"zskill", [] { passiveSkillPoints += 1; }},
    {"zwizorb", [] { xOrbs += 1; }},
    {"zscrapmetal", [] { giveScrapMetal(); }},
    {"zstat", [] { statPoints += 1; }},
    {"autoon", [] { guardianOwned = 1; ultUnlocked = 1; automaticCombatOn = 1; }},
    {"autooff", [] { automaticCombatOn = 0; }},
    {"barson", [] { ultUnlocked = 1; }},
    {"allbarson", [] { guardianOwned = 1; guardianChoice = 1; ultUnlocked = 1; }},
    {"maxmp", [] { playerMp = 999; playerMaxMp = 999; }},
    {"elodefaults", [] { rankedRating = 1200; rankedWins = 1; }},
    {"pampevent", [] { runPamphletEvent(); }},
    {"zsilverkey", [] { silverKeys += 1; }},
    {"zdiamond", [] { diamonds += 1; }},
    {"zmithril", [] { mithril += 1; }},
    {"zpalladium", [] { palladium += 1; }},
    {"zexpmass", [] { addExp(100000); }},
    {"zlvl", [] { addExp(levelExpSpan); }},
    {"zexp", [] { addExp(10000); }},
    {"zex", [] { addExp(100); }},
    {"zexpmadness", [] { addExp(999999); }},
    {"zgold", [] { gold += 10000; }},
    {"zlyssareset", [] { lyssaQuestState = 0; strangerQuestState = 0; }},
    {"zlyssakill", [] { lyssaQuestState = 1; strangerQuestState = 2; }},
    {"zsubclass", [] { chooseDiscipline(); }},
    {"zguardian", [] { guardianOwned = 1; }},
    {"zsy", [] { runSyringeEvent(); }},
    {"zpampd", [] { runGoodNewsPamphletEvent(); }},
    {"qmorbe", [] { soulShards += 1; }},
    {"zsoulshardmadness", [] { soulShards += 50; }},
    {"exp", [] { expForNextLevel += 48888; }},
    {"hurt", [] { playerHp -= 1; }},
    {"buff", [] {
       // "buff" raises the maximum before copying it into playerHp, so the refill includes the
       // extra 10000; expForNextLevel is set outright, while "exp" adds to it.
       playerMaxHp += 10000; playerHp = playerMaxHp; bonusAttack += 10000;
       expForNextLevel = 999999;
     }},
    {"rage", [] { rageMeter = 30; ultMeter = 2; }},
    {"lvl5", [] { playerLevel = 6; }},
    {"z1", [] { zone1Victories += 1; }},
    {"z2", [] { zone2Victories += 1; }},
    {"z3", [] { zone3Victories += 1; arenaRank += 1; }},
    {"z4", [] { zone4Victories += 1; }},
    {"z5", [] { mysticGuardianFought = 1; }},
    {"z6", [] { fallenFought = 1; }},
    {"z7", [] { zone7Victories += 1; }},
    {"z8", [] { zone8Victories += 1; }},
    {"z9", [] { zone9Victories += 1; }},
    {"z10", [] { zone10Victories += 1; }},
    {"z11", [] { zone11Victories += 1; }},
    {"z12", [] { zone12Victories += 1; }},
    {"z13", [] { zone13Victories += 1; }},
    {"z14", [] { zone14Victories += 1; }},
    {"z15", [] { zone15Victories += 1; }},
    {"z16", [] { zone16Victories += 1; }},
    {"z17", [] { zone17Victories += 1; }},
    {"z19", [] { zone19Victories += 1; }},
    {"z20", [] { zone20Victories += 1; }},
    {"z21", [] { zone21Victories += 1; }},
    {"z22", [] { zone22Victories += 1; }},
    {"z23", [] { zone23Victories += 1; }},
    {"z24", [] { zone24Victories += 1; }},
    {"z1kill", [] { blueSlimeDefeated = 1; }},
    {"z2kill", [] {
       // "z2kill" marks the blue slime and the terminal as beaten, opens the town and the
       // ultimate, and adds 5 Zone 1 victories.
       ultUnlocked = 1; blueSlimeDefeated = 1; terminalDefeated = 1; townUnlocked = 1;
       zone1Victories += 5;
     }},
    {"z3kill", [] { doctorDefeated = 1; }},
    {"z4kill", [] { reaperDefeated = 1; }},
    {"z5kill", [] { chaosOrbs = 4; }},
    {"z6kill", [] { fallenDefeated = 1; act1Complete = 1; }},
    {"z7kill", [] { adamDefeated = 1; }},
    {"z8kill", [] { seekerDefeated = 1; }},
    {"z9kill", [] { crusherDefeated = 1; }},
    {"z10kill", [] { machinistDefeated = 1; }},
    {"z11kill", [] { cynDefeated = 1; }},
    {"z12kill", [] { fallenDefeated = 1; act1Complete = 1; keeperDefeated = 1; act2Complete = 1; }},
    {"z13kill", [] { adam2Defeated = 1; }},
    {"z14kill", [] { penitentDefeated = 1; }},
    {"z15kill", [] { tribunalDefeated = 1; }},
    {"z16kill", [] { megalithDefeated = 1; }},
    {"z17kill", [] { revenantDefeated = 1; }},
    {"z18kill", [] { clearActs1To3(); }},
    {"z19kill", [] { darkPathCleared = 1; }},
    {"z20kill", [] { earthPathCleared = 1; }},
    {"z21kill", [] { waterPathCleared = 1; }},
    {"z22kill", [] { windPathCleared = 1; }},
    {"z23kill", [] { firePathCleared = 1; }},
    {"z24kill", [] { lightPathCleared = 1; }},
    {"z19akill", [] { clearAllPaths(); }},
    {"act5unlock", [] { act1Complete = 1; act2Complete = 1; act3Complete = 1; act4Complete = 1; }},
    {"z25kill", [] { finalBossDefeated = 1; }},
    {"zallkill", [] { clearActs1To3(); clearAllPaths(); }},
};
// clang-format on

}  // namespace

// Returns a pointer to the first table entry; together with developerWordCount, a caller can walk
// the table in comparison order.
const DeveloperWord* developerWords() {
  return kWords;
}

// std::size counts the array itself, so the count follows any entry added to or removed from the
// table.
int developerWordCount() {
  return static_cast<int>(std::size(kWords));
}

// The string_view is compared with the string exactly and case-sensitively, and the scan stops at
// the first equal word, so an entry that repeats an earlier word would never run. A word with an
// empty body such as "xx" or "bstock" still returns true, and "cc" leaves by throwing
// ProgramExit{0} instead of returning.
bool runDeveloperWord(const std::string& word) {
  for (const DeveloperWord& entry : kWords) {
    if (entry.word == word) {
      entry.run();
      return true;
    }
  }
  return false;
}
