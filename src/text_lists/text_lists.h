#pragma once

#include <span>

// The entries behind each pick, in draw order (index 0 is the first entry).
// Repeated entries weight a draw, so order and repeats are part of the data.
std::span<const char* const> combatTrackList();
std::span<const char* const> battleTrackList();
std::span<const char* const> classNameList();
std::span<const char* const> affixTagList();
std::span<const char* const> deathAdverbList();
std::span<const char* const> birthLineFallbackList();
std::span<const char* const> upbringingLineFallbackList();
std::span<const char* const> regretLineFallbackList();
std::span<const char* const> hobbyLineFallbackList();
std::span<const char* const> recentDeedLineFallbackList();
std::span<const char* const> faintingLineFallbackList();
std::span<const char* const> womanArrivalLineList();
std::span<const char* const> arenaHandleList();
std::span<const char* const> dungeonNameList();
std::span<const char* const> fantasyNameList();
std::span<const char* const> heroNameList();
std::span<const char* const> alignmentLabelList();
