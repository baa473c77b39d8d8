#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "combat/combat_dice.h"
#include "combat/combat_state.h"
#include "combat/player_battle_state.h"
#include "enemies/current_enemy.h"
#include "runtime/delays.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/abilities.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/equipment.h"
#include "state/resets.h"
#include "state/story.h"
#include "state/town.h"
#include "support/headless.h"
#include "town/melee_weapon.h"

// A fight against a plain "Goblin" on a headless terminal, with a character whose class,
// race, Discipline and gear no rule names, so each test switches on only what it checks.
// Dice are scripted face by face; a test fails when a face does not fit its draw, when a
// draw finds no face, or when faces are left over.
class CombatTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    baseline();
  }

  void TearDown() override {
    checkDice();
    HeadlessTest::TearDown();
  }

  // A fresh exchange inside one test: the dice checked, the baseline back, an empty screen.
  void freshExchange() {
    checkDice();
    baseline();
  }

  void baseline() {
    seedAllEngines(7);
    resetBattleState();
    enemyHitBonus = playerHp25 = prefixProcRoll = disciplineProcRoll = avoidCancelRoll = 0;
    rageMeter = guardianEnergy = equippedAugment = talentSlot1 = talentSlot2 = 0;
    freezeAmount = 2;
    enemyName = "Goblin";
    monsterKind = "Beast";
    enemyAttack = 100;
    enemyHp = enemyMaxHp = 1000;
    enemyMp = enemyMaxMp = 30;
    playerLevel = 10;
    playerHp = playerMaxHp = 1000;
    playerMp = 100;
    playerMaxMp = 200;
    className = raceName = disciplineName = "None";
    gameModeCode = "1";
    weaponType = "N/A";
    weaponPrefix = "Normal";
    weaponName = "Club";
    charmPrefix = armorPrefix = shieldPrefix = "Empty";
    factionTag = "[NEU]";
    weaponFactionTag = "[BRO]";  // no faction bonus on hits
    fatigue = 0;
    lastPlayerDamage = 0;
    ultMeter = 0;
    passiveClassName = "null";
    mercenaryRosterState = 0;
    wardrobe1State = wardrobe2State = wardrobe3State = wardrobe4State = 0;
    passiveMaxHpPoints = passiveAttackPoints = passiveMaxMpPoints = passiveArmorPoints = 0;
    armorWeight = "N/A";
    shieldBlock = 0;
    meleeWeapon = 1;
    strength = dexterity = intelligence = 0;
    bonusAttack = playerAttack = baseAttackTerm = weaponDamage = 0;
    battleAttackBonus = assassinAvoidBonus = attackRandomPart = 0;
    damageMitigation = 0;
    enemyHitDamage = 100;
    distance = 5;
    turnNumber = 5;
    avoidHealDivisor = 1;
    healCount = 1;
    // A period no test reaches: the periodic affixes neither pulse nor roll a new period.
    affixTurnPeriod = 1000000;
    terminal.clear();
    terminal.row = 0;
    terminal.column = 0;
  }

  void checkDice() {
    for (const std::string& misfit : combatDrawScript.misfits) ADD_FAILURE() << misfit;
    EXPECT_TRUE(combatDrawScript.faces.empty())
        << combatDrawScript.faces.size() << " scripted faces were not drawn";
    combatDrawScript = CombatDrawScript{};
  }

  // Queues the faces of the coming draws, in the order the rules draw them.
  void dice(std::initializer_list<int> faces) {
    combatDrawScript.active = true;
    combatDrawScript.faces.insert(combatDrawScript.faces.end(), faces);
  }

  // The rows printed so far that hold anything, top to bottom.
  std::vector<std::string> printed() const {
    std::vector<std::string> rows;
    for (int y = 0; y < Terminal::kRows; ++y) {
      if (!row(y).empty()) rows.push_back(row(y));
    }
    return rows;
  }

  // The one message block printed so far (the tests print one at a time).
  std::string message() const {
    const std::vector<std::string> rows = printed();
    EXPECT_EQ(rows.size(), 1u) << "expected one printed row";
    return rows.empty() ? "" : rows.front();
  }

  static TCOD_ColorRGB rgbOf(const TCOD_ColorRGBA& color) { return {color.r, color.g, color.b}; }

  // The foreground of the first letter of `word` on the row holding it.
  TCOD_ColorRGB colorOfWord(const std::string& word) const {
    for (int y = 0; y < Terminal::kRows; ++y) {
      const std::size_t x = terminal.cellRow(y).find(word);
      if (x != std::string::npos) return rgbOf(terminal.cell(static_cast<int>(x), y).fg);
    }
    ADD_FAILURE() << "not on screen: " << word;
    return {};
  }

  void expectWordColor(const std::string& word, int n) const {
    const TCOD_ColorRGB seen = colorOfWord(word);
    const TCOD_ColorRGB wanted = colorFor(n).fg;
    EXPECT_TRUE(seen.r == wanted.r && seen.g == wanted.g && seen.b == wanted.b)
        << word << " is not in colour " << n;
  }
};
