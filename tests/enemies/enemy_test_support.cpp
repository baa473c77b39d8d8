/*
 * Implements the shared enemy fixture. SetUp releases and clears the four audio channels, reloads
 * the effect banks, empties the audio log and seeds every engine with 1. It then writes a level-1
 * normal-difficulty world and fixed encounter text, and TearDown resets the battle state before
 * the headless base tears down. The two helpers read foreground colours back from the headless
 * terminal.
 */
#include "enemies/enemy_test_support.h"

#include "enemies/current_enemy.h"
#include "runtime/audio.h"
#include "runtime/print_stream.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/resets.h"
#include "state/settings.h"
#include "state/story.h"

void EnemyTest::SetUp() {
  HeadlessTest::SetUp();
  for (AudioChannel* c :
       {&musicChannel, &effectChannel, &menuEffectChannel, &monsterEffectChannel}) {
    // Releasing the channels and clearing their tracks keeps one test's sounds from showing up in
    // another's checks.
    c->release();
    c->currentTrack.clear();
  }
  loadAllEffects();
  audioLog().clear();
  musicOff = soundEffectsOff = 0;
  seedAllEngines(1);
  playerLevel = 1;
  difficultyTier = infernoPlusOn = infernoPlusPlusOn = 0;
  monsterPowerLevel = 0;
  zoneLevel = 0;
  zoneTier = 1;
  enemyLevelBonus = 0;
  bonusGoldPerKill = 0;
  enemyStatFactor = 1;
  act1Complete = act2Complete = act3Complete = act4Complete = 0;
  resetBattleState();
  // A marker text, so tests can tell whether a set-up replaced the hint.
  affixDescription = "null";
  enemyName = "Enemy Soldier";
  encounterSightedLine = "is in your sights.";
  encounterAmbushLine = "has ambushed you!";
}

void EnemyTest::TearDown() {
  resetBattleState();
  HeadlessTest::TearDown();
}

TCOD_ColorRGBA EnemyTest::colourOf(int n) {
  const int savedRow = terminal.row;
  const int savedColumn = terminal.column;
  // The probe prints one '#' in the bottom-right cell, and the saved cursor is put back afterwards
  // so later printing is not moved.
  terminal.row = 24;
  terminal.column = 79;
  setTextColor(n);
  out() << "#";
  const TCOD_ColorRGBA fg = terminal.cell(79, 24).fg;
  terminal.row = savedRow;
  terminal.column = savedColumn;
  return fg;
}

TCOD_ColorRGBA EnemyTest::firstInkIn(int first, int last) {
  for (int y = first; y <= last; ++y) {
    const std::string text = terminal.cellRow(y);
    for (int x = 0; x < static_cast<int>(text.size()); ++x) {
      if (text[x] != ' ') return terminal.cell(x, y).fg;
    }
  }
  // With no printed character in the rows, falls back to the foreground of the first cell of the
  // first row.
  return terminal.cell(0, first).fg;
}
