#pragma once

#include <span>

#include "bosses/story_boss_setup.h"

// The values of a story boss after act 1: what sets one apart from the others.
struct LaterBoss {
  const char* name;
  const char* kind;
  double zoneId;
  double fightId;
  double hp;
  int attackBase;
  double goldBase;
  double xpBase;
  double xpLevelFactor;
  double mp;
  bool winGate;  // fewer than 5 zone-1 wins send the player back to the hub
  void (*picture)();
  std::span<const char* const> taunts;
};

// A story boss after act 1 rolls its title and meter, fights with empty affix slots and a
// turn bonus of 10, always drops an item, and draws attack, gold and XP over 5, 100 and 100.
constexpr StoryBossRow laterBossRow(const LaterBoss& b) {
  return StoryBossRow{.name = b.name,
                      .kind = b.kind,
                      .zoneId = b.zoneId,
                      .fightId = b.fightId,
                      .hp = b.hp,
                      .attackBase = b.attackBase,
                      .attackSpread = 5,
                      .goldBase = b.goldBase,
                      .xpBase = b.xpBase,
                      .xpSpread = 100,
                      .xpLevelFactor = b.xpLevelFactor,
                      .mp = b.mp,
                      .turnBonus = 10,
                      .dropLevel = 999,
                      .titleRoll = true,
                      .meter = BossMeterChoice::Rolled,
                      .shrouded = false,
                      .winGate = b.winGate,
                      .picture = b.picture,
                      .pictureTop = nullptr,
                      .meterBox = nullptr,
                      .pauseDelays = true,
                      .beforeFight = nullptr,
                      .taunts = b.taunts};
}
