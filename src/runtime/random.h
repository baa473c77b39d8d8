#pragma once

#include <cstdint>
#include <string>

// The minimal standard generator: state' = 16807 * state mod (2^31 - 1).
struct MinStdEngine {
  std::uint32_t state = 1;

  void seed(std::uint64_t value);
  std::uint32_t next();  // advances and returns the new state
  std::uint32_t operator()() { return next(); }
};

extern MinStdEngine randomEngine;  // drawn in place: engine value mod n + base
extern MinStdEngine diceEngine;    // drawn only through uniformInt

// Uniform draw from a to b inclusive; a range whose low end passes its high end gives a.
int uniformInt(MinStdEngine& engine, int a, int b);
// randomEngine's own draw: one step, then the value mod n (n at least 1) plus base.
int randomMod(int n, int base = 0);

extern double lastRoll;
extern double lastRoll2;
extern std::int32_t rollSides;
extern std::int32_t rollSides2;

std::int32_t rollDie(std::int32_t sides);
void rollD2();
void rollD3();
void rollD4();
void rollD5();
void rollD6();
void rollD7();
void rollD10();
void rollD11();
void rollD15();
void rollD20();
void rollD30();
void rollD50();
void rollD100();
void rollD150();
void rollD1000();
void rollConfiguredDie();
void rollConfiguredDie2();

void pickRandomTextColor();
std::string pickPersonName();
extern const char* const kPersonNames[200];

// Seeds randomEngine from the platform's random device and diceEngine from the calendar time.
void seedGameEngines();
// Seeds every engine, the text lists' included, from one number (tests and the headless runner).
void seedAllEngines(std::uint64_t seed);
