#pragma once

// Decides whether a random event happens on this call and starts it. Returns only when no
// event started: a started event ends in a jump.
void rollRandomEvent();

// One numbered case of the event roll (1 to 55): the title the event prints between
// ">> " and " <<", the blanks before its title row, and the event itself. An event that is
// not in the game yet has no function, and its roll starts nothing.
struct EventCase {
  const char* title;
  int pad;
  void (*run)();
};

constexpr int kEventRollSides = 55;
// The case for a roll of 1 to kEventRollSides; any other roll gives the first case.
const EventCase& eventCase(int roll);
