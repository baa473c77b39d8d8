/*
 * Keeps the six trials as one table that both the Trials page and the hub check walk in order.
 * Each row points at its saved done flag and carries a test. checkTrials announces the first row
 * that is met but not yet marked. The announcement marks it, saves both files, shows the page and
 * jumps to the hub without returning, so any other newly met trial waits for a later check.
 */
#include "activities/trials.h"

#include <array>
#include <iterator>
#include <string>

#include "progression/print_pieces.h"
#include "runtime/banners.h"
#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/character_file.h"
#include "state/conversions.h"
#include "state/main_save.h"
#include "state/town.h"

namespace {

// The slot levels of every class, slot 1 then slot 2: a character at the cap in any of
// them completes the last trial.
const std::array<const double*, 14> kSlotLevels = {
    &barbarianSlot1Level, &paladinSlot1Level,   &assassinSlot1Level,   &wizardSlot1Level,
    &druidSlot1Level,     &rangerSlot1Level,    &battlemageSlot1Level, &barbarianSlot2Level,
    &paladinSlot2Level,   &assassinSlot2Level,  &wizardSlot2Level,     &druidSlot2Level,
    &rangerSlot2Level,    &battlemageSlot2Level};

// Only a level of exactly 300 counts; a slot level above 300 would not complete the last trial.
bool anySlotAtTheCap() {
  for (const double* level : kSlotLevels) {
    if (*level == 300) return true;
  }
  return false;
}

// Chooses how a row's progress number prints: WholeGold goes through wholeText, Count through
// numberText, and None prints nothing.
enum class Progress { None, WholeGold, Count };

struct Trial {
  const char* name;
  const char* condition;
  const char* announced;
  double* done;
  bool (*met)();
  Progress progress;
  const double* value;
};

// The thresholds are strict, so exactly 500000 gold looted or exactly 500 events explored does not
// yet complete its trial, while the rating trial accepts 3600 or more.
const Trial kTrials[] = {
    {"Empty Nest Syndrome", "Defeat The Matron in Classic or Lunatic Mode.",
     "Defeated The Matron in Classic or Lunatic mode.", &trialEmptyNestSyndromeDone,
     [] { return matronDefeatedClassic == 1; }, Progress::None, nullptr},
    {"Great Uncle Midas", "Pick up 500K gold from slain enemies.",
     "Picked up 500K gold from slain enemies.", &trialGreatUncleMidasDone,
     [] { return goldLootedTotal > 500000; }, Progress::WholeGold, &goldLootedTotal},
    {"Nooks and Grannies", "Explore 500 obscure background events.",
     "Explored 500 obscure background events.", &trialNooksAndGranniesDone,
     [] { return eventsExplored > 500; }, Progress::Count, &eventsExplored},
    {"Steel-Toed Potato", "Defeat 500 opponents in Arena or Matchmaking.",
     "Defeated 500 opponents in Arena or Matchmaking.", &trialSteelToedPotatoDone,
     [] { return arenaOpponentsDefeated > 500; }, Progress::Count, &arenaOpponentsDefeated},
    {"Indisputable Champion", "Reach Grandmaster rank in Matchmaking.",
     "Reached Grandmaster rank in Matchmaking.", &trialIndisputableChampionDone,
     [] { return rankedRating >= 3600; }, Progress::None, nullptr},
    {"Mark of Infinite Dedication", "Reach Level 300 with any character.",
     "Reached Level 300 with any character.", &trialMarkOfInfiniteDedicationDone, anySlotAtTheCap,
     Progress::None, nullptr},
};
static_assert(std::size(kTrials) == 6);

void printTrial(const Trial& trial) {
  const bool done = *trial.done != 0;
  // Done rows print in colour 10 with [X], and open rows in colour 12 with [ ]; the condition
  // under each is indented 19 blanks in colour 8.
  printIn(done ? 10 : 12, std::string(13, ' ') + (done ? "[X] " : "[ ] ") + trial.name + "\n");
  printIn(8, std::string(19, ' ') + trial.condition);
  // The progress suffix appears only for rows with a value pointer and a positive value, so a zero
  // counter shows the bare condition.
  if (trial.value != nullptr && *trial.value > 0) {
    const std::string value =
        trial.progress == Progress::WholeGold ? wholeText(*trial.value) : numberText(*trial.value);
    out() << " (" << value << ")";
  }
  out() << "\n";
  setTextColor(15);
  out() << "\n";
}

// The done flag is set only after the key, and then both save files are written so the mark is
// kept. Because jumpToHub does not return, checkTrials never reaches the rows after this one in
// the same call.
[[noreturn]] void announceTrial(const Trial& trial) {
  stopAndForgetMusic();
  runConsoleCommand("CLS");
  printFrameLine();
  setTextColor(10);
  printCentered("Congratulations! You've completed a Trial!");
  setTextColor(15);
  printFrameLine();
  drawScrollBanner();
  setTextColor(15);
  printFrameLine();
  setTextColor(7);
  printCentered(trial.announced);
  setTextColor(15);
  printFrameLine();
  delay(1000);
  pauseForKey();
  *trial.done = 1;
  saveMainFile();
  saveCharacterFile();
  showTrialsList();
  jumpToHub();
}

}  // namespace

void showTrialsList() {
  runConsoleCommand("CLS");
  setTextColor(15);
  printFrameLine();
  out() << "\n";
  setTextColor(10);
  printCentered("Trials");
  setTextColor(15);
  out() << "\n";
  for (const Trial& trial : kTrials) printTrial(trial);
  out() << "\n";
  printFrameLine();
  pauseForKey();
}

// Table order decides which of several newly met trials is announced first.
void checkTrials() {
  for (const Trial& trial : kTrials) {
    if (*trial.done == 0 && trial.met()) announceTrial(trial);
  }
}

void showChallengesPlaceholder() {
  struct Challenge {
    const char* name;
    const char* condition;
  };
  static const Challenge kChallenges[] = {
      {"[ ] The Last One Grinding", "(Win 1000 battles in a row without resting at camp.)"},
      {"[ ] Destroy The Fallen", "(Defeat The Fallen without taking a single hit.)"},
      {"[ ] Pizza Cutter", "(Slice through eight enemies with one bladed weapon in a day.)"},
      {"[ ] Baked Breadman", "(Finish a battle burning, bleeding and poisoned at once.)"},
      {"[ ] Insane Asylum", "(Reach the fourth act in Lunatic mode without dying.)"},
      {"[ ] Cave of the Thresher", "(Clear a keystone portal of 24 enemies at level 50 or less.)"},
  };
  runConsoleCommand("CLS");
  out() << "                      [Challenges - Not Implemented Yet]\n\n";
  // Each entry prints as its name line, then its condition indented six blanks, then an empty row.
  for (const Challenge& c : kChallenges) {
    out() << "  " << c.name << "\n";
    out() << "      " << c.condition << "\n\n";
  }
  pauseForKey();
}
