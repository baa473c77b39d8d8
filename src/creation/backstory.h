#pragma once

#include <string>

// The closing screen of a new character: a life story told line by line while a speech track
// plays, then shown whole until a key. A new story every time; nothing of it is kept.
void showBackstory();

// Whether a new character is offered the intro cinematic and its backstory: not with all
// dialogue switched off, not in Survival, and not for the quick-start names "123" and "1".
bool backstoryIsOffered();

// The eight drawn values of one story, in the order they are drawn.
struct BackstoryDraws {
  int birth = 1;
  int upbringing = 1;
  int regret = 1;
  int hobby = 1;
  int recentDeed = 1;
  int fainting = 1;
  int arrival = 1;   // 1 to 100: above 50 a line of the text lists
  int reaction = 1;  // 1 to 100
};

struct BackstoryLines {
  std::string birth;
  std::string upbringing;
  std::string regret;
  std::string hobby;
  std::string recentDeed;
  std::string fainting;
  std::string arrival;
  std::string reaction;
};

// Eight uniform draws on the dice engine; lastRoll is left as it was.
BackstoryDraws drawBackstory();
// The sentences of the drawn values; an arrival above 50 asks the text lists for its line.
BackstoryLines composeBackstory(const BackstoryDraws& draws);
