#pragma once

#include <libtcod/color.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/audio.h"
#include "runtime/jumps.h"
#include "runtime/terminal.h"
#include "state/account.h"
#include "state/character.h"
#include "state/resets.h"
#include "state/rules.h"
#include "state/session.h"
#include "support/headless.h"

// A character in play on a headless terminal, in a fresh working folder with "Data/".
class ProgressionTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::filesystem::create_directory("Data");
    hubAnchorDepth = 1;  // the screens run below the hub loop
    loadAllEffects();
    audioLog().clear();
    resetNewCharacter();
    resetBattleState();
    characterInPlay = 1;
    currentSlot = 1;
    characterName = "Mira";
    className = "Ranger";
    disciplineName = "Ranger";
    raceName = "Human";
    gender = "Female";
    bodyType = "Thin";
    gameModeCode = "1";
    gameModeName = "Softcore";
    healthPerVitality = 50;
    attackPerStrength = 2;
    vitality = 20;
    strength = 10;
    intelligence = 10;
    dexterity = 10;
    wisdom = 10;
    playerMaxMp = 60;
    playerMp = 60;
    recomputeMaxHp();
    playerHp = playerMaxHp;
  }

  // The colour number drawn at a cell matches n (7 and 8 draw alike, as do 13 and 18).
  bool colorIs(int x, int y, int n) const {
    const auto fg = terminal.cell(x, y).fg;
    const TCOD_ColorRGB want = colorFor(n).fg;
    return fg.r == want.r && fg.g == want.g && fg.b == want.b;
  }
  // The column where text first appears on a row, or -1.
  int columnOf(int y, const std::string& text) const {
    const std::size_t at = terminal.cellRow(y).find(text);
    return at == std::string::npos ? -1 : static_cast<int>(at);
  }
  // Whether every drawn character of `text` on row y stands in colour n.
  bool textColored(int y, const std::string& text, int n, int from = 0) const {
    const std::size_t at = terminal.cellRow(y).find(text, static_cast<std::size_t>(from));
    if (at == std::string::npos) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != ' ' && !colorIs(static_cast<int>(at + i), y, n)) return false;
    }
    return true;
  }
  bool audioHas(const std::string& piece) const {
    const auto& log = audioLog();
    return std::any_of(log.begin(), log.end(), [&](const std::string& line) {
      return line.find(piece) != std::string::npos;
    });
  }
};
