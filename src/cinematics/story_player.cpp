/*
 * Plays story and pamphlet text files one paragraph at a time. playTextFile reads the file's lines
 * and prints each between grey frame lines, word-wrapped at column 75. It runs "spause" after each
 * paragraph and clears the screen after every three. playStoryText and playPamphletText differ
 * only in the music they start. storyTextPath is set to the file's path before the file is read,
 * and it keeps that value after the player returns.
 */
#include "cinematics/story_player.h"

#include <fstream>
#include <locale>
#include <sstream>

#include "runtime/audio.h"
#include "runtime/layout.h"
#include "runtime/print_stream.h"
#include "runtime/sound_cues.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/settings.h"
#include "talk/speech_tracks.h"

std::string storyTextPath;

namespace {

constexpr int kWrapColumn = 75;
constexpr int kParagraphsPerScreen = 3;

std::vector<std::string> readLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream file(path);
  // A missing file gives no lines. The player still runs both transitions and starts its music.
  if (!file) return lines;
  std::string line;
  while (std::getline(file, line)) {
    // Files saved with CR LF read the same as LF ones.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

void printFramedParagraph(const std::string& line) {
  out() << "\n";
  setTextColor(7);
  printFrameLine();
  setTextColor(15);
  out() << "\n";
  printWrappedParagraph(line);
  out() << "\n";
  setTextColor(7);
  printFrameLine();
  setTextColor(15);
}

// Both players: the guard, the opening fade, the track the caller picks, the paragraphs, the
// closing fade. No key skips the text.
void playTextFile(const std::string& path, void (*startMusic)()) {
  // The whole player is skipped when dialogue is disabled, unless forceStoryText is set.
  if (dialogueDisabled != 0 && !forceStoryText) return;
  playScreenTransition();
  runConsoleCommand("CLS");
  startMusic();
  storyTextPath = path;
  const std::vector<std::string> lines = readLines(storyTextPath);
  int group = 0;
  for (const std::string& line : lines) {
    printFramedParagraph(line);
    runConsoleCommand("spause");
    // The screen is cleared after every third paragraph. For example, a four-line file leaves its
    // fourth paragraph alone on the last screen.
    if (++group == kParagraphsPerScreen) {
      runConsoleCommand("CLS");
      group = 0;
    }
  }
  playScreenTransition();
}

void startCutsceneMusic() {
  musicChannel.playMusic("Audio/299_Cutscene.ogg", true, musicOff);
}

}  // namespace

std::vector<std::string> splitWords(const std::string& text) {
  std::istringstream stream(text);
  // With the classic locale, words split on the C locale's whitespace, whatever locale is set
  // globally.
  stream.imbue(std::locale::classic());
  std::vector<std::string> words;
  std::string word;
  while (stream >> word) words.push_back(word);
  return words;
}

// used counts the leading blank and a trailing blank per word. If a line is at 70 and the next
// word has 6 letters, 76 > 75 moves that word to a new line that starts with a blank, and used
// becomes 7, then 8. A word longer than 74 columns still goes whole onto its own line.
std::string wrapParagraph(const std::string& text) {
  std::string built = " ";
  int used = 1;
  for (const std::string& word : splitWords(text)) {
    const int length = static_cast<int>(word.size());
    used += length;
    if (used > kWrapColumn) {
      built += "\n ";
      used = length + 1;
    }
    built += word;
    built += ' ';
    used += 1;
  }
  return built;
}

void printWrappedParagraph(const std::string& text) {
  const std::string built = wrapParagraph(text);
  // Since the text always starts with a blank, built[1] is the first letter of the first word. A
  // paragraph that starts with '[' prints in red, then the colour goes back to white. An empty
  // paragraph builds just " " and stays white.
  const bool red = built.size() > 1 && built[1] == '[';
  if (red) setTextColor(12);
  out() << built << "\n";
  if (red) setTextColor(15);
}

void playStoryText(const std::string& path) {
  playTextFile(path, startCutsceneMusic);
}

void playPamphletText(const std::string& path) {
  playTextFile(path, playDarkSpeechTrack);
}
