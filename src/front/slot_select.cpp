/*
 * Runs the slot selection screen as a loop that shows page one or two of the slot list, reads a
 * word and dispatches it. Q swaps pages, a single digit 1-6 starts a new character of that class,
 * a doubled digit such as "33" loads that class's slot, "del" plus a digit empties it, and A
 * returns. A new game passes through the creation screens in a fixed order and ends in the hub
 * loop. BackToSlotSelect thrown during creation is caught in the loop, which starts the screen
 * over.
 */
#include "front/slot_select.h"

#include <filesystem>

#include "cinematics/intro_cinematic.h"
#include "creation/appearance.h"
#include "creation/back_to_slots.h"
#include "creation/backstory.h"
#include "creation/class_preview.h"
#include "creation/game_mode.h"
#include "creation/gender_body.h"
#include "creation/name_entry.h"
#include "creation/origin_menus.h"
#include "creation/slot_list.h"
#include "creation/starting_augment.h"
#include "front/front_menus.h"
#include "front/slot_page_lines.h"
#include "runtime/audio.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/class_files.h"
#include "state/conversions.h"
#include "state/equipment.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/main_save.h"
#include "state/resets.h"
#include "state/rules.h"
#include "state/session.h"
#include "state/settings.h"
#include "state/story.h"
#include "town/hub_loop.h"
#include "town/market.h"
#include "town/walking.h"

// Kept across visits; each visit resets it to "q" so a page is drawn before any word is read.
std::string slotInput = "null";

namespace {

// Per-class starting values: attributes added after the reset, attack and health scaling, MP,
// armour weight, reposition MP, and which attributes join bonusAttack.
struct ClassStart {
  const char* name;
  double strength, vitality, intelligence, dexterity, wisdom;
  double bonusAttack, attackPerStrength, healthPerVitality, mp;
  const char* armorWeight;
  double repositionMp;
  bool intBonus, dexBonus, wisBonus;
};

// Entry n-1 answers digit n, so "4" starts a Wizard and "44" loads one.
const ClassStart kClasses[6] = {
    {"Barbarian", 30, 30, 1, 9, 1, 20, 1.5, 22, 60, "Heavy", 40, false, false, false},
    {"Paladin", 6, 29, 19, 2, 15, 20, 1, 20, 60, "Heavy", 40, true, false, true},
    {"Assassin", 6, 27, 1, 36, 1, 20, 1, 20, 60, "Light", 40, false, true, false},
    {"Wizard", 6, 27, 28, 2, 9, 22, 1, 19, 80, "Light", 50, true, false, true},
    {"Druid", 28, 31, 9, 2, 1, 20, 1.5, 24, 60, "Heavy", 40, true, false, false},
    {"Ranger", 13, 27, 1, 29, 1, 20, 1, 18, 60, "Light", 40, false, true, false},
};

const SlotSummary* summaryOnPage(const ClassStart& start) {
  return findSlotSummary(start.name, currentSlot == 1 ? 1 : 2);
}

// Returns the class digit or 0: the word must be exactly length long, open with prefix, end in
// 1-6, and for length 2 repeat its digit; "33" gives 3, "34" gives 0.
int classDigit(const std::string& word, const std::string& prefix, std::size_t length) {
  if (word.size() != length || word.compare(0, prefix.size(), prefix) != 0) return 0;
  const char digit = word.back();
  if (digit < '1' || digit > '6') return 0;
  if (length == 2 && word[0] != word[1]) return 0;
  return digit - '0';
}

void askIntroCinematic() {
  runConsoleCommand("CLS");
  for (int i = 0; i < 21; ++i) out() << "\n";
  setTextColor(15);
  out() << kFrameLine << "\n";
  out() << "  Play Intro Cinematic?  [";
  setTextColor(10);
  out() << "1";
  setTextColor(15);
  out() << "] Yes  [A] No "
        << "\n";
  out() << kFrameLine << "\n>";
  // Shares quitPromptInput with the quit prompt, so a blank answer repeats whatever word was last
  // typed at either.
  quitPromptInput = firstWordOr(terminal.readLine(), quitPromptInput);
  if (quitPromptInput == "1") playIntroCinematic();
}

// The road's opening steps: class, preview, gender, body type, faction.
void openNewGameRoad(const ClassStart& start) {
  className = start.name;
  showClassPreview();
  chooseGender();
  chooseBodyType();
  factionTag = "[NEU]";
  factionStanding = 0;
}

[[noreturn]] void finishNewGameRoad(const ClassStart& start) {
  resetNewCharacter();
  // The body type's one-point shift was given before the reset; it is kept.
  disciplineName = start.name;
  className = start.name;
  out() << "> [" << start.name << "]\n\n";
  // The class bases are added to the values the reset left, then the body-type shift is applied on
  // top.
  strength += start.strength;
  vitality += start.vitality;
  intelligence += start.intelligence;
  dexterity += start.dexterity;
  wisdom += start.wisdom;
  applyBodyTypeShift();
  bonusAttack = start.bonusAttack;
  attackPerStrength = start.attackPerStrength;
  healthPerVitality = start.healthPerVitality;
  playerAttack = toInt32(strength * attackPerStrength);
  recomputeMaxHp();
  playerHp = playerMaxHp;
  // MP is set, not added: 60 for five classes, 80 for the Wizard.
  playerMaxMp = playerMp = start.mp;
  statPoints = 0;
  gold = 0;
  classArmorWeight = start.armorWeight;
  repositionMpBase = start.repositionMp;
  saveMainFile();
  bladeMastery = rangeMastery = magicMastery = bluntMastery = heavyMastery = 0;
  masteryPoints += 3;
  enterCharacterName();
  chooseStartingAugment();
  chooseAppearance();
  chooseOrigin();
  chooseGameMode();
  runConsoleCommand("CLS");
  // Each attribute goes through toInt32 before the creation bonus is added, then the chosen
  // weapon's stats follow.
  for (double* attribute : {&strength, &vitality, &dexterity, &intelligence, &wisdom}) {
    *attribute = toInt32(*attribute) + creationAttributeBonus;
  }
  strength += weaponStrength;
  vitality += weaponVitality;
  dexterity += weaponDexterity;
  intelligence += weaponIntelligence;
  wisdom += weaponWisdom;
  armorDefense = toInt32(armorDefense) + creationAttributeBonus + equipArmourPool;
  playerAttack = toInt32(strength * attackPerStrength);
  recomputeMaxHp();
  playerHp = playerMaxHp;
  deriveGameModeName();
  stopAndForgetMusic();
  // Read once so the intro question and the backstory follow the same answer.
  const bool story = backstoryIsOffered();
  if (story) askIntroCinematic();
  // Humans get 20 more MP, e.g. a Wizard's 80 becomes 100, and MP is refilled.
  if (raceName == "Human") {
    playerMaxMp += 20;
    playerMp = playerMaxMp;
  }
  // These attributes already hold the creation and weapon bonuses; a Paladin or Wizard adds both
  // intelligence and wisdom.
  if (start.intBonus) bonusAttack += intelligence;
  if (start.dexBonus) bonusAttack += dexterity;
  if (start.wisBonus) bonusAttack += wisdom;
  if (story) showBackstory();
  rerollMarketPrices();
  // The old character's play time is cleared only once the new one is made.
  const SlotSummary* summary = summaryOnPage(start);
  *summary->minutes = 0;
  *summary->hours = 0;
  saveCharacterFile();
  saveMainFile();
  // The function is marked noreturn, so the hub loop must not hand control back here.
  runHubLoop();
}

// Whether the slot's character file is there, whatever the main save says (a lost or damaged
// main save shows the slot empty while the file is still on the disk).
bool characterFileOnDisk(const ClassStart& start) {
  const std::optional<std::string> name = characterFileName(start.name, currentSlot == 2);
  if (!name) return false;
  std::error_code error;
  // With an error code this call does not throw; any error counts as no file, and a link is
  // counted even if its target is gone.
  const auto status = std::filesystem::symlink_status("Data/" + *name, error);
  return !error && std::filesystem::exists(status);
}

// Loads a saved character and enters the hub; a missing, unreadable or foreign file is
// refused with a notice and nothing in memory changes.
void loadSlot(const ClassStart& start) {
  const SlotSummary* summary = summaryOnPage(start);
  // A slot with no level, or an account with no saved character, is ignored without a sound.
  if (!summary || *summary->level < 1) return;
  if (anyCharacterSaved != 1) return;
  playButtonForwardEffect();
  // A Survival run keeps no character file: it ends when the game is left, and an older
  // file of the slot belongs to another character.
  if (*summary->modeName == "Survival") {
    showNotice("A Survival run cannot be resumed: it ends when you leave the game.");
    return;
  }
  const std::string path = "Data/" + characterFileName(start.name, currentSlot == 2).value_or("");
  const std::optional<CharacterOnDisk> onDisk = peekCharacterFile(path);
  // The peek must succeed and name the same class before loading starts; the || chain stops at the
  // first failure.
  if (!onDisk || onDisk->className != start.name || !loadCharacterFile(path)) {
    showNotice("That character's save file cannot be read.");
    return;
  }
  rerollMarketPrices();
  slotJustLoaded = 1;
  playFootstepsTransition();
  runHubLoop();
}

void deleteSlot(const ClassStart& start) {
  slotBeingDeleted = 1;
  const SlotSummary* summary = summaryOnPage(start);
  *summary->level = 0;
  *summary->name = "";
  saveMainFile();
  slotBeingDeleted = 0;
}

}  // namespace

void showSlotSelect() {
  for (;;) {
    try {
      nameEntryError = "";
      musicChannel.playMusic("Audio/102_TitleScreen.ogg", true, musicOff);
      runConsoleCommand("CLS");
      rerollMarketPrices();
      if (difficultyTier != 2) difficultyTier = 0;
      tutorialLabel = tutorialOn == 1 ? "[Tutorial On] " : "[Tutorial Off]";
      slotInput = "q";
      while (slotInput == "q" || slotInput == "Q") {
        runConsoleCommand("CLS");
        saveMainFile();
        setTextColor(15);
        if (currentSlot == 1) {
          printSlotListPageOne();
        } else {
          printSlotListPageTwo();
        }
        // Blank input keeps the previous word, which is always q or Q inside this loop, so Enter
        // alone swaps the page too.
        slotInput = firstWordOr(terminal.readLine(), slotInput);
        if (slotInput == "q" || slotInput == "Q") {
          effectChannel.playEffect("GIBackpack", soundEffectsOff);
          currentSlot = currentSlot == 1 ? 2 : 1;
        }
      }
      const std::string word = slotInput;
      const int newDigit = classDigit(word, "", 1);
      // A and doubled digits skip the forward sound; a single digit first checks the slot and
      // opens the new-game road.
      const bool loadOrBack = word == "a" || word == "A" || classDigit(word, "", 2) != 0;
      if (!loadOrBack) {
        playButtonForwardEffect();
        if (newDigit != 0) {
          const SlotSummary* summary = summaryOnPage(kClasses[newDigit - 1]);
          if ((summary && *summary->level > 0) || characterFileOnDisk(kClasses[newDigit - 1])) {
            confirmOverwrite();
          }
          openNewGameRoad(kClasses[newDigit - 1]);
        }
        characterName = "Unnamed";
      }
      // Never returns: the character is finished and the hub runs.
      if (newDigit != 0) finishNewGameRoad(kClasses[newDigit - 1]);
      if (word == "a" || word == "A") {
        playButtonBackEffect();
        return;
      }
      if (const int digit = classDigit(word, "del", 4)) {
        deleteSlot(kClasses[digit - 1]);
      } else if (const int digit = classDigit(word, "", 2)) {
        loadSlot(kClasses[digit - 1]);
      }
    } catch (const BackToSlotSelect&) {
      // A creation screen's back key: the half-made character is dropped.
    }
  }
}
