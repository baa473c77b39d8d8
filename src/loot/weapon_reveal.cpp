/*
 * Maps a weapon type word to its picture family and prints the picture of the offered weapon.
 * familyOf searches kFamilies in order for an exact string match. weaponPictureCount and
 * weaponPicture return empty results (0 or an empty span) for an unknown word or an out-of-range
 * number. revealNewWeapon reads and updates the shared weaponArt globals, so a number drawn once
 * is reused when the same offer is redrawn.
 */
#include "loot/weapon_reveal.h"

#include <iterator>

#include "items/item_model.h"
#include "loot/rarity_presentation.h"
#include "loot/weapon_picture_families.h"
#include "runtime/print_stream.h"
#include "runtime/random.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"

namespace {
struct WeaponFamily {
  const char* type;
  std::span<const WeaponPictureRows> (*pictures)();
  bool drawnOnDice;  // else drawn on the engine
};
constexpr WeaponFamily kFamilies[] = {
    {"Axe", axePictures, false},          {"Maul", maulPictures, false},
    {"Crossbow", crossbowPictures, true}, {"Bow", bowPictures, true},
    {"Dagger", daggerPictures, false},    {"Sword", swordPictures, false},
    {"Polearm", polearmPictures, false},  {"Staff", staffPictures, true},
    {"Mace", macePictures, false},        {"Wand", wandPictures, true},
};
static_assert(std::size(kFamilies) == 10);

const WeaponFamily* familyOf(const std::string& type) {
  for (const WeaponFamily& family : kFamilies) {
    if (type == family.type) return &family;
  }
  return nullptr;
}

// Dice families draw with uniformInt over 1 to the picture count, which for a wand is 1 to 10. The
// other families pass the count and 1 to randomMod instead.
int drawPictureNumber(const WeaponFamily& family) {
  const int count = static_cast<int>(family.pictures().size());
  return family.drawnOnDice ? uniformInt(diceEngine, 1, count) : randomMod(count, 1);
}
}  // namespace

int weaponPictureCount(const std::string& type) {
  const WeaponFamily* family = familyOf(type);
  return family != nullptr ? static_cast<int>(family->pictures().size()) : 0;
}

std::span<const char* const> weaponPicture(const std::string& type, int number) {
  const WeaponFamily* family = familyOf(type);
  if (family == nullptr || number < 1 || number > weaponPictureCount(type)) return {};
  return family->pictures()[number - 1];
}

void revealNewWeapon() {
  presentItemRarity(newWeaponRarity, true);
  if (const WeaponFamily* family = familyOf(newWeaponType)) {
    // A kept number beyond this type's pictures (kept from another type's offer) is drawn
    // again rather than read past the end of the list.
    const bool kept = weaponArtShown != 0 || weaponArtLocked != 0;
    const int count = weaponPictureCount(newWeaponType);
    if (!kept || weaponArtVariant < 1 || weaponArtVariant > count) {
      weaponArtVariant = drawPictureNumber(*family);
      weaponArtLocked = 1;
    }
    for (const char* row : weaponPicture(newWeaponType, static_cast<int>(weaponArtVariant)))
      out() << row << "\n";
  }
  // Runs even for an unknown type, which prints no picture, so the colour is still reset and the
  // offer still counts as shown.
  setTextColor(15);
  weaponArtShown = 1;
}
