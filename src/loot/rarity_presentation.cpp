/*
 * Matches a rarity word against a six-row table, scanned in order, to choose an item-get track and
 * a text colour. It changes nothing for a word that is not in the table.
 */
#include "loot/rarity_presentation.h"

#include <iterator>

#include "runtime/audio.h"
#include "runtime/terminal.h"
#include "state/settings.h"

namespace {
struct RarityRow {
  const char* word;
  const char* track;
  // Only the purple and orange rows play their track once; the other rows repeat it.
  bool loop;
  int color;
};
constexpr RarityRow kRarities[] = {
    {"white", "Audio/804_ItemGetNormal.ogg", true, 15},
    {"yellow", "Audio/804_ItemGetNormal.ogg", true, 14},
    {"blue", "Audio/804_ItemGetNormal.ogg", true, 11},
    {"green", "Audio/803_ItemGet.ogg", true, 10},
    {"purple", "Audio/805_ItemGetWow.ogg", false, 13},
    {"orange", "Audio/805_ItemGetWow.ogg", false, 16},  // weapons only
};
static_assert(std::size(kRarities) == 6);
}  // namespace

void presentItemRarity(const std::string& rarity, bool knowsOrange) {
  for (const RarityRow& row : kRarities) {
    if (rarity != row.word) continue;
    // This is checked only after the word matches. An "orange" reveal without knowsOrange
    // therefore returns before any music or colour change, just as an unknown word does.
    if (rarity == "orange" && !knowsOrange) return;
    musicChannel.playMusic(row.track, row.loop, musicOff);
    setTextColor(row.color);
    return;
  }
}
