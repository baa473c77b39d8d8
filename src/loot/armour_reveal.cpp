/*
 * Prints the offered armour's rarity presentation and then its picture for the weight.
 */
#include "loot/armour_reveal.h"

#include "items/item_model.h"
#include "loot/armour_picture_data.h"
#include "loot/rarity_presentation.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"

std::int32_t armourArtVariant = 0;

std::span<const char* const> armourPicture(const std::string& weight, int die) {
  if (die < 1 || die > 6) return {};
  if (weight == "Light") return kLightArmourPictures[die - 1];
  if (weight == "Medium") return kMediumArmourPictures[die - 1];
  if (weight == "Heavy") return kHeavyArmourPictures[die - 1];
  return {};
}

void revealNewArmor() {
  presentItemRarity(newArmourRarity, false);
  // A new die is rolled only when no picture has been shown yet or the stored face is outside 1 to
  // 6. Otherwise the earlier face is reused.
  if (armourArtShown == 0 || armourArtVariant < 1 || armourArtVariant > 6) {
    rollSides = 6;
    rollConfiguredDie();
    armourArtVariant = static_cast<std::int32_t>(lastRoll);
  }
  // An unknown weight gives an empty span, so only the rarity shows.
  for (const char* row : armourPicture(newArmourWeight, armourArtVariant)) out() << row << "\n";
  setTextColor(15);
  armourArtShown = 1;
}
