/*
 * Plays the Blacksmith's two meetings. runBlacksmithIntro greets the player, optionally teaches
 * the basics, shows the Ultimate unlock, sets the starting blacksmith stock and mission state,
 * then saves and jumps to the hub without returning. runAct1Aftermath plays story text, sets the
 * town and Terminal flags, shows his bandit warning, then starts the Rose quest, gives a soul
 * shard and returns to its caller. Spoken pages are skipped when dialogue is disabled, and
 * tutorial pages need the tutorial on. Every state change happens either way.
 */
#include "story/blacksmith_intro.h"

#include <string>
#include <vector>

#include "cinematics/story_player.h"
#include "loot/soul_shards.h"
#include "manual/wall_of_text.h"
#include "runtime/banners.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/character.h"
#include "state/character_file.h"
#include "state/equipment.h"
#include "state/settings.h"
#include "state/story.h"
#include "state/town.h"
#include "talk/speech_tracks.h"
#include "talk/townsfolk_portraits.h"

namespace {

// A line of a Blacksmith page: pieces printed in turn, the green ones in colour 10.
struct Piece {
  // Printed as is, in the current colour, when green is false.
  std::string text;
  bool green = false;
};

// With nameKnown false, the title row shows ten question marks, as wide as "Blacksmith". Only a
// first page waits 500 ms before the key pause.
void showBlacksmithPage(const std::vector<Piece>& line, bool first, bool nameKnown) {
  runConsoleCommand("CLS");
  printFrameLine();
  out() << std::string(35, ' ') << (nameKnown ? "Blacksmith" : "??????????") << "\n";
  printFrameLine();
  out() << "\n";
  drawBlacksmithPortrait();
  printFrameLine();
  for (const Piece& piece : line) {
    if (piece.green) setTextColor(10);
    out() << piece.text;
    // The colour goes back to 15 after each green piece, so the pieces around it print in the
    // page's normal colour.
    if (piece.green) setTextColor(15);
  }
  out() << "\n";
  printFrameLine();
  // Four blank lines pad the page to the same height whatever its line.
  out() << "\n\n\n\n";
  printFrameLine();
  if (first) delay(500);
  pauseForKey();
}

// Each class covers two weapon types. A weaponType of "Crossbow" gives "> As a ", then a green
// "RANGED", then the evasion text. An unmatched type yields no pieces, so that tutorial page
// prints an empty line.
std::vector<Piece> weaponClassLine() {
  struct WeaponClass {
    const char* types[2];
    const char* word;
    const char* rest;
  };
  static const WeaponClass kClasses[] = {
      {{"Sword", "Dagger"}, "BLADE", " weapon, it increases your critical chance by 10%!"},
      {{"Bow", "Crossbow"}, "RANGED", " weapon, it increases evasion by 10%, but you can't block."},
      {{"Wand", "Staff"}, "MAGIC", " weapon, it grants bonus mana regeneration."},
      {{"Mace", "Maul"}, "BLUNT", " weapon, it deals additional bonus damage, but can't crit!"},
      {{"Axe", "Polearm"}, "HEAVY", " weapon, it deals a ton of bonus damage on critical hits!"}};
  for (const WeaponClass& c : kClasses) {
    if (weaponType == c.types[0] || weaponType == c.types[1]) {
      return {{"> As a "}, {c.word, true}, {c.rest}};
    }
  }
  return {};
}

// Returns nullptr for a class with no entry, and showUltimateUnlock then leaves the class line
// out.
const char* ultimateClassLine() {
  struct ClassLine {
    const char* className;
    const char* line;
  };
  static const ClassLine kLines[] = {
      {"Barbarian", "As a Barbarian, your Feral Crush temporarily INCREASES YOUR ATTACK!"},
      {"Paladin", "As a Paladin, your Feral Lash temporarily gives you INFINITE MANA!"},
      {"Assassin", "As an Assassin, your Feral Barrage will DEAL BONUS DAMAGE!"},
      {"Wizard", "As a Wizard, your Feral Push temporarily gives you INFINITE MANA!"},
      {"Druid", "As a Druid, your Feral Rage temporarily INCREASES YOUR ATTACK!"},
      {"Ranger", "As a Ranger, your Feral Burst will DEAL BONUS DAMAGE!"},
      {"Battlemage", "As a Battlemage, your Feral Rage temporarily INCREASES YOUR ATTACK!"}};
  for (const ClassLine& entry : kLines) {
    if (className == entry.className) return entry.line;
  }
  return nullptr;
}

void showTutorialPages() {
  // The pages are built on each call because two of them depend on the character's current
  // weaponType.
  const std::vector<std::vector<Piece>> pages = {
      {{"> I'll let you in on a little secret..."}},
      {{"> If you ever see ["},
       {"X", true},
       {"] or ["},
       {"8", true},
       {"] in the background, press the corresponding key."}},
      {{"> This will allow you to go to "},
       {"SECRET AREAS", true},
       {", tucked away in the environment."}},
      {{"> Now let me show you this ridiculously long scroll to unlock your Ultimate."}},
      {{"> Sorry for the wall of text, just thought you needed to know a few things."}},
      {{"> I see you're carrying a fierce looking "}, {weaponType, true}, {"!"}},
      weaponClassLine(),
      {{"> If you'd like to learn more, consult the "},
       {"Game Manual", true},
       {" on the Character page."}},
      {{"> One more thing, you can type \"?\" during combat to view enemy affixes."}},
      {{"> I'm so sorry for breaking the fourth wall. It won't happen again."}}};
  // Indexed rather than range-based so the wall-of-text notice can follow the page at index 3.
  for (std::size_t i = 0; i < pages.size(); ++i) {
    showBlacksmithPage(pages[i], false, true);
    // The fourth page promises the long scroll: the notice and its page come right after it.
    if (i == 3) showWallOfTextNotice();
  }
}

void showCampTour() {
  const std::vector<std::vector<Piece>> pages = {
      {{"> Now let me go ahead and show you around our camp. It's very Iron Age."}},
      {{"> I love the "}, {"Market", true}, {" [W]. Cynthia sells many different items!"}},
      {{"> Check out Lyssa's jugs at the "},
       {"Tavern", true},
       {" [D]. They're wonderfully fermented."}},
      {{"> If you're up for it, the "}, {"Temple", true}, {" [E] is where you can burn things!"}},
      {{"> Catch up on your reading--the "},
       {"Library", true},
       {" [Z] is where you can explore books!"}},
      {{"> If you'd like to CRAFT your own items, head over to the "},
       {"Campground", true},
       {" [G]"}},
      {{"> Also, the "},
       {"Colosseum", true},
       {" [F] is where you can test your might in brutal combat!"}},
      {{"> You can also RESET your MASTERIES, among other things as well... Oh and..."}},
      {{"> ...visit the "},
       {"Keystones", true},
       {" inside the Colosseum for "},
       {"RANDOMIZED DUNGEONS", true},
       {"!"}}};
  for (const auto& page : pages) showBlacksmithPage(page, false, true);
}

// Runs outside the dialogue block in runBlacksmithIntro, so it shows even with dialogue disabled.
void showUltimateUnlock() {
  stopAndForgetMusic();
  runConsoleCommand("CLS");
  printFrameLine();
  setTextColor(10);
  printCentered("You have unlocked two new abilities: Ultimate + Feral Ultimate!");
  setTextColor(15);
  printFrameLine();
  drawScrollBanner();
  printFrameLine();
  if (const char* line = ultimateClassLine()) {
    setTextColor(7);
    printCentered(line);
    setTextColor(15);
  }
  printFrameLine();
  delay(500);
  pauseForKey();
}

}  // namespace

void runBlacksmithIntro() {
  // With dialogue disabled, the greeting, tutorial and warning pages are all skipped, but the
  // unlock screen and the state changes below still run.
  if (dialogueDisabled == 0) {
    playSpeechTrack();
    showBlacksmithPage({{"> Hey there, welcome to Divadezoz! The name's Blacksmith."}}, true,
                       false);
    if (tutorialOn == 1) showTutorialPages();
    showBlacksmithPage({{"> Be careful of "},
                        {"The Terminal", true},
                        {"! It's guarding that gate leading to the camp!"}},
                       false, true);
  }
  showUltimateUnlock();
  // A value of 2 lets the first blacksmith mission be taken.
  blacksmithQuestCounter = 2;
  // Together these two steps add 6 to zone 1's victories.
  zone1Victories += 1;
  zone1Victories += 5;
  ultUnlocked = 1;
  // Each of the three blacksmith stock slots starts filled with 1.
  blacksmithStock1 = blacksmithStock2 = blacksmithStock3 = 1;
  // Saved before the jump because jumpToHub does not come back to this function.
  saveCharacterFile();
  jumpToHub();
}

// Unlike the intro, this neither saves nor jumps. The caller decides what follows once the soul
// shard is given.
void runAct1Aftermath() {
  // The story text plays before the flags are set and before any dialogue check, so it shows even
  // with dialogue disabled.
  playStoryText("Terminal/Text/Act1/terminalpost.dat");
  townUnlocked = 1;
  terminalDefeated = 1;
  if (dialogueDisabled == 0) {
    playSpeechTrack();
    showBlacksmithPage(
        {{"> Great job smashing up that terminal! I was worried for a second there."}}, true, true);
    if (tutorialOn == 1) showCampTour();
    // The "!!!" page and the bandit warning follow whenever dialogue is on, whether or not the
    // tour ran.
    showBlacksmithPage({{"> !!!"}}, false, true);
    showBlacksmithPage(
        {{"> ...uh oh! Bumbling boogaloons! Bandits are incoming! Ready your weapons!"}}, false,
        true);
  }
  // The Rose quest enters state 1 even when every page above was skipped.
  roseQuestState = 1;
  giveSoulShard();
}
