/*
 * Runs the end of the game. runInfernalAftermath plays the final boss's epilogue, marks the fate
 * choice pending, saves both files and hands over to showEndgameChoice. That function shows the
 * Voice's pages, takes the menu for the current difficulty tier from kMenus and loops in
 * chooseFate until one of the menu's two keys is typed. apply then resets the story and writes the
 * chosen tier. The pending mark is cleared and saved before the closing text, and the game ends at
 * the hub.
 */
#include "story/endgame_choice.h"

#include <iterator>
#include <string>

#include "cinematics/story_player.h"
#include "progression/death.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/notices.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "runtime/typed_words.h"
#include "state/character_file.h"
#include "state/main_save.h"
#include "state/resets.h"
#include "state/story.h"
#include "story/voice_beats.h"
#include "story/voice_portrait.h"
#include "talk/speech_tracks.h"

namespace {

enum class Tier { Normal, Inferno, InfernoPlus, InfernoPlusPlus };

// What one accepted key writes after the story is reset.
struct Choice {
  char key;  // capital; the small letter is accepted too
  double difficulty;
  double plus;      // -1: not written
  double plusPlus;  // -1: not written
  // Only Normal's stay-on choice sets this. After the reset, it writes lyssaQuestState 1 and
  // strangerQuestState 3.
  bool leaveQuests;
  bool sacrifice;
};

// One tier's menu: each offers to stay on the tier or to go one tier up (or, at the top, to
// give the character).
struct TierMenu {
  Tier tier;
  const char* firstLabel;
  const char* secondLabel;
  Choice first;
  Choice second;
};

// clang-format off
const TierMenu kMenus[] = {
    {Tier::Normal, "] Restart in NORMAL    [", "] Restart in INFERNO",
     {'N', 0, -1, -1, true, false}, {'I', 2, -1, -1, false, false}},
    {Tier::Inferno, "] Restart in INFERNO    [", "] Restart in INFERNO+",
     {'I', 2, 0, -1, false, false}, {'P', 2, 1, -1, false, false}},
    {Tier::InfernoPlus, "] Restart in INFERNO+   [", "] Restart in INFERNO++",
     {'I', 2, 1, 0, false, false}, {'P', 2, 1, 1, false, false}},
    {Tier::InfernoPlusPlus, "] Restart in INFERNO++   [", "] Sacrifice Yourself",
     {'P', 2, 1, 1, false, false}, {'K', 2, 1, 1, false, true}},
};
// clang-format on
static_assert(std::size(kMenus) == 4);

// Maps the tier flags to a menu. difficultyTier 0 is Normal. difficultyTier 2 with infernoPlusOn 0
// is Inferno. difficultyTier 2 with infernoPlusOn 1 is Inferno++ when infernoPlusPlusOn is 1 and
// Inferno+ otherwise. Any other combination has no menu and returns null.
const TierMenu* currentTierMenu() {
  Tier tier;
  if (difficultyTier == 0) {
    tier = Tier::Normal;
  } else if (difficultyTier == 2 && infernoPlusOn == 0) {
    tier = Tier::Inferno;
  } else if (difficultyTier == 2 && infernoPlusOn == 1) {
    tier = infernoPlusPlusOn == 1 ? Tier::InfernoPlusPlus : Tier::InfernoPlus;
  } else {
    return nullptr;
  }
  for (const TierMenu& menu : kMenus) {
    if (menu.tier == tier) return &menu;
  }
  return nullptr;
}

bool accepts(const Choice& choice, const std::string& word) {
  // Accepts one character only, in either case. For key 'N', "N" and "n" are accepted but "No" is
  // not.
  return word.size() == 1 && (word[0] == choice.key || word[0] == choice.key - 'A' + 'a');
}

void apply(const Choice& choice) {
  // The reset runs first, so it cannot wipe the values written below.
  resetStoryProgress();
  if (choice.leaveQuests) {
    lyssaQuestState = 1;
    strangerQuestState = 3;
  }
  difficultyTier = choice.difficulty;
  // A value of -1 leaves the flag as it was. For example, Normal's 'I' choice sets difficulty 2
  // but leaves both plus flags untouched.
  if (choice.plus >= 0) infernoPlusOn = choice.plus;
  if (choice.plusPlus >= 0) infernoPlusPlusOn = choice.plusPlus;
  blueSlimeDefeated = 1;  // the restarted story skips the tutorial boss
}

void printMenuLine(const TierMenu& menu) {
  setTextColor(15);
  out() << "  Choose Your Fate:   [";
  setTextColor(10);
  out() << menu.first.key;
  setTextColor(15);
  out() << menu.firstLabel;
  setTextColor(10);
  out() << menu.second.key;
  setTextColor(15);
  out() << menu.secondLabel << "\n";
}

// Shows the tier's menu until one of its words is typed; returns whether the character is
// to be sacrificed.
bool chooseFate(const TierMenu& menu) {
  std::string word;
  for (;;) {
    runConsoleCommand("CLS");
    printFrameLine();
    drawVoicePortrait();
    printFrameLine();
    printMenuLine(menu);
    out() << kFrameLine << "\n>";
    // The previous word is passed to firstWordOr as the fallback. The loop ends only on an
    // accepted key, so any other input redraws the menu.
    word = firstWordOr(terminal.readLine(), word);
    for (const Choice* choice : {&menu.first, &menu.second}) {
      if (!accepts(*choice, word)) continue;
      apply(*choice);
      return choice->sacrifice;
    }
  }
}

const char* const kInfernoPlusPlusPages[] = {
    "> You've eliminated the most matronly of matrons...",
    "> You've trounced her countless legion warriors...",
    "> You've defeated many an infernal guardian...",
    "> ...what next, you may ask?",
    "> ...will this journey ever end?",
    "> ...will this cycle of endless bloodshed ever stop?",
    "> ...the choices is yours, and yours alone.",
};
static_assert(std::size(kInfernoPlusPlusPages) == 7);

}  // namespace

void runInfernalAftermath() {
  playStoryText("Terminal/Text/Act4/infernalpost.dat");
  playSpeechTrack();
  showVoicePage("> ...", 250);
  showVoicePage("> I have no words.", 500);
  // The choice is marked pending and saved before it is shown, so saved files written at this
  // point still carry it pending for the hub to reopen.
  fateChoicePending = 1;
  saveCharacterFile();
  saveMainFile();
  showEndgameChoice();
}

void showEndgameChoice() {
  // Tier 2 calls the beaten boss the Eternal Guardian; every other tier calls it the Infernal
  // Guardian.
  showVoicePage(difficultyTier == 2 ? "> You have defeated the Eternal Guardian."
                                    : "> You have defeated the Infernal Guardian.",
                0);
  if (difficultyTier == 2 && infernoPlusOn == 1 && infernoPlusPlusOn == 1) {
    for (const char* page : kInfernoPlusPlusPages) showVoicePage(page, 0);
  }
  showVoicePage("> ...a very important decision is now yours to make.", 500);
  bool sacrifice = false;
  // A tier with no menu is offered no choice, but the pending mark is still cleared and saved
  // below.
  if (const TierMenu* menu = currentTierMenu()) sacrifice = chooseFate(*menu);

  fateChoicePending = 0;
  saveCharacterFile();
  showVoicePage("> Very well then. I trust that you've made the right choice.", 500);
  playStoryText("Terminal/Text/Act4/act4end.dat");
  if (sacrifice) handlePlayerDeath();
  announceModeUnlocks();
  jumpToHub();
}
