#pragma once

#include <string>

#include "town/return_rule.h"

inline constexpr Location kCharmOfferReturn[] = {
    Location::Forge,    Location::Gift,   Location::Colosseum, Location::KitsOne, Location::KitsTwo,
    Location::Portals,  Location::Mining, Location::Crafting,  Location::Tavern,  Location::Camp,
    Location::Library,  Location::Temple, Location::Market};

// Draws the charm's quality and name, then runs the charm offer.
void rollCharmDrop();
void offerCharm();
// The offer's rolls alone.
void rollOfferedCharm();
// The description of newCharmPrefix, centred in grey; leaves colour 15.
void describeCharmPrefix();
std::string charmPrefixDescription(const std::string& word);
// The console colour of a charm prefix on the offer lines.
int charmPrefixColor(const std::string& word);
