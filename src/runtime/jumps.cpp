/*
 * Throws the control-flow signals, each only when its runAnchored depth counter shows an anchor
 * screen on the stack. Otherwise a std::logic_error names the screen.
 */
#include "runtime/jumps.h"

#include <stdexcept>

#include "runtime/print_stream.h"

int hubCallCount = 0;
int hubAnchorDepth = 0;
int craftingAnchorDepth = 0;
int battleResultAnchorDepth = 0;

namespace {
void requireAnchor(int depth, const char* name) {
  if (depth <= 0) throw std::logic_error(std::string("jump to ") + name + " without its screen");
}
}  // namespace

void jumpToHub() {
  requireAnchor(hubAnchorDepth, "the hub");
  throw HubJump{};
}

void jumpToCraftingMenu() {
  requireAnchor(craftingAnchorDepth, "the crafting menu");
  throw CraftingJump{};
}

void jumpToBattleResult() {
  requireAnchor(battleResultAnchorDepth, "the battle result");
  throw BattleResultJump{};
}

// The screen is cleared first, and then ProgramExit unwinds the stack with code 0.
void clearScreenAndExit() {
  runConsoleCommand("CLS");
  throw ProgramExit{0};
}
