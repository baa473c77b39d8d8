/*
 * Tests the delay and pause helpers and the non-local jumps on the headless terminal and its
 * virtual clock. The jump tests nest three screens, each holding an unfinished print when
 * jumpToHub throws out of them. They check that runAnchored reruns its body and that the
 * half-built prints vanish.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/delays.h"
#include "runtime/jumps.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "support/headless.h"

namespace {

using DelayTest = HeadlessTest;

TEST_F(DelayTest, DelayZeroPollsAndLastsAtLeastAMillisecond) {
  keys("<POLL>q");
  const long long start = monotonicMs();
  // The key after the poll marker is taken by the poll inside delay(0), which still lasts at least
  // 1 ms.
  delay(0);
  EXPECT_GE(monotonicMs() - start, 1);
  EXPECT_EQ(device->keysLeft(), 0u);  // the poll took the key
}

TEST_F(DelayTest, DelayLetsItsTimePassOnTheVirtualClock) {
  const long long start = monotonicMs();
  delay(7000);
  EXPECT_GT(monotonicMs() - start, 7000);
  EXPECT_LT(monotonicMs() - start, 7100);
}

TEST_F(DelayTest, KeyPressedDuringADelayIsLost) {
  keys("<POLL>z");
  keys("ok\n");
  // The "z" read by the poll during the delay is discarded, so readLine sees only "ok".
  delay(250);
  EXPECT_EQ(terminal.readLine(), "ok");
}

TEST_F(DelayTest, DelayRefreshesButDelayWithoutRefreshDoesNot) {
  out() << "frame";
  delayWithoutRefresh(10);
  EXPECT_EQ(terminal.shownRow(0).substr(0, 5), "     ");
  delay(10);
  EXPECT_EQ(terminal.shownRow(0).substr(0, 5), "frame");
}

struct PauseCase {
  double inBattle;
  double enemyHp;
  bool prompt;
};

class PauseForKeyTest : public HeadlessTest, public ::testing::WithParamInterface<PauseCase> {
 protected:
  // inBattle and enemyHp are globals, reset here so later tests start outside battle.
  void TearDown() override {
    inBattle = 0;
    enemyHp = 500;
    HeadlessTest::TearDown();
  }
};

TEST_P(PauseForKeyTest, PromptsUnlessTheBattleEnemyIsDown) {
  inBattle = GetParam().inBattle;
  enemyHp = GetParam().enemyHp;
  setTextColor(12);
  keys("x\n");
  pauseForKey();
  EXPECT_EQ(row(0) == " Press any key to continue...", GetParam().prompt);
  // The prompt takes any key; the battle case reads a whole line.
  EXPECT_EQ(device->keysLeft(), GetParam().prompt ? 1u : 0u);
  EXPECT_EQ(textColor, GetParam().prompt ? 15 : 12);
}

INSTANTIATE_TEST_SUITE_P(Cases, PauseForKeyTest,
                         ::testing::Values(PauseCase{1, 0.5, false}, PauseCase{1, 1, true},
                                           PauseCase{0, 0, true}));

using JumpTest = HeadlessTest;

int finishScene() {
  jumpToHub();
}

void thirdScreen() {
  // The jump leaves this expression mid-print, so the stream is destroyed during unwinding with
  // its text still held.
  out() << "half-built line of the third screen " << finishScene();
}

void secondScreen() {
  PrintStream pending(&terminal, -1, -1);
  pending << "second screen, never ended";
  thirdScreen();
}

void firstScreen() {
  // The comma operator runs secondScreen inside the output expression, so three prints are pending
  // when the jump unwinds.
  out() << "first screen " << (secondScreen(), "done");
}

TEST_F(JumpTest, JumpUnwindsThreeScreensAndTheirStreamsPrintNothing) {
  int passes = 0;
  runAnchored<HubJump>(hubAnchorDepth, [&] {
    ++passes;
    if (passes == 1) firstScreen();
  });
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(row(0), "");
  EXPECT_EQ(hubAnchorDepth, 0);
}

TEST_F(JumpTest, AThousandJumpsKeepTheStackFlat) {
  int passes = 0;
  const char* firstFrame = nullptr;
  bool flat = true;
  runAnchored<HubJump>(hubAnchorDepth, [&] {
    char marker;
    if (!firstFrame) firstFrame = &marker;
    // marker has the same address on every pass, which shows that each jump unwinds the body
    // before the next pass instead of nesting: 1000 jumps plus a final pass make 1001.
    flat = flat && &marker == firstFrame;
    if (++passes <= 1000) jumpToHub();
  });
  EXPECT_EQ(passes, 1001);
  EXPECT_TRUE(flat);
}

TEST_F(JumpTest, JumpWithoutItsAnchorFailsLoudly) {
  EXPECT_THROW(jumpToHub(), std::logic_error);
  EXPECT_THROW(jumpToCraftingMenu(), std::logic_error);
  EXPECT_THROW(jumpToBattleResult(), std::logic_error);
  // An anchor catches only its own jump.
  EXPECT_THROW(runAnchored<HubJump>(hubAnchorDepth, [] { jumpToBattleResult(); }),
               std::logic_error);
}

TEST_F(JumpTest, ClearScreenAndExitClearsAndEndsWithCodeZero) {
  out() << "last screen";
  try {
    clearScreenAndExit();
    FAIL();
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  EXPECT_EQ(row(0), "");
}

}  // namespace
