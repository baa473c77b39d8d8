/*
 * Sets up and drives a single town location for tests. SetUp builds a fresh Barbarian character in
 * play in slot 1, with effects loaded. playLocation runs a screen beneath the hub's anchor until
 * its keys run out. The remaining helpers read back the audio log, the console rows and the
 * terminal's colours.
 */
#include "support/location_test.h"

#include <filesystem>

#include "runtime/audio.h"
#include "runtime/jumps.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/character.h"
#include "state/resets.h"
#include "state/session.h"

void LocationTest::SetUp() {
  HeadlessTest::SetUp();
  std::filesystem::create_directory("Data");
  device->keepScreens();
  resetNewCharacter();
  className = "Barbarian";
  characterName = "Brak";
  gameModeCode = "1";
  currentSlot = 1;
  characterInPlay = 1;
  loadAllEffects();
  audioLog().clear();
}

bool LocationTest::playLocation(void (*screen)(), const std::string& script) {
  keys(script);
  int entries = 0;
  try {
    // runAnchored may enter the lambda again when a hub jump lands at the anchor; the screen runs
    // only on the first entry, so a second entry counts as leaving for the hub.
    runAnchored<HubJump>(hubAnchorDepth, [&] {
      if (++entries == 1) screen();
    });
  } catch (const KeysExhausted&) {
  }
  return entries > 1;
}

int LocationTest::effects(const std::string& prefix) const {
  int count = 0;
  // rfind from position 0 can only match at the start, so each line beginning "effect <prefix>"
  // counts one.
  for (const auto& line : audioLog()) count += line.rfind("effect " + prefix, 0) == 0;
  return count;
}

int LocationTest::rowStarting(const std::string& text) const {
  for (int y = 0; y < 25; ++y) {
    if (row(y).rfind(text, 0) == 0) return y;
  }
  return -1;
}

TCOD_ColorRGBA LocationTest::colorOf(int number) {
  const double saved = textColor;
  // The colour is measured by printing a probe '#' in the bottom-right cell; the old cell and text
  // colour are put back afterwards, so the screen under test is left as it was.
  const auto tile = terminal.cell(79, 24);
  setTextColor(number);
  terminal.printText(79, 24, "#");
  const TCOD_ColorRGBA color = terminal.cell(79, 24).fg;
  setTextColor(static_cast<int>(saved));
  const_cast<TCOD_ConsoleTile&>(terminal.cell(79, 24)) = tile;
  return color;
}
