#pragma once

#include <string_view>

// The race entries: a key line with the race's name and blurb, then its three passives. Each
// prints four rows at the cursor and ends in white; the key shown is the race's place in its
// origin.
void printHumanRace();
void printSilianRace();
void printKrasteRace();
void printFlammkinRace();
void printJotunnarRace();
void printWysperaRace();
void printGoernRace();
void printSoniteRace();
void printHuskianRace();
void printSlythinRace();
void printVassianRace();
void printKroggRace();
void printGuukinRace();
void printSlavasRace();
void printMarselonRace();
void printJondasRace();
void printGrokarnRace();
void printOwambakuRace();
void printLoduniaRace();
void printBrauthirRace();
void printSestarneRace();

struct RacialPassive {
  std::string_view name;
  std::string_view effect;
};

struct RaceEntry {
  std::string_view name;
  char key;  // '1' to '3', the race's place within its origin
  std::string_view blurb;
  RacialPassive passives[3];
  void (*print)();
};

// The 21 races, three per origin in menu order.
inline constexpr int kRaceCount = 21;
extern const RaceEntry kRaces[kRaceCount];
// The entry of a race name, or nullptr for a word that names no race.
const RaceEntry* findRace(std::string_view name);
