/*
 * Holds the battle music file paths as two pools, each exposed as a span in draw order and as a
 * uniform pick on randomTextEngine. The small battle pool is a subset of the larger combat pool.
 */
#include <iterator>

#include "text_lists/random_text.h"
#include "text_lists/text_lists.h"

namespace {
// Twenty-two paths. The ten plain battle tracks appear here too, so a combat pick lands on one of
// them 10 times in 22.
const char* const kCombatTracks[] = {
    "Audio/213_CombatKeystone.ogg", "Audio/213_CombatKeystoneB.ogg", "Audio/215_CombatArena.ogg",
    "Audio/321_MechaA.ogg",         "Audio/322_MechaB.ogg",          "Audio/323_MechaC.ogg",
    "Audio/324_MechaD.ogg",         "Audio/325_MechaE.ogg",          "Audio/326_MechaF.ogg",
    "Audio/333_UnderworldC.ogg",    "Audio/341_FireWorld.ogg",       "Audio/345_LightWorld.ogg",
    "Audio/351_BattleA.ogg",        "Audio/352_BattleB.ogg",         "Audio/353_BattleC.ogg",
    "Audio/354_BattleD.ogg",        "Audio/355_BattleE.ogg",         "Audio/356_BattleF.ogg",
    "Audio/357_BattleG.ogg",        "Audio/358_BattleH.ogg",         "Audio/359_BattleI.ogg",
    "Audio/360_BattleJ.ogg"};
// These asserts pin the pool sizes. Adding a path means updating the array and its assert
// together.
static_assert(std::size(kCombatTracks) == 22);

// The early battles draw only from the plain battle tracks.
const char* const kBattleTracks[] = {"Audio/351_BattleA.ogg", "Audio/352_BattleB.ogg",
                                     "Audio/353_BattleC.ogg", "Audio/354_BattleD.ogg",
                                     "Audio/355_BattleE.ogg", "Audio/356_BattleF.ogg",
                                     "Audio/357_BattleG.ogg", "Audio/358_BattleH.ogg",
                                     "Audio/359_BattleI.ogg", "Audio/360_BattleJ.ogg"};
// With ten entries, each plain battle track comes up one time in ten from pickBattleTrack.
static_assert(std::size(kBattleTracks) == 10);
}  // namespace

std::span<const char* const> combatTrackList() {
  return kCombatTracks;
}
std::span<const char* const> battleTrackList() {
  return kBattleTracks;
}

// Both picks return the path as a copied string, ready to hand to the audio code.
std::string RandomText::pickCombatTrack() {
  return pickFrom(kCombatTracks);
}
std::string RandomText::pickBattleTrack() {
  return pickFrom(kBattleTracks);
}
