#pragma once

#include <array>
#include <span>
#include <string>

// One page of a talk tree: the answer line (with its "> ") and, on an option page, the
// two follow-up rows (with their " [1] " and " [2] "). A final page has no follow-ups.
struct TalkPage {
  const char* path;  // the keys typed from the greeting screen, e.g. "3.1.2"
  const char* answer;
  const char* option1 = nullptr;
  const char* option2 = nullptr;

  bool isFinal() const { return option1 == nullptr; }
};

// A townsperson's whole conversation as data: one engine walks every tree.
struct TalkTree {
  const char* name;
  void (*drawPicture)();                   // the 12 picture rows, same on every screen
  std::span<const char* const> greetings;  // numbered 1..N by position
  std::array<const char*, 4> questions;    // " [1] ..." rows; the fourth is padded by the engine
  std::array<TalkPage, 16> pages;
};

// The sixteen page paths every tree has, in the order its table lists them.
inline constexpr std::array<const char*, 16> kTalkTreePaths = {
    "1",     "1.1",   "1.2", "2", "2.1", "2.2",   "3",     "3.1",
    "3.1.1", "3.1.2", "3.2", "4", "4.1", "4.1.1", "4.1.2", "4.2"};

// Runs the conversation until "a" or "A" at the greeting screen. One pass per showing of the
// greeting screen, one loop for all passes, so talking for hours keeps the stack flat.
void runTalkTree(const TalkTree& tree);

// The greeting screen's fourth row: the question, blanks to column 69, "[A] Back  ".
std::string questionFourRow(const char* question);
// The page of `path`, or nullptr when the tree has none.
const TalkPage* findTalkPage(const TalkTree& tree, const std::string& path);

// Every tree, for the content checks.
extern const TalkTree lycanTalkTree;
extern const TalkTree octaviusTalkTree;
extern const TalkTree brotherThomasTalkTree;
extern const TalkTree johannaTalkTree;
extern const TalkTree blacksmithTalkTree;
extern const TalkTree lyssaTalkTree;
extern const TalkTree guardianTalkTree;
extern const TalkTree cynthiaTalkTree;
extern const TalkTree gladiusTalkTree;
