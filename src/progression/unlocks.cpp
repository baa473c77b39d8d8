/*
 * Grants one-time talents and abilities and shows their notices. checkUnlocks goes through the
 * talent table first, then the level-5 Riposte unlock, then the ability table in its listed order.
 * Each grant stops the music, shows its notices, sets its flag and saves the character file, so a
 * later pass finds the flag set and skips it. The talent table also feeds the five print functions
 * at the end, which read it by index.
 */
#include "progression/unlocks.h"

#include "progression/mantra_heal_perks.h"
#include "runtime/banners.h"
#include "runtime/delays.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/character.h"
#include "state/character_file.h"

namespace {

// A talent unlocks once its attribute reaches 300. Its flag holds 2 once granted, and line is the
// library row printed by the matching print function.
struct Talent {
  const double* attribute;
  double* flag;
  const char* name;
  const char* description;
  const char* line;
};

const Talent kTalents[] = {
    {&vitality, &talentBloodSpringUnlocked, "Blood Spring",
     "When your health gets low, your maximum HP temporary increases!",
     "Blood Spring : [If HP < 50%, +1% MAX HP per turn] [Need: 300 VIT]"},
    {&strength, &talentBruteForceUnlocked, "Brute Force",
     "Increases your combat damage by 25%. Simple, effective, and powerful.",
     "Brute Force  : [Increase combat damage by 25%]    [Need: 300 STR]"},
    {&intelligence, &talentArcaneMightUnlocked, "Arcane Might",
     "When your mana is low, your attack will steadily increase every turn!",
     "Arcane Might : [If MP < 33%, +1% ATK per turn]    [Need: 300 INT]"},
    {&dexterity, &talentSwiftHandsUnlocked, "Swift Hands",
     "All attacks will increase your combo by two, resulting in powerful ults!",
     "Swift Hands  : [All attacks increase combo by 2]  [Need: 300 DEX]"},
    {&wisdom, &talentSteadyWillUnlocked, "Steady Will",
     "You are immune to all status effects for the first ten turns!",
     "Steady Will  : [Immune to statuses for 10 turns]  [Need: 300 WIS]"},
};
// The print functions read indices 0 to 4, so the table must keep exactly these five entries in
// this order.
static_assert(std::size(kTalents) == 5);

struct Notice {
  const char* headline;
  const char* description;
  int waitMs;
};

// An ability that opens on reaching level. Only the first noticeCount entries of notices are
// shown, and afterSave, when not null, is one more notice shown after the save.
struct AbilityUnlock {
  double level;
  double* flag;
  Notice notices[2];
  int noticeCount;
  const char* afterSave;
  void (*ownScreen)();  // an unlock with a choice screen of its own, which sets and saves
};

// Entries are granted in this order. Mantra and Freezing Swap both open at level 20, so on a pass
// that reaches it the Mantra screen comes before the Freezing Swap notice.
const AbilityUnlock kAbilities[] = {
    {10,
     &barrierUnlocked,
     {{"You have unlocked a new ability: Barrier!",
       "Shield you and your loved ones from harm with this defensive ability.", 500},
      {"You have unlocked a new ability: Barrier!",
       "Barrier stacks will INCREASE Riposte's damage!", 0}},
     2,
     nullptr,
     nullptr},
    {15,
     &chronoCaptureUnlocked,
     {{"You have unlocked two new abilities: Chrono Capture + Time Retrieval!",
       "Running a bit late? Capture and rewind time with this mystical ability.", 500}},
     1,
     nullptr,
     nullptr},
    {20, &mantraUnlocked, {}, 0, nullptr, unlockMantra},
    {20,
     &freezingSwapUnlocked,
     {{"You have unlocked a new ability: Freezing Swap!",
       "This will SWAP your skills--will FREEZE enemies on the first cast as well.", 500}},
     1,
     nullptr,
     nullptr},
    {25,
     &sacrificeUnlocked,
     {{"You have unlocked two new abilities: Sacrifice + Bloodthrust!",
       "Give enemies the taste of their own blood with these two abilities.", 500}},
     1,
     "Crafting Kits have been UNLOCKED for your crafting pleasure!",
     nullptr},
    {30,
     &manaEmbraceUnlocked,
     {{"You have unlocked two new abilities: Mana Embrace + Mana Expunge!",
       "Whether you're hugging or vomiting mana, it'll make your enemies weep.", 500}},
     1,
     "Ranked Matchmaking has been UNLOCKED for your competitive pleasure!",
     nullptr},
    {35,
     &adrenalSmashUnlocked,
     {{"You have unlocked a new ability: Adrenal Smash!",
       "Smash through GUARDING opponents using your new adrenal glands.", 500}},
     1,
     nullptr,
     nullptr},
};

// Picks the low-HP ability shown with Riposte by class: Wizard or Paladin get Mana Tide, Assassin
// or Ranger get Death Knell, and any other class name gets Subsistence. Its wait of 0 means the
// key prompt comes with no delay.
Notice lowHpAbilityNotice() {
  if (className == "Wizard" || className == "Paladin") {
    return {"You have unlocked a new ability: Mana Tide!",
            "When below 33% HP, Mana Tide allows you to restore ALL of your MANA.", 0};
  }
  if (className == "Assassin" || className == "Ranger") {
    return {"You have unlocked a new ability: Death Knell!",
            "When below 33% HP, Death Knell allows you to DEAL 10% of enemy's MAX HP.", 0};
  }
  return {"You have unlocked a new ability: Subsistence!",
          "When below 33% HP, Subsistence allows you to restore ALL of your HEALTH.", 0};
}

void show(const Notice& notice) {
  showUnlockNotice(notice.headline, notice.description, notice.waitMs);
}

// Does nothing below the level or once the flag is nonzero. An entry with ownScreen hands the
// whole grant to it, with no music stop or flag change here. Otherwise the flag is set before the
// save, so the file holds it and the notice does not repeat.
void grantAbility(const AbilityUnlock& unlock) {
  if (playerLevel < unlock.level || *unlock.flag != 0) return;
  if (unlock.ownScreen != nullptr) {
    unlock.ownScreen();
    return;
  }
  stopAndForgetMusic();
  for (int i = 0; i < unlock.noticeCount; ++i) show(unlock.notices[i]);
  *unlock.flag = 1;
  saveCharacterFile();
  if (unlock.afterSave) showNotice(unlock.afterSave);
}

}  // namespace

// Clears the screen, then draws the headline in colour 10 and the description in colour 7 between
// frame lines around the scroll banner. After the optional delay it waits for a key.
void showUnlockNotice(const std::string& headline, const std::string& description, int waitMs) {
  runConsoleCommand("CLS");
  printFrameLine();
  setTextColor(10);
  printCentered(headline);
  setTextColor(15);
  printFrameLine();
  drawScrollBanner();
  printFrameLine();
  setTextColor(7);
  printCentered(description);
  setTextColor(15);
  printFrameLine();
  if (waitMs != 0) delay(waitMs);
  pauseForKey();
}

void checkUnlocks() {
  for (const Talent& talent : kTalents) {
    // Any flag value other than 2 counts as not granted, so a flag of 0 or 1 with 300 or more in
    // the attribute is set to 2 and announced.
    if (*talent.attribute >= 300 && *talent.flag != 2) {
      *talent.flag = 2;
      stopAndForgetMusic();
      showUnlockNotice(
          std::string("You have unlocked a new talent (available in the library): ") + talent.name,
          talent.description, 500);
      saveCharacterFile();
    }
  }
  // Riposte has its own branch with three notices: two on Riposte, the second with no wait, and
  // then the class's low-HP ability, which gets no flag of its own here.
  if (playerLevel >= 5 && riposteUnlocked == 0) {
    stopAndForgetMusic();
    show({"You have unlocked a new ability: Riposte!",
          "Eye for an eye. Deal damage right back to enemies with this powerful move!", 500});
    show({"You have unlocked a new ability: Riposte!",
          "Riposte CURES ALL STATUS AILMENTS as well, so use that to your benefit!", 0});
    show(lowHpAbilityNotice());
    riposteUnlocked = 1;
    saveCharacterFile();
  }
  for (const AbilityUnlock& unlock : kAbilities) grantAbility(unlock);
}

void printBloodSpringTalent() {
  out() << kTalents[0].line << "\n";
}
void printBruteForceTalent() {
  out() << kTalents[1].line << "\n";
}
void printArcaneMightTalent() {
  out() << kTalents[2].line << "\n";
}
void printSwiftHandsTalent() {
  out() << kTalents[3].line << "\n";
}
void printSteadyWillTalent() {
  out() << kTalents[4].line << "\n";
}
