#pragma once

// The rows behind the class perk printers, shared by the blocks and the pages.
namespace creation {

// A perk as the character says it and as the rules state it.
struct PerkRow {
  const char* quote;
  const char* effect;
};

// Perk slots 3 to 14 of each class's detailed page.
inline constexpr int kPageSlots = 12;
extern const PerkRow kBarbarianPageSlots[kPageSlots];
extern const PerkRow kPaladinPageSlots[kPageSlots];
extern const PerkRow kAssassinPageSlots[kPageSlots];
extern const PerkRow kWizardPageSlots[kPageSlots];
extern const PerkRow kDruidPageSlots[kPageSlots];
extern const PerkRow kRangerPageSlots[kPageSlots];
extern const PerkRow kBattlemagePageSlots[kPageSlots];

}  // namespace creation
