#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "text_lists/draw_helpers.h"

namespace {

// Each pick must take exactly the engine steps of one uniform draw over its
// whole list and return the entry at the drawn index.
TEST(TextListDraw, EveryPickIsOneUniformDrawOverItsList) {
  const std::uint32_t starts[] = {1, 42, 16807, 1700000000, 2147483646, kStateBeforeRejection};
  for (const PickCase& c : allPicks()) {
    const auto list = c.list();
    ASSERT_FALSE(list.empty()) << c.name;
    for (std::uint32_t start : starts) {
      randomTextEngine.state = start;
      MinStdEngine copy = randomTextEngine;
      const int index = uniformInt(copy, 0, static_cast<int>(list.size()) - 1);
      const std::string picked = (randomText.*c.pick)();
      EXPECT_EQ(picked, list[index]) << c.name << " from state " << start;
      EXPECT_EQ(randomTextEngine.state, copy.state) << c.name << " from state " << start;
    }
  }
}

// A draw that hits the top of the engine's range is rejected and drawn again,
// one-entry lists included, rather than folded back with a remainder.
TEST(TextListDraw, RejectedValueStepsTheEngineAgain) {
  MinStdEngine oneStep;
  oneStep.state = kStateBeforeRejection;
  ASSERT_EQ(oneStep.next(), 2147483646u);
  const std::uint32_t twoSteps = oneStep.next();
  for (const PickCase& c : allPicks()) {
    randomTextEngine.state = kStateBeforeRejection;
    (randomText.*c.pick)();
    EXPECT_EQ(randomTextEngine.state, twoSteps) << c.name;
  }
}

// Steering the engine to each index checks that the draw spans the whole list,
// first and last entries included.
TEST(TextListDraw, EveryIndexIsReachable) {
  for (const PickCase& c : allPicks()) {
    const auto list = c.list();
    const int n = static_cast<int>(list.size());
    for (int index = 0; index < n; ++index) {
      randomTextEngine.state = stateYieldingIndex(index, n);
      ASSERT_EQ((randomText.*c.pick)(), list[index]) << c.name << " index " << index;
    }
  }
}

TEST(TextListDraw, SameSecondGivesSameEntries) {
  std::string first[5];
  seedRandomTextEngine(1700000123u);
  for (auto& text : first) text = randomText.pickHeroName() + randomText.pickDungeonName();
  seedRandomTextEngine(1700000123u);
  for (const auto& text : first) {
    EXPECT_EQ(randomText.pickHeroName() + randomText.pickDungeonName(), text);
  }
}

}  // namespace
