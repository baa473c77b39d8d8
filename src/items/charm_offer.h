#pragma once

#include <string>

#include "town/return_rule.h"

inline constexpr Location kCharmOfferReturn[] = {
    Location::Forge,   Location::Gift,   Location::Colosseum, Location::KitsOne, Location::KitsTwo,
    Location::Portals, Location::Mining, Location::Crafting,  Location::Tavern,  Location::Camp,
    Location::Library, Location::Temple, Location::Market};

// Draws the charm's quality and name, then runs the charm offer.
void rollCharmDrop();
void offerCharm();
// The offer's rolls alone.
void rollOfferedCharm();
// Steps of the roll, on the offered charm's globals.
// DEF before the quality, from the zone, the small roll, the item bonus and the acts.
double charmDefenseBeforeQuality();
// DEF and both bonuses by newCharmQuality, then each bonus at least 1.
void applyCharmQuality();
// The prefix of a d46 face and its effect; a DEF below 1 becomes 1 after it.
void applyCharmPrefix(int face);
// The description of newCharmPrefix, centred in grey; leaves colour 15.
void describeCharmPrefix();
std::string charmPrefixDescription(const std::string& word);
// The console colour of a charm prefix on the offer lines.
int charmPrefixColor(const std::string& word);
