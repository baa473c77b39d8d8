#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <random>
#include <string>

#include "explore/event_dispatcher.h"
#include "explore/events/curiosity.h"
#include "explore_test_support.h"
#include "state/character.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/resets.h"
#include "state/rules.h"

namespace {

// Answers the screens accept, typed whole, and now and then a stray key.
std::string randomAnswers(unsigned seed, int count) {
  static const char* const kWords[] = {"1", "2", "3", "4", "a", "A", "x", "", "5"};
  std::mt19937 engine(seed);
  std::string keys;
  for (int i = 0; i < count; ++i) {
    if (engine() % 10 == 0) {
      keys += static_cast<char>('!' + engine() % 90);
    } else {
      keys += std::string(kWords[engine() % std::size(kWords)]) + "\n";
    }
  }
  return keys;
}

// The event a screen shows, by its title row; empty for any other screen.
std::string eventShown(const std::string& screen) {
  const auto rows = splitRows(screen);
  if (rows.size() < 2) return "";
  if (rows[1].find("??????") != std::string::npos) return "??????";
  const std::size_t open = rows[1].find(">> ");
  const std::size_t close = rows[1].rfind(" <<");
  if (open == std::string::npos || close == std::string::npos || close <= open) return "";
  const std::string title = rows[1].substr(open + 3, close - open - 3);
  for (const Curiosity& sight : curiosityTable())
    if (title == sight.title) return "(curiosity)";
  for (int roll = 1; roll <= kEventRollSides; ++roll)
    if (title == eventCase(roll).title) return title;
  return "";
}

class EventReachTest : public ExploreTest {};

// Random answers over many seeds, every call forced: each event of the table (the mystery
// boss screen among them) and the curiosity is met, and no answer crashes, hangs or escapes
// the hub.
TEST_F(EventReachTest, RandomAnswersOverManySeedsReachEveryEvent) {
  std::map<std::string, int> met;
  for (int roll = 1; roll <= kEventRollSides; ++roll)
    if (eventCase(roll).run != nullptr) met[eventCase(roll).title] = 0;
  met["(curiosity)"] = 0;

  constexpr unsigned kSeeds = 700;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    resetNewCharacter();
    characterName = "Rover";
    gameModeCode = "1";
    playerLevel = 40;
    playerMaxHp = playerHp = 400;
    gold = 5000;
    silverKeys = 3 * (seed % 2);
    pamphlets = seed % 3;
    eventMarkerShown = 2;
    seedAllEngines(seed);
    device->waits.clear();
    device->addScript(randomAnswers(seed, 120));
    int passes = 0;
    try {
      runAnchored<HubJump>(hubAnchorDepth, [&] {
        if (++passes == 1) rollRandomEvent();
      });
    } catch (const KeysExhausted&) {
    } catch (const ReturnToTitle&) {
    }
    HeadlessDevice drain;
    device->moveKeysTo(drain);
    for (const std::string& screen : device->waits) {
      const std::string event = eventShown(screen);
      if (!event.empty()) {
        ++met[event];
        break;
      }
    }
  }
  int reached = 0;
  for (const auto& [event, count] : met) {
    std::cout << "  " << event << ": " << count << "\n";
    reached += count > 0;
    EXPECT_GT(count, 0) << event << " was never met";
  }
  std::cout << "Events reached: " << reached << " of " << met.size() << " over " << kSeeds
            << " seeds\n";
}

}  // namespace
