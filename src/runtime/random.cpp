/*
 * Holds two minimal-standard engines and the dice results that callers read back. The seeding
 * functions set the engines. rollDie and its fixed-size wrappers draw from diceEngine through
 * uniformInt and leave the face in lastRoll, which is the only output of the void wrappers.
 * randomMod steps randomEngine directly.
 */
#include "runtime/random.h"

#include <ctime>
#include <random>

#include "runtime/terminal.h"
#include "text_lists/random_text.h"

MinStdEngine randomEngine;
MinStdEngine diceEngine;
double lastRoll = 0;
double lastRoll2 = 0;
std::int32_t rollSides = 0;
std::int32_t rollSides2 = 0;

namespace {
constexpr std::uint32_t kModulus = 2147483647u;
}

void MinStdEngine::seed(std::uint64_t value) {
  // A seed that is a multiple of the modulus, such as 2147483647 itself, leaves 0, which the step
  // below would keep forever, so it becomes 1.
  state = static_cast<std::uint32_t>(value % kModulus);
  if (state == 0) state = 1;
}

std::uint32_t MinStdEngine::next() {
  // Schrage's method: 2147483647 = 16807 * 127773 + 2836, so nothing overflows.
  const std::int64_t s = state;
  std::int64_t t = 16807 * (s % 127773) - 2836 * (s / 127773);
  // For a nonzero state t is never zero, so the state stays in 1..2147483646.
  if (t <= 0) t += kModulus;
  state = static_cast<std::uint32_t>(t);
  return state;
}

int uniformInt(MinStdEngine& engine, int a, int b) {
  if (b < a) b = a;
  std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
  // A span wider than the engine's values is cut at its top, so the scaling never reaches 0.
  if (range > 2147483645ull) range = 2147483645ull;
  // For 1..6 the range is 6, the scaling 357913940 and the limit 2147483640; draws at or past the
  // limit are thrown away, so each face covers exactly scaling values.
  const std::uint64_t scaling = 2147483645ull / range;
  const std::uint64_t limit = range * scaling;
  std::uint64_t u;
  do {
    // The engine gives 1..2147483646, so u starts at 0.
    u = engine.next() - 1ull;
  } while (u >= limit);
  return static_cast<int>(a + static_cast<std::int64_t>(u / scaling));
}

int randomMod(int n, int base) {
  if (n < 1) n = 1;
  return static_cast<int>(randomEngine.next() % static_cast<std::uint32_t>(n)) + base;
}

std::int32_t rollDie(std::int32_t sides) {
  // A die never has fewer than one side, whatever value it is built from.
  const int roll = uniformInt(diceEngine, 1, sides < 1 ? 1 : sides);
  // The wrappers below return nothing; callers read the roll here.
  lastRoll = roll;
  return roll;
}

void rollD2() {
  rollDie(2);
}
void rollD3() {
  rollDie(3);
}
void rollD4() {
  rollDie(4);
}
void rollD5() {
  rollDie(5);
}
void rollD6() {
  rollDie(6);
}
void rollD7() {
  rollDie(7);
}
void rollD10() {
  rollDie(10);
}
void rollD11() {
  rollDie(11);
}
void rollD15() {
  rollDie(15);
}
void rollD20() {
  rollDie(20);
}
void rollD30() {
  rollDie(30);
}
void rollD50() {
  rollDie(50);
}
void rollD100() {
  rollDie(100);
}
void rollD150() {
  rollDie(150);
}
void rollD1000() {
  rollDie(1000);
}
void rollConfiguredDie() {
  rollDie(rollSides);
}

void rollConfiguredDie2() {
  // Only lastRoll2 changes, so a roll held in lastRoll survives.
  lastRoll2 = uniformInt(diceEngine, 1, rollSides2 < 1 ? 1 : rollSides2);
}

void pickRandomTextColor() {
  static const int kColors[13] = {10, 11, 12, 13, 14, 8, 15, 16, 15, 18, 19, 20, 21};
  const int roll = rollDie(13);
  setTextColor(kColors[roll - 1]);
}

std::string pickPersonName() {
  const int index = uniformInt(diceEngine, 0, 199);
  // lastRoll holds the 0-based index here, unlike a die's 1-based face.
  lastRoll = index;
  return kPersonNames[index];
}

void seedGameEngines() {
  std::random_device device;  // the default token: a named one throws on this platform
  randomEngine.seed(device());
  diceEngine.seed(static_cast<std::uint64_t>(std::time(nullptr)));
}

void seedAllEngines(std::uint64_t seed) {
  randomEngine.seed(seed);
  diceEngine.seed(seed);
  randomTextEngine.seed(seed);
}
