#include "text_lists/random_text.h"

#include <ctime>

MinStdEngine randomTextEngine;
RandomText randomText;

void seedRandomTextEngine() { randomTextEngine.seed(static_cast<std::uint64_t>(std::time(nullptr))); }

std::string RandomText::pickDeathAdverb() {
  static const char* const kAdverbs[] = {"thoroughly", "overwhelmingly", "completely", "absolutely",
                                         "terribly",   "brutally",       "sadly",      "decidedly",
                                         "utterly",    "mournfully",     "conclusively"};
  static_assert(sizeof(kAdverbs) / sizeof(kAdverbs[0]) == 11);
  return pickFrom(kAdverbs);
}

std::string RandomText::pickCombatTrack() {
  static const char* const kTracks[] = {
      "Audio/213_CombatKeystone.ogg", "Audio/213_CombatKeystoneB.ogg", "Audio/215_CombatArena.ogg",
      "Audio/321_MechaA.ogg",         "Audio/322_MechaB.ogg",          "Audio/323_MechaC.ogg",
      "Audio/324_MechaD.ogg",         "Audio/325_MechaE.ogg",          "Audio/326_MechaF.ogg",
      "Audio/333_UnderworldC.ogg",    "Audio/341_FireWorld.ogg",       "Audio/345_LightWorld.ogg",
      "Audio/351_BattleA.ogg",        "Audio/352_BattleB.ogg",         "Audio/353_BattleC.ogg",
      "Audio/354_BattleD.ogg",        "Audio/355_BattleE.ogg",         "Audio/356_BattleF.ogg",
      "Audio/357_BattleG.ogg",        "Audio/358_BattleH.ogg",         "Audio/359_BattleI.ogg",
      "Audio/360_BattleJ.ogg"};
  static_assert(sizeof(kTracks) / sizeof(kTracks[0]) == 22);
  return pickFrom(kTracks);
}
