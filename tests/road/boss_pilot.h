#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/screen_pilot.h"

// Walks the story from the hub the way a player reads the screen: the key of the next open
// gate, then the fight's chain keys, every key wait answered, until the hub shows with the
// goal reached (then the keys run out there).
class BossPilot : public ScreenPilot {
 public:
  // `banners`: the boss banners to note in the order they show; `nextKey`: the hub line
  // that leads to the next boss; `goalReached`: whether the road is done.
  BossPilot(std::vector<std::string> banners, std::function<std::string()> nextKey,
            std::function<bool()> goalReached)
      : ScreenPilot(40000),
        banners_(std::move(banners)),
        nextKey_(std::move(nextKey)),
        goalReached_(std::move(goalReached)) {}

  std::vector<std::string> bossesMet;
  bool reachedGoal = false;
  int hubLines = 0;  // lines typed at the hub

 protected:
  std::string answer(const std::string& screen) override {
    for (const std::string& name : banners_) {
      if (has(screen, name) && (bossesMet.empty() || bossesMet.back() != name)) {
        bossesMet.push_back(name);
      }
    }
    if (has(screen, "Press any key to continue")) return "k";
    if (has(screen, "[C] Character")) {
      if (goalReached_()) {
        reachedGoal = true;
        return "";  // the keys run out here
      }
      ++hubLines;
      return nextKey_();
    }
    if (has(screen, "[E] Equip")) return "e\n";
    static const char* const kChain[] = {"1\n", "2\n", "3\n"};
    return kChain[chain_++ % 3];
  }

 private:
  std::vector<std::string> banners_;
  std::function<std::string()> nextKey_;
  std::function<bool()> goalReached_;
  int chain_ = 0;
};
