#pragma once

#include <span>

// A beaten boss's parting line: one of ten, drawn on diceEngine without touching lastRoll,
// printed as "  BOSS: " + line in the current colour.
void printMysticGuardianDefeatLine();
void printCrusherDefeatLine();
void printMachinistDefeatLine();
void printKeeperDefeatLine();
void printAdam2DefeatLine();
void printPenitentDefeatLine();
void printTribunalDefeatLine();
void printMegalithDefeatLine();
void printRevenantDefeatLine();
void printMatronDefeatLine();
void printLegionWarriorDefeatLine();
void printInfernalGuardianDefeatLine();

// The stone voice's ten lines: the final boss's parting words, and the intro taunts of the
// final boss and The Megalith (without the "  BOSS: " prefix).
extern const std::span<const char* const> kRockOfAgesLines;
