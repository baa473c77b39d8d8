/*
 * Checks every hub developer word against a table that pairs each word with the state or screen it
 * must leave behind. Each word is tried twice: with the cheat switch off it must be refused with
 * one incorrect sound, and with the switch on it must act. The fixture's type() dispatches one
 * word under the hub's jump anchor and gathers into an Outcome the screens kept after it, whether
 * the program exited, and the incorrect sounds. playHub() instead runs the real hub loop on a key
 * script. freshCharacter() and prepare() rebuild identical globals before each case.
 */
#include "town/developer_words.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "cinematics/story_player.h"
#include "combat/player_battle_state.h"
#include "front/build_info.h"
#include "runtime/audio.h"
#include "runtime/jumps.h"
#include "runtime/random.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/class_files.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/resets.h"
#include "state/rules.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "state/world_clock.h"
#include "support/headless.h"
#include "town/hub_loop.h"
#include "town/hub_readouts.h"

namespace {

// What one typed word led to.
struct Outcome {
  std::vector<std::string> screens;  // screens that waited for a key after the word
  // Set only when the word threw ProgramExit; with the switch on, "cc" is the word expected to do
  // this, and it keeps no screen.
  bool exited = false;
  // Counts the audio log lines that begin with the GIncorrect effect after this word. A refused
  // word must give exactly 1, and an acting word must give 0.
  int incorrect = 0;
  // True when any kept screen contains text anywhere. A needle such as "3\n" therefore matches any
  // line that ends in 3, on any screen.
  bool showed(const std::string& text) const {
    for (const auto& s : screens) {
      if (s.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // Only screens that waited for a key are kept, so a word that changes values silently counts as
  // staying in the hub.
  bool leftHub() const { return !screens.empty(); }
};

// Every test starts with a Data directory for save files, screen keeping turned on and sound
// effects loaded, and both switches cleared. TearDown clears the two flags again, so a word that
// set cheatMode or debugMode cannot carry into the next test.
class DeveloperWordsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::filesystem::create_directory("Data");
    device->keepScreens();
    loadAllEffects();
    cheatMode = 0;
    debugMode = 0;
  }
  void TearDown() override {
    cheatMode = 0;
    debugMode = 0;
    HeadlessTest::TearDown();
  }
  // Builds a level-5 Barbarian in slot 1 with the tutorial boss and the terminal already beaten,
  // so words that check story progress meet a known state. Max HP is recomputed after vitality and
  // health per vitality are set, and only then is playerHp filled to it.
  static void freshCharacter() {
    resetNewCharacter();
    className = "Barbarian";
    characterName = "Brak";
    gameModeCode = "1";
    currentSlot = 1;
    characterInPlay = 1;
    slotJustLoaded = 1;
    vitality = 30;
    healthPerVitality = 22;
    recomputeMaxHp();
    playerHp = playerMaxHp;
    playerLevel = 5;
    blueSlimeDefeated = 1;
    terminalDefeated = 1;
    riposteUnlocked = 1;  // no unlock notice before the hub
  }
  // Dispatches one hub word as the hub does, under the hub's jump anchor, then feeds the
  // extra keys to whatever screen it opens; stops when the keys run out or the word is done.
  Outcome type(const std::string& word, const std::string& extra = "") {
    // Clearing the log first makes the incorrect count below cover this word alone.
    audioLog().clear();
    // Screens kept by earlier words sit below this index and are left out of the Outcome.
    const std::size_t before = device->keptScreens().size();
    keys(extra);
    Outcome outcome;
    bool typed = false;
    try {
      // A screen that jumps back to the hub re-enters this lambda. The typed flag makes that
      // second entry return at once, so the word is dispatched only once per call.
      runAnchored<HubJump>(hubAnchorDepth, [&] {
        if (typed) return;  // came back through the hub jump
        typed = true;
        dispatchHubWord(word);
      });
    } catch (const KeysExhausted&) {
    } catch (const ProgramExit&) {
      // An exit ends the dispatch just as running out of keys does, but unlike that case it is
      // recorded.
      outcome.exited = true;
    }
    const auto& kept = device->keptScreens();
    // Only the screens added during this word are copied. For example, with 4 kept before and 6
    // after, indices 4 and 5 are copied.
    for (std::size_t i = before; i < kept.size(); ++i) outcome.screens.push_back(kept[i]);
    // rfind with position 0 tests only the prefix. The trailing space stops longer effect ids that
    // begin with GIncorrect from being counted.
    for (const auto& line : audioLog())
      outcome.incorrect += line.rfind("effect GIncorrect ", 0) == 0;
    return outcome;
  }
  // Runs the hub itself on a script of lines.
  void playHub(const std::string& script) {
    // Unlike type(), the loop reads every line of the script as its own hub input, so the switch
    // word and several words can be typed in a row. The loop ends only when the keys run out.
    audioLog().clear();
    keys(script);
    try {
      runHubLoop();
    } catch (const KeysExhausted&) {
    }
  }
  // Uses the same prefix test as type(), but over everything logged since playHub last cleared the
  // log.
  int incorrectSounds() const {
    int count = 0;
    for (const auto& line : audioLog()) count += line.rfind("effect GIncorrect ", 0) == 0;
    return count;
  }
};

// One table row: the word, a predicate on its Outcome and on the globals it left, keys fed to
// whatever screen the word opens, and an optional setup. The setup runs after freshCharacter() and
// prepare() and before the switch is opened.
struct WordCase {
  const char* word;
  bool (*acted)(const Outcome&);
  const char* extraKeys = "";
  void (*setup)() = nullptr;
};

// Used for words whose effect is a screen rather than a checkable value; it proves only that
// something waited for a key.
bool opensScreen(const Outcome& o) {
  return o.leftHub();
}
// With the switch on, the word must neither sound an incorrect effect nor keep any screen.
bool doesNothing(const Outcome& o) {
  return o.incorrect == 0 && !o.leftHub();
}

// Each developer word with what it visibly does; run from a fresh level-5 Barbarian.
const WordCase kCases[] = {
    {"zzz", opensScreen},
    {"tutorial", [](const Outcome&) { return blueSlimeDefeated == 0 && tutorialOn == 1; }},
    {"unlockult", [](const Outcome&) { return ultUnlocked == 1; }},
    {"zaugunlock", opensScreen},
    {"realwalk", [](const Outcome&) { return drunkenness == 2; }},
    {"zadlib", opensScreen},
    {"zmassgold", [](const Outcome&) { return gold == 9999999; }},
    {"debugoff", [](const Outcome&) { return debugMode == 0; }},
    {"debugon", [](const Outcome&) { return debugMode == 1; }},
    {"zadornment", [](const Outcome&) { return adornmentShards == 1; }},
    {"zwardrobe", opensScreen},
    {"pp", [](const Outcome&) { return lastRoll >= 1 && lastRoll <= 80; }},
    {"aup", [](const Outcome&) { return factionStanding == 1; }},
    {"adown", [](const Outcome&) { return factionStanding == -1; }},
    {"nobreak", [](const Outcome&) { return fatigue == 1.5; }},
    {"rd", opensScreen},
    {"nodrunk", [](const Outcome&) { return drunkenness == 0; }},
    {"zmercbuff",
     [](const Outcome&) { return mercenary1Level == 9999 && mercenary4Level == 9999; }},
    {"name", opensScreen},
    {"zbackup",
     [](const Outcome&) { return std::filesystem::exists("Backup/mainsave_korvane.dat"); }, "",
     [] {
       // The zbackup predicate looks for the main-save file under Backup, so the case first writes
       // a main save and creates that directory.
       saveMainFile();
       std::filesystem::create_directory("Backup");
     }},
    {"bb", [](const Outcome&) { return victoriesSinceRefresh == 5; }},
    {"qe", [](const Outcome& o) { return o.screens.size() == 2; }, "ba"},
    {"ur",
     [](const Outcome& o) { return originKaduUnlocked == 2 && o.showed("UNLOCKED ALL RACES"); }},
    {"lr",
     [](const Outcome& o) { return originKaduUnlocked == 0 && o.showed("LOCKED ALL RACES"); }},
    {"cu", opensScreen},
    {"drunkcheck", [](const Outcome& o) { return o.showed("3\n"); }},
    {"rc", [](const Outcome& o) { return o.showed("2.14748e+09"); }},
    {"by", opensScreen},
    {"xx", doesNothing},
    {"cc", [](const Outcome& o) { return o.exited && o.screens.empty(); }},
    {"ni", [](const Outcome& o) { return difficultyTier == 0 && o.leftHub(); }},
    {"dd", opensScreen},
    {"aa", opensScreen},
    {"zxc", opensScreen},
    {"zz", [](const Outcome& o) { return o.showed("Main Call Stack: "); }},
    {"tc", [](const Outcome& o) { return infernoPlusPlusOn == 1 && o.leftHub(); }},
    {"zblackstock", [](const Outcome&) { return blacksmithStock1 == 1 && blacksmithStock3 == 1; }},
    {"cinematic", opensScreen},
    {"randomstory", opensScreen},
    {"script", [](const Outcome&) { return storyTextPath == "Terminal/Text/act4.dat"; }},
    {"frelm", [](const Outcome& o) { return o.showed("TIMEOFDAY:"); }},
    {"restartnormal",
     [](const Outcome&) {
       // Both restart words must keep the tutorial boss beaten while clearing the terminal boss;
       // they differ only in the tier, 0 here and 2 below.
       return difficultyTier == 0 && blueSlimeDefeated == 1 && terminalDefeated == 0;
     }},
    {"restartinferno",
     [](const Outcome&) {
       return difficultyTier == 2 && blueSlimeDefeated == 1 && terminalDefeated == 0;
     }},
    {"zaug", opensScreen},
    {"su", [](const Outcome&) { return enemyStatFactor > 1.04 && enemyStatFactor < 1.06; }},
    {"sd", [](const Outcome&) { return enemyStatFactor > 0.94 && enemyStatFactor < 0.96; }},
    {"storytest", [](const Outcome& o) { return o.showed(" ACT 1 START"); }},
    {"subclasstest_specific", opensScreen},
    {"subclasstest", opensScreen},
    {"subtest", opensScreen},
    {"zevent", opensScreen},
    {"zgodmode", [](const Outcome&) { return godMode == 1; }},
    {"ww", [](const Outcome&) { return victoriesSinceRefresh == 3; }},
    {"null", opensScreen},
    {"zhpgod", [](const Outcome&) { return vitality == 129 && playerHp == playerMaxHp; }},
    {"zcombo", [](const Outcome&) { return rageMeter == 30; }},
    {"zinferno", [](const Outcome&) { return difficultyTier == 2 && blueSlimeDefeated == 0; }},
    {"zstr", [](const Outcome&) { return strength == 4; }},
    {"zint", [](const Outcome&) { return intelligence == 4; }},
    {"zvit", [](const Outcome&) { return vitality == 34; }},
    {"zdex", [](const Outcome&) { return dexterity == 4; }},
    {"zwis", [](const Outcome&) { return wisdom == 4; }},
    {"openkeystones",
     [](const Outcome&) { return portal1KeystoneHeld == 2 && portal4KeystoneHeld == 2; }},
    {"trashmob", opensScreen},
    {"ttt", [](const Outcome&) { return gold == 10000; }},
    {"unlock", [](const Outcome&) { return freezingSwapUnlocked == 1 && guardianOwned == 1; }},
    {"stats", opensScreen},
    {"skills", opensScreen},
    {"bstock", doesNothing},
    {"chest", [](const Outcome&) { return backgroundNumber == 8; }},
    {"3chest", [](const Outcome&) { return backgroundNumber == 9; }},
    {"zscrap", [](const Outcome&) { return scrapMetal == 20; }},
    {"zhide", [](const Outcome&) { return rawHide == 20; }},
    {"zwood", [](const Outcome&) { return woodSplints == 20; }},
    {"zlotsofmats",
     [](const Outcome&) { return scrapMetal == 20 && rawHide == 20 && woodSplints == 20; }},
    {"zlvl30", [](const Outcome&) { return playerLevel == 30; }},
    {"wdrop", opensScreen},
    {"sdrop", opensScreen},
    {"cdrop", opensScreen},
    {"adrop", opensScreen},
    {"wdropc", opensScreen},
    {"sdropc", opensScreen},
    {"cdropc", opensScreen},
    {"adropc", opensScreen},
    {"drop", opensScreen},
    {"zgiftbox", [](const Outcome&) { return stashGiftBoxes == 1; }},
    {"gmana", [](const Outcome&) { return guardianEnergy == 10; }},
    {"zskill", [](const Outcome&) { return passiveSkillPoints == 2; }},
    {"zwizorb", [](const Outcome&) { return xOrbs == 1; }},
    {"zscrapmetal", opensScreen},
    {"zstat", [](const Outcome&) { return statPoints == 2; }},
    {"autoon", [](const Outcome&) { return automaticCombatOn == 1 && guardianOwned == 1; }},
    {"autooff", [](const Outcome&) { return automaticCombatOn == 0; }},
    {"barson", [](const Outcome&) { return ultUnlocked == 1; }},
    {"allbarson", [](const Outcome&) { return guardianChoice == 1 && guardianOwned == 1; }},
    {"maxmp", [](const Outcome&) { return playerMp == 999 && playerMaxMp == 999; }},
    {"elodefaults", [](const Outcome&) { return rankedRating == 1200 && rankedWins == 1; }},
    {"pampevent", opensScreen},
    {"zsilverkey", [](const Outcome&) { return silverKeys == 1; }},
    {"zdiamond", [](const Outcome&) { return diamonds == 1; }},
    {"zmithril", [](const Outcome&) { return mithril == 1; }},
    {"zpalladium", [](const Outcome&) { return palladium == 1; }},
    {"zexpmass", [](const Outcome&) { return lifetimeExp == 0 && playerExp >= 100000; }},
    {"zlvl", [](const Outcome&) { return playerExp >= levelExpSpan && levelExpSpan > 0; }},
    {"zexp", [](const Outcome&) { return playerExp >= 10000; }},
    {"zex", [](const Outcome&) { return playerExp >= 100; }},
    {"zexpmadness", [](const Outcome&) { return playerExp >= 999999; }},
    {"zgold", [](const Outcome&) { return gold == 10000; }},
    {"zlyssareset", [](const Outcome&) { return lyssaQuestState == 0 && strangerQuestState == 0; }},
    {"zlyssakill", [](const Outcome&) { return lyssaQuestState == 1 && strangerQuestState == 2; }},
    {"zsubclass", opensScreen},
    {"zguardian", [](const Outcome&) { return guardianOwned == 1; }},
    {"zsy", opensScreen},
    {"zpampd", opensScreen},
    {"qmorbe", [](const Outcome&) { return soulShards == 1; }},
    {"zsoulshardmadness", [](const Outcome&) { return soulShards == 50; }},
    {"exp", [](const Outcome&) { return expForNextLevel >= 48888; }},
    {"hurt", [](const Outcome&) { return playerHp == playerMaxHp - 1; }},
    {"buff", [](const Outcome&) { return bonusAttack == 10000 && playerHp == playerMaxHp; }},
    {"rage", [](const Outcome&) { return rageMeter == 30 && ultMeter == 2; }},
    {"lvl5", [](const Outcome&) { return playerLevel == 6; }},
    {"z1", [](const Outcome&) { return zone1Victories == 1; }},
    {"z2", [](const Outcome&) { return zone2Victories == 1; }},
    {"z3", [](const Outcome&) { return zone3Victories == 1 && arenaRank == 1; }},
    {"z4", [](const Outcome&) { return zone4Victories == 1; }},
    {"z5", [](const Outcome&) { return mysticGuardianFought == 1; }},
    {"z6", [](const Outcome&) { return fallenFought == 1; }},
    {"z7", [](const Outcome&) { return zone7Victories == 1; }},
    {"z8", [](const Outcome&) { return zone8Victories == 1; }},
    {"z9", [](const Outcome&) { return zone9Victories == 1; }},
    {"z10", [](const Outcome&) { return zone10Victories == 1; }},
    {"z11", [](const Outcome&) { return zone11Victories == 1; }},
    {"z12", [](const Outcome&) { return zone12Victories == 1; }},
    {"z13", [](const Outcome&) { return zone13Victories == 1; }},
    {"z14", [](const Outcome&) { return zone14Victories == 1; }},
    {"z15", [](const Outcome&) { return zone15Victories == 1; }},
    {"z16", [](const Outcome&) { return zone16Victories == 1; }},
    {"z17", [](const Outcome&) { return zone17Victories == 1; }},
    {"z19", [](const Outcome&) { return zone19Victories == 1; }},
    {"z20", [](const Outcome&) { return zone20Victories == 1; }},
    {"z21", [](const Outcome&) { return zone21Victories == 1; }},
    {"z22", [](const Outcome&) { return zone22Victories == 1; }},
    {"z23", [](const Outcome&) { return zone23Victories == 1; }},
    {"z24", [](const Outcome&) { return zone24Victories == 1; }},
    {"z1kill", [](const Outcome&) { return blueSlimeDefeated == 1; }},
    {"z2kill", [](const Outcome&) { return townUnlocked == 1 && zone1Victories == 5; }},
    {"z3kill", [](const Outcome&) { return doctorDefeated == 1; }},
    {"z4kill", [](const Outcome&) { return reaperDefeated == 1; }},
    {"z5kill", [](const Outcome&) { return chaosOrbs == 4; }},
    {"z6kill", [](const Outcome&) { return fallenDefeated == 1 && act1Complete == 1; }},
    {"z7kill", [](const Outcome&) { return adamDefeated == 1; }},
    {"z8kill", [](const Outcome&) { return seekerDefeated == 1; }},
    {"z9kill", [](const Outcome&) { return crusherDefeated == 1; }},
    {"z10kill", [](const Outcome&) { return machinistDefeated == 1; }},
    {"z11kill", [](const Outcome&) { return cynDefeated == 1; }},
    {"z12kill", [](const Outcome&) { return keeperDefeated == 1 && act2Complete == 1; }},
    {"z13kill", [](const Outcome&) { return adam2Defeated == 1; }},
    {"z14kill", [](const Outcome&) { return penitentDefeated == 1; }},
    {"z15kill", [](const Outcome&) { return tribunalDefeated == 1; }},
    {"z16kill", [](const Outcome&) { return megalithDefeated == 1; }},
    {"z17kill", [](const Outcome&) { return revenantDefeated == 1; }},
    {"z18kill",
     [](const Outcome&) { return matronDefeated == 1 && act3Complete == 1 && act1Complete == 1; }},
    {"z19kill", [](const Outcome&) { return darkPathCleared == 1; }},
    {"z20kill", [](const Outcome&) { return earthPathCleared == 1; }},
    {"z21kill", [](const Outcome&) { return waterPathCleared == 1; }},
    {"z22kill", [](const Outcome&) { return windPathCleared == 1; }},
    {"z23kill", [](const Outcome&) { return firePathCleared == 1; }},
    {"z24kill", [](const Outcome&) { return lightPathCleared == 1; }},
    {"z19akill", [](const Outcome&) { return darkPathCleared == 1 && lightPathCleared == 1; }},
    {"act5unlock", [](const Outcome&) { return act4Complete == 1 && act1Complete == 1; }},
    {"z25kill", [](const Outcome&) { return finalBossDefeated == 1; }},
    {"zallkill", [](const Outcome&) { return matronDefeated == 1 && firePathCleared == 1; }},
};

// Sets values that each word's predicate must see change. Drunkenness 3 differs from the 0 and 2
// of "nodrunk" and "realwalk". Two victories differ from the 5 and 3 of "bb" and "ww". One point
// differs from the 2 of "zstat" and "zskill". lastRoll -1 lies outside the 1 to 80 that "pp" must
// write. A stat factor of 1 sits between the bands near 1.05 and 0.95 expected of "su" and "sd".
void prepare() {
  drunkenness = 3;
  drunkTolerance = 7;
  victoriesSinceRefresh = 2;
  statPoints = 1;
  passiveSkillPoints = 1;
  lastRoll = -1;
  storyTextPath.clear();
  enemyStatFactor = 1;
  arenaRank = 0;
}

// The table must match developerWords() entry for entry: both hold 172 words, no word repeats, and
// row i of kCases names the same word as entry i. A word added or moved in only one list therefore
// fails here. There is no plain "z18" word, and the switch test relies on that when it expects
// "z18" to be refused.
TEST_F(DeveloperWordsTest, TheTableCoversEveryWordOnceInOrder) {
  ASSERT_EQ(developerWordCount(), 172);
  ASSERT_EQ(std::size(kCases), 172u);
  std::set<std::string> seen;
  for (int i = 0; i < developerWordCount(); ++i) {
    const std::string word(developerWords()[i].word);
    EXPECT_TRUE(seen.insert(word).second) << word;
    EXPECT_EQ(word, kCases[i].word) << i;
  }
  EXPECT_EQ(seen.count("z18"), 0u);
}

// With both switches cleared by SetUp, every word must sound exactly one incorrect effect, keep no
// screen and not exit.
TEST_F(DeveloperWordsTest, EveryWordIsRefusedWhileTheSwitchIsOff) {
  for (const WordCase& c : kCases) {
    if (std::string(c.word) == "cc") continue;  // checked on its own below
    freshCharacter();
    prepare();
    const Outcome o = type(c.word);
    EXPECT_EQ(o.incorrect, 1) << c.word;
    EXPECT_FALSE(o.leftHub()) << c.word;
    EXPECT_FALSE(o.exited) << c.word;
    // Several words grant gold or turn on debug mode, so checking both after every word shows that
    // no refused word acted anyway.
    EXPECT_EQ(gold, 0) << c.word;
    EXPECT_EQ(debugMode, 0) << c.word;
  }
  freshCharacter();
  // With the switch off, "cc" must not end the program.
  EXPECT_FALSE(type("cc").exited);
}

// Each case starts from the same fresh character and prepare() values, runs its setup, then opens
// cheatMode with debugMode cleared, so the word acts through the switch alone. A failure message
// shows the kept screen count and the first screen.
TEST_F(DeveloperWordsTest, EveryWordActsWhileTheSwitchIsOn) {
  for (const WordCase& c : kCases) {
    freshCharacter();
    prepare();
    if (c.setup != nullptr) c.setup();
    cheatMode = 1;
    debugMode = 0;
    const Outcome o = type(c.word, c.extraKeys);
    EXPECT_EQ(o.incorrect, 0) << c.word;
    EXPECT_TRUE(c.acted(o)) << c.word << " screens " << o.screens.size()
                            << (o.screens.empty() ? "" : "\n" + o.screens.front());
  }
}

// In "zgold kq zgold kq zgold", only the middle zgold pays out, giving 10000 gold and leaving the
// switch closed at the end; this shows that kq flips the switch each time.
TEST_F(DeveloperWordsTest, SwitchAndDeveloperFlag) {
  freshCharacter();
  // Off, on, off again.
  playHub("zgold\nkq\nzgold\nkq\nzgold\n");
  EXPECT_EQ(gold, 10000);
  EXPECT_EQ(cheatMode, 0);
  // "debugon" keeps the words open after the switch closes.
  freshCharacter();
  playHub("kq\ndebugon\nkq\nzgold\n");
  EXPECT_EQ(gold, 10000);
  EXPECT_EQ(debugMode, 1);
  // No such word, and the words are case-sensitive.
  freshCharacter();
  cheatMode = 1;
  // Each of the two lines gives one incorrect sound, and neither pays out gold.
  playHub("z18\nZGOLD\n");
  EXPECT_EQ(incorrectSounds(), 2);
  EXPECT_EQ(gold, 0);
}

// Touring every class's discipline menu must leave the class, the discipline and all character
// files as they were. Another class's file keeps its text, a class without a file gets none, and
// the player's own file stays byte-identical to its text right after saving.
TEST_F(DeveloperWordsTest, DisciplineTourKeepsTheClassAndEveryFile) {
  freshCharacter();
  disciplineName = "Brawler";
  const std::string paladinFile = "Data/" + *characterFileName("Paladin", false);
  const std::string wizardFile = "Data/" + *characterFileName("Wizard", false);
  const std::string ownFile = "Data/" + *characterFileName("Barbarian", false);
  ASSERT_TRUE(saveCharacterFile());
  const std::string ownBefore = readFile(ownFile);
  { std::ofstream(paladinFile) << "another character\n"; }
  cheatMode = 1;
  // Each class's menu: three pages of the Voice, the choice "2" and the closing key.
  std::string answers;
  for (int i = 0; i < 6; ++i) answers += "xxx2\nx";
  const Outcome o = type("subclasstest", answers);
  EXPECT_FALSE(o.exited);
  // Six menus are answered, and each must keep at least 5 screens, which makes 30 in all.
  EXPECT_GE(o.screens.size(), 6u * 5u);
  EXPECT_EQ(className, "Barbarian");
  EXPECT_EQ(disciplineName, "Brawler");
  EXPECT_EQ(readFile(paladinFile), "another character\n");
  EXPECT_FALSE(std::filesystem::exists(wizardFile));
  EXPECT_EQ(readFile(ownFile), ownBefore);

  // Cut short (the keys run out in the third menu): everything is put back all the same.
  freshCharacter();
  disciplineName = "Brawler";
  // The first two menus are answered, and the trailing keys run out inside the third, so
  // KeysExhausted ends the tour part way through.
  type("subclasstest", "xxx1\nxxxx1\nxxx");
  EXPECT_EQ(className, "Barbarian");
  EXPECT_EQ(disciplineName, "Brawler");
  EXPECT_EQ(readFile(paladinFile), "another character\n");
  EXPECT_EQ(readFile(ownFile), ownBefore);
}

// Checks three readout screens row by row on the terminal. It then checks that "zz" on a run's hub
// entry prints the call-stack line with the entry count as it stands after that entry.
TEST_F(DeveloperWordsTest, ReadoutsAndCallStack) {
  isDaytime = 1;
  hourOfDay = 5;
  houseLevel = 3;
  keys("x");
  try {
    showClockReadout();
  } catch (const KeysExhausted&) {
  }
  // The readout is framed by 79-column rules: a plus at each end around 77 dashes.
  EXPECT_EQ(row(0), "+" + std::string(77, '-') + "+");
  EXPECT_EQ(row(1), "");
  EXPECT_EQ(row(2), "  DAYTIME:1");
  EXPECT_EQ(row(3), "TIMEOFDAY:5");
  EXPECT_EQ(row(4), "HOUSELEVEL:3");
  EXPECT_EQ(row(5), "");
  EXPECT_EQ(row(6), "+" + std::string(77, '-') + "+");
  EXPECT_EQ(row(7), " Press any key to continue...");

  keys("x");
  // An empty caption still leaves its two blank rows and puts the prompt on row 3. The number
  // readout puts its prompt on row 1.
  showCaptionCard("");
  EXPECT_EQ(row(0), "");
  EXPECT_EQ(row(1), "");
  EXPECT_EQ(row(3), " Press any key to continue...");
  keys("x");
  showCaptionCard("ACT 4/5 ENDING");
  EXPECT_EQ(row(1), " ACT 4/5 ENDING");
  keys("x");
  // The negative value is printed with its sign, alone on the first row.
  showNumberReadout(-42);
  EXPECT_EQ(row(0), "-42");
  EXPECT_EQ(row(1), " Press any key to continue...");

  // "zz" on the first hub entry of a run names one entry.
  cheatMode = 1;
  freshCharacter();
  // Read before the hub runs; entering adds one, so the expected text is "Main Call Stack: "
  // followed by the new count, for example 7 when entries was 6.
  const int entries = hubEntryCount;
  playHub("zz\n");
  EXPECT_EQ(hubEntryCount, entries + 1);
  bool named = false;
  for (const auto& s : device->keptScreens()) {
    named |= s.find("Main Call Stack: " + std::to_string(entries + 1)) != std::string::npos;
  }
  EXPECT_TRUE(named);
}

}  // namespace
