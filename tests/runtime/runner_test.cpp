#include <gtest/gtest.h>

#include "support/headless.h"

namespace {

TEST(HeadlessRunner, WritesScreensAndExitsThreeWhenKeysRunOut) {
  TempDir dir;
  const RunResult result = runHeadless(dir.path(), "");
  EXPECT_EQ(result.exitCode, 3);
  ASSERT_GE(result.screens.size(), 2u);  // the wait, then the end
  EXPECT_EQ(result.screens[0].size(), 25u);
}

TEST(HeadlessRunner, ClosingTheWindowExitsZero) {
  TempDir dir;
  const RunResult result = runHeadless(dir.path(), "<CLOSE>");
  EXPECT_EQ(result.exitCode, 0);
}

}  // namespace
