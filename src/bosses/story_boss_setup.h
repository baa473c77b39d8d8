#pragma once

#include <span>
#include <string>

// Which boss meter a story boss fights with.
enum class BossMeterChoice { Rolled, Translocation, Decimation, Laceration, Divination };

// One story boss: the constants of its set-up. Act 2 and later bosses are rows of the same
// shape; the act-1 meter bosses write their meter and explain it on an extra screen.
struct StoryBossRow {
  const char* name;
  const char* kind;
  double zoneId;  // 0: not written (act 1)
  double fightId;
  double hp;
  int attackBase;
  int attackSpread;  // attack = base + (draw mod spread)
  double goldBase;
  double xpBase;
  int xpSpread;  // XP = base + (draw mod spread) + factor x level + bonus
  double xpLevelFactor;
  double mp;
  double turnBonus;
  double dropLevel;
  bool titleRoll;
  BossMeterChoice meter;
  bool shrouded;         // first affix slot "<SHROUDED> " and the HP hidden
  bool winGate;          // fewer than 5 zone-1 wins send the player back to the hub
  void (*picture)();     // the intro picture, in its own colour
  void (*pictureTop)();  // with meterBox: the meter screen before the taunt screen
  void (*meterBox)();
  bool pauseDelays;       // the 250 ms before each key wait of the intro screens
  void (*beforeFight)();  // the boss's own writes after the gate; may be null
  std::span<const char* const> taunts;
};

// Sets up the boss of `row`, shows its intro screens and runs the fight. Never returns.
[[noreturn]] void startStoryBoss(const StoryBossRow& row);

// Pieces shared with the set-ups that depart from the table (Blue Slime, Mystic Guardian).
// A frame line, the name banner, a frame line, the picture, a frame line, `line` in white,
// a frame line, the optional 250 ms delay and the key wait; then the screen is cleared.
void showBossIntroScreen(void (*picture)(), const std::string& line, bool withDelay = true);
// One taunt of the pool, drawn on diceEngine without touching lastRoll.
const char* drawBossTaunt(std::span<const char* const> taunts);
