#pragma once

#include "town/return_rule.h"

// The orders in which the artifact screens look for where the player was.
inline constexpr Location kArtifactPieceReturn[] = {
    Location::Forge,   Location::Gift,   Location::Colosseum, Location::KitsOne, Location::KitsTwo,
    Location::Portals, Location::Mining, Location::Crafting,  Location::Tavern,  Location::Camp,
    Location::Library, Location::Temple, Location::Market};
inline constexpr Location kArtifactViewerReturn[] = {
    Location::Portals, Location::Forge,  Location::Gift,     Location::Colosseum, Location::KitsOne,
    Location::KitsTwo, Location::Mining, Location::Crafting, Location::Tavern,    Location::Camp,
    Location::Library, Location::Temple, Location::Market};

// After a keystone guardian's defeat: a d6 of 5 gives a piece.
void rollArtifactDrop();
// One more piece with its reveal; the fourth opens the viewer.
void giveArtifactPiece();
// The complete artifact and its sale.
void showArtifactViewer();
