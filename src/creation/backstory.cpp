/*
 * Builds and shows a new character's backstory. drawBackstory makes eight uniform draws, and
 * composeBackstory turns each draw into a sentence through its table. showBackstory tells the same
 * lines twice: first with pauses, then all at once under a version banner, held until a key.
 * Values outside a table fall back to a text-list method, or to an empty line for arrival and
 * reaction. showBackstory does not check backstoryIsOffered; it only skips the telling for the
 * name "test".
 */
#include "creation/backstory.h"

#include <cstddef>
#include <string>

#include "creation/backstory_sentences.h"
#include "front/build_info.h"
#include "runtime/delays.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/character.h"
#include "state/settings.h"
#include "talk/speech_tracks.h"
#include "text_lists/random_text.h"

namespace {

using Fallback = std::string (RandomText::*)();

// A value outside its table would find no sentence; the text lists' fallback stands in.
template <std::size_t N>
std::string pick(const char* const (&table)[N], int value, Fallback fallback) {
  // With N of 50, a value of 50 gives table[49]; 0 or 51 goes to the fallback.
  if (value >= 1 && value <= static_cast<int>(N)) return table[value - 1];
  // A null fallback yields an empty sentence, which still prints its indent and blank rows.
  return fallback != nullptr ? (randomText.*fallback)() : std::string();
}

std::string classPhrase() {
  // "an" is used only for Assassin, the one class name here that starts with a vowel sound.
  return className == "Assassin" ? " You are an " : " You are a ";
}

// The story's rows from the name line on; a wait after a row only on the first telling.
void tellStory(const BackstoryLines& lines, bool animated) {
  // With animated false every wait is skipped, so the second telling prints the whole story at
  // once.
  const auto wait = [animated](int ms) {
    if (animated) delay(ms);
  };
  out() << "  Your name is " << characterName << ".";
  wait(1000);
  out() << classPhrase() << className << ", of " << raceName << " descent."
        << "\n\n";
  wait(1500);
  for (const std::string* line :
       {&lines.birth, &lines.upbringing, &lines.regret, &lines.hobby, &lines.recentDeed}) {
    out() << "  " << *line << "\n\n";
    wait(1500);
  }
  out() << "  .";
  wait(500);
  out() << ".";
  wait(500);
  out() << ".";
  wait(500);
  out() << lines.fainting << "\n\n";
  wait(1500);
  out() << "  " << lines.arrival << "\n\n";
  wait(1500);
  out() << "  " << lines.reaction << "\n\n";
  wait(1500);
  out() << "  This is your story."
        << "\n\n\n";
  wait(1000);
}

}  // namespace

// Six draws span 1 to 50, matching the tables. Arrival and reaction span 1 to 100: reaction fills
// its 100-entry table, and arrival splits into its table and the text lists.
BackstoryDraws drawBackstory() {
  BackstoryDraws draws;
  draws.birth = uniformInt(diceEngine, 1, 50);
  draws.upbringing = uniformInt(diceEngine, 1, 50);
  draws.regret = uniformInt(diceEngine, 1, 50);
  draws.hobby = uniformInt(diceEngine, 1, 50);
  draws.recentDeed = uniformInt(diceEngine, 1, 50);
  draws.fainting = uniformInt(diceEngine, 1, 50);
  draws.arrival = uniformInt(diceEngine, 1, 100);
  draws.reaction = uniformInt(diceEngine, 1, 100);
  return draws;
}

BackstoryLines composeBackstory(const BackstoryDraws& draws) {
  using creation::kArrivalSentences;
  BackstoryLines lines;
  lines.birth = pick(creation::kBirthSentences, draws.birth, &RandomText::pickBirthLineFallback);
  lines.upbringing = pick(creation::kUpbringingSentences, draws.upbringing,
                          &RandomText::pickUpbringingLineFallback);
  lines.regret =
      pick(creation::kRegretSentences, draws.regret, &RandomText::pickRegretLineFallback);
  lines.hobby = pick(creation::kHobbySentences, draws.hobby, &RandomText::pickHobbyLineFallback);
  lines.recentDeed = pick(creation::kRecentDeedSentences, draws.recentDeed,
                          &RandomText::pickRecentDeedLineFallback);
  lines.fainting =
      pick(creation::kFaintingSentences, draws.fainting, &RandomText::pickFaintingLineFallback);
  // Draws 51 to 100 take a line from the text lists, and 1 to 50 index kArrivalSentences. With no
  // fallback, any other value leaves the arrival line empty.
  if (draws.arrival > 50 && draws.arrival <= 100) {
    lines.arrival = randomText.pickWomanArrivalLine();
  } else {
    lines.arrival = pick(kArrivalSentences, draws.arrival, nullptr);
  }
  lines.reaction = pick(creation::kReactionSentences, draws.reaction, nullptr);
  return lines;
}

bool backstoryIsOffered() {
  return dialogueDisabled == 0 && survivalModeActive == 0 && characterName != "123" &&
         characterName != "1";
}

void showBackstory() {
  playSpeechTrack();
  // The lines are composed once, so both tellings show the same story.
  const BackstoryLines lines = composeBackstory(drawBackstory());
  runConsoleCommand("CLS");
  // The name "test" gets the speech track and a cleared screen but no story and no key pause.
  if (characterName == "test") return;

  out() << "\n";
  delay(1000);
  out() << "\n";
  tellStory(lines, true);

  runConsoleCommand("CLS");
  setTextColor(8);
  out() << std::string(55, ' ') << "[VeduvaroZIV: KE ";
  out() << buildVersion << "]"
        << "\n";
  setTextColor(15);
  out() << "\n";
  tellStory(lines, false);
  pauseForKey();
}
