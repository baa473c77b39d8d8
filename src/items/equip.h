#pragma once

#include <string>

// The worn item of one slot, as the character file keeps it.
struct EquippedItem {
  std::string* name;
  double* value;  // ATK, DEF or BLOCK %
  std::string* prefix;
  std::string* rarity;
  std::string* kind;
  double* bonus1;
  double* bonus2;
  std::string* bonus1Kind;
  std::string* bonus2Kind;
  // What the item adds to each attribute.
  double* vitality;
  double* strength;
  double* intelligence;
  double* dexterity;
  double* wisdom;
  const char* emptyName;  // the name of an empty slot
};

// The offered item of the same slot.
struct OfferedItem {
  const std::string* name;
  const double* value;
  const std::string* prefix;
  const std::string* rarity;
  const std::string* kind;
  const double* bonus1;
  const std::string* word1;
  const double* bonus2;
  const std::string* word2;
};

extern const EquippedItem kWornWeapon;
extern const EquippedItem kWornArmour;
extern const EquippedItem kWornShield;
extern const EquippedItem kWornCharm;
extern const OfferedItem kOfferedWeapon;
extern const OfferedItem kOfferedArmour;
extern const OfferedItem kOfferedShield;
extern const OfferedItem kOfferedCharm;

// Copies the offered item into the worn set and moves its attribute contributions: the old
// item's come off (with their MP) before the new item's go on. betweenSteps runs after the
// old contributions are off (the weapon's new price). Attack, HP and MP are recomputed and
// refilled.
void wearOfferedItem(const OfferedItem& offered, const EquippedItem& worn,
                     void (*betweenSteps)() = nullptr);

// The start of Equip on an offer screen: whether the slot holds an item that is now
// salvaged. The flag is decided afresh on every Equip, so a value left from an earlier
// screen never pays for an empty slot.
void markOldItemSalvaged(const EquippedItem& worn);
