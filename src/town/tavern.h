#pragma once

#include <functional>
#include <string>

// The tavern: Lyssa's bar, and the player's small business once she is gone. Its screen,
// showTavern, and the shared stash's, showSharedStash, are declared in
// town/location_screens.h; the two screens share one visit, so going back and forth
// between them never deepens the stack.

// The highest level a tavern reaches; an upgrade there is refused.
inline constexpr double kTopTavernLevel = 99;

// Patrons, restock cost and beer price of the tavern, from its level.
void rerollTavernBusiness();
// Lowers the patrons waiting to the room of the tavern's level, then to 999.
void capTavernPatrons();
// The word at the head of the tavern's title row for a level, such as "TAVERN:".
const char* tavernHeaderWord(double level);
// The price after an upgrade bought at `price`: half again above price and drift, whole,
// at most 999,999.
double nextTavernUpgradePrice(double price, double drift);

// The tavern's one-message page: the grey banner, the message line, then a key. The effect,
// when given, plays right after the clear.
void showTavernNotice(const std::string& message, const char* effect = nullptr);
// The same page with a message that prints itself (for coloured numbers).
void showTavernNotice(const std::function<void()>& printMessage, const char* effect = nullptr);
