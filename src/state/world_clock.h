#pragma once

#include <string>

// The world clock (character file).

// Clock.
extern double hourOfDay;
extern double isDaytime;
extern double nightfallShown;
extern double miningEnergy;
extern double victoriesSinceRefresh;

// Not saved.
extern double templeEmbersUsed;

// One step of the clock. Past hour 12 day and night swap: the first nightfall of a
// character is announced once, and every dawn runs the daily refresh.
void advanceClock();
// Restocks and re-rolls the town: books, camp, ranked decay, portals, the blacksmith,
// market drift, stock and prices, the tavern, the offer price and the hub background.
void runDailyRefresh();
// A library book title: one of eleven openings and a person's name.
std::string makeBookTitle();
// Offers a blacksmith mission or a portal's keystone on a d2, unless one is already offered.
void rerollMissionActivation();
void rerollPortalActivation1();
void rerollPortalActivation2();
void rerollPortalActivation3();
void rerollPortalActivation4();
