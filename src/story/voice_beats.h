#pragma once

#include <string_view>

// The Voice's pages: a cleared screen, a frame line, the orb, a frame line, one line of
// speech and a frame line; then an optional delay (ms) and the key wait.
void showVoicePage(std::string_view line, int waitMs);

// What the Voice says after four story bosses; each beat returns to the boss aftermath.
// After The Doctor: the personality.
void runDoctorVoiceBeat();
// After The Fallen: its closing text, the way to Caldora, three soul shards, the heal perk.
void runFallenVoiceBeat();
// The heal perk's pages and its choice, called by the beat after The Fallen.
void runHealPerkVoiceBeat();
// After The Keeper: its closing text, the way to The Matron, three soul shards.
void runKeeperVoiceBeat();
// After The Matron: the ending text by game mode, the legion still to fight, six soul shards.
void runMatronVoiceBeat();
