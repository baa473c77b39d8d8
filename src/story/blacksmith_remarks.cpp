/*
 * Picks and shows the blacksmith's remark when the player turns a weapon offer down. Twenty lines
 * sit in a table indexed by a d20 face. weaponDeclinedLine maps a face to its line, and
 * printWeaponDeclinedLine rolls the second die for a face and shows that line on a blacksmith page
 * with a "> " prefix.
 */
#include "story/blacksmith_remarks.h"

#include <array>
#include <string>

#include "runtime/random.h"
#include "story/blacksmith_gift_line.h"

namespace {
constexpr std::array<const char*, 20> kDeclineLines = {
    "Back in the smelter it goes then.",
    "I don't have a use for this either.",
    "Oh well, in the garbage then.",
    "Going to keep this in the safe then.",
    "Too expensive for you? In the bin it goes.",
    "I guess I'll pick this one up for myself then.",
    "Wheeling this one out back.",
    "Feeding this one to the grindstone.",
    "Smelting this one since you obviously don't want it.",
    "I guess it's off to the bin with this one.",
    "I'll have to bring this one to my dear Mabel.",
    "Mabel would have loved this one... tis a shame.",
    "I forged a similar one for Mabel a few years back.",
    "This one looks terrible! I support your decision.",
    "I couldn't have tried to sell you less terrible weapon.",
    "That blade was cursed anyway, good call.",
    "I'll use this one to chop up some potatoes.",
    "I thought you'd have a use for that... Guess not.",
    "I'm shocked, that was such a low price!",
    "Watch me swallow this weapon whole!",
};
static_assert(kDeclineLines.size() == 20, "one line for each face of the d20");
}  // namespace

const char* weaponDeclinedLine(int face) {
  // A face outside 1 to 20 gives an empty string, so the table is never read past its ends.
  if (face < 1 || face > 20) return "";
  // Faces are 1-based: face 1 reads index 0 and face 20 reads index 19.
  return kDeclineLines[static_cast<std::size_t>(face - 1)];
}

void printWeaponDeclinedLine() {
  // The second die, so the roll that priced the weapon stays in lastRoll.
  rollSides2 = 20;
  rollConfiguredDie2();
  showBlacksmithPage(std::string("> ") + weaponDeclinedLine(static_cast<int>(lastRoll2)));
}
