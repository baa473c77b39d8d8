#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "enemies/current_enemy.h"
#include "enemies/encounter_text.h"
#include "enemies/zone_battles.h"
#include "progression/progression_test_support.h"
#include "runtime/audio.h"
#include "runtime/delays.h"
#include "runtime/headless_device.h"
#include "runtime/jumps.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/equipment.h"
#include "state/inventory.h"
#include "state/resets.h"
#include "state/rules.h"
#include "state/session.h"
#include "state/settings.h"
#include "support/headless.h"

// How a played fight left the battle.
enum class FightEnd { Hub, Title, KeysRanOut };

// A level-1 Barbarian as the slot list makes one, in a fresh folder with "Data/", facing the
// ordinary fight of zone 1 as the hub would start it.
class BattlePlayTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::filesystem::create_directory("Data");
    device->keepScreens();
    loadAllEffects();
    audioLog().clear();
    resetNewCharacter();
    characterInPlay = 1;
    currentSlot = 1;
    characterName = "Brak";
    className = disciplineName = "Barbarian";
    raceName = "Human";
    gameModeCode = "1";
    strength = 31;
    vitality = 31;
    intelligence = 2;
    dexterity = 10;
    wisdom = 2;
    bonusAttack = 20;
    attackPerStrength = 1.5;
    healthPerVitality = 22;
    playerAttack = static_cast<int>(strength * attackPerStrength);
    recomputeMaxHp();
    playerHp = playerMaxHp;
    playerMaxMp = playerMp = 60;
    repositionMpBase = 40;
    lifetimeExp = goldLootedTotal = lifetimeEnemiesSlain = arenaOpponentsDefeated = 0;
    seedAllEngines(1);
    rollEncounterLines();
    resetBattleState();
  }

  // Runs `screen` below the hub's anchor with the keys, until it leaves.
  FightEnd playBelowHub(const std::string& script, void (*screen)()) {
    keys(script);
    bool started = false;
    try {
      runAnchored<HubJump>(hubAnchorDepth, [&] {
        if (started) return;  // the screen's end landed at the hub
        started = true;
        screen();
      });
      return FightEnd::Hub;
    } catch (const ReturnToTitle&) {
      return FightEnd::Title;
    } catch (const KeysExhausted&) {
      return FightEnd::KeysRanOut;
    }
  }

  // Starts the zone-1 fight as the hub would and plays it with the keys.
  FightEnd playZone1Fight(const std::string& script) {
    return playBelowHub(script, startZone1Battle);
  }

  // Whether the cell at (x, y) is drawn in console colour n.
  static bool colorAt(int x, int y, int n) {
    const auto fg = terminal.cell(x, y).fg;
    const TCOD_ColorRGB want = colorFor(n).fg;
    return fg.r == want.r && fg.g == want.g && fg.b == want.b;
  }

  // The console row holding `text`, or -1.
  static int rowWith(const std::string& text) {
    for (int y = 0; y < Terminal::kRows; ++y) {
      if (terminal.cellRow(y).find(text) != std::string::npos) return y;
    }
    return -1;
  }

  // Whether `text` on its row is drawn in colour n (its first character).
  static bool textInColor(const std::string& text, int n) {
    const int y = rowWith(text);
    if (y < 0) return false;
    return colorAt(static_cast<int>(terminal.cellRow(y).find(text)), y, n);
  }

  // Every kept screen that shows `text` somewhere.
  int screensShowing(const std::string& text) const {
    return countScreensShowing(device->keptScreens(), text);
  }

  // Rows of the last kept screen.
  std::vector<std::string> lastScreen() const {
    std::vector<std::string> rows;
    std::istringstream text(device->keptScreens().back());
    for (std::string line; std::getline(text, line);) rows.push_back(line);
    return rows;
  }

  int effects(const std::string& id) const {
    int count = 0;
    for (const auto& line : audioLog()) count += line.rfind("effect " + id + " ", 0) == 0;
    return count;
  }
};
