/*
 * Runs the fix-ups and records of one hub visit in a fixed order. The faction tag, clamp and
 * milestones come first, then floors and repairs of saved values. After that, unless the end-game
 * choice is pending, come the Ultimate unlock, the zone and slot-level records, trials and
 * mitigation.
 */
#include "progression/visit_upkeep.h"

#include "activities/trials.h"
#include "progression/factions.h"
#include "state/abilities.h"
#include "state/account.h"
#include "state/character.h"
#include "state/equipment.h"
#include "state/hub_state.h"
#include "state/rules.h"
#include "state/session.h"
#include "state/story.h"
#include "state/town.h"
#include "story/endgame_choice.h"

namespace {

// Returns the level record for the current class and save slot: slot 1 when currentSlot is 1, and
// slot 2 for any other value. An unlisted class gives null, so no record is written.
double* slotLevelRecord() {
  const struct {
    const char* name;
    double* slot1;
    double* slot2;
  } kRecords[] = {
      {"Barbarian", &barbarianSlot1Level, &barbarianSlot2Level},
      {"Paladin", &paladinSlot1Level, &paladinSlot2Level},
      {"Assassin", &assassinSlot1Level, &assassinSlot2Level},
      {"Wizard", &wizardSlot1Level, &wizardSlot2Level},
      {"Druid", &druidSlot1Level, &druidSlot2Level},
      {"Ranger", &rangerSlot1Level, &rangerSlot2Level},
      {"Battlemage", &battlemageSlot1Level, &battlemageSlot2Level},
  };
  for (const auto& record : kRecords) {
    if (className == record.name) return currentSlot == 1 ? record.slot1 : record.slot2;
  }
  return nullptr;
}

}  // namespace

void runVisitUpkeep() {
  const char* tag = factionTagFor(factionStanding);
  if (factionTag != tag) factionTag = tag;
  if (factionStanding > 10) factionStanding = 10;
  if (factionStanding < -10) factionStanding = -10;
  grantFactionMilestones();

  if (hammerLevel < 1) hammerLevel = 1;
  // Runs at most once per character. For example, a maximum MP of 40 with intelligence bonuses of
  // 5, 0, 3 and 2 becomes 90.
  if (playerMaxMp <= 40 && maxMpRepairDone == 0) {
    maxMpRepairDone = 1;
    playerMaxMp =
        80 + weaponIntelligence + armorIntelligence + shieldIntelligence + charmIntelligence;
  }
  if (difficultyTier == 2 || playerLevel >= 30) {
    lyssaQuestState = 1;
    strangerQuestState = 3;  // the stranger stays away from then on
  }
  computeRepositionMpBonus();
  if (equippedAugment == 7) freezeTurns = 3;  // the Frozen Orb
  // A pending choice ends the pass here, so the records, trials and mitigation below are skipped
  // on this visit.
  if (fateChoicePending == 1) {
    showEndgameChoice();
    return;
  }
  if (playerLevel > 5 && ultUnlocked == 0) ultUnlocked = 1;
  if (zoneTier > highestZoneTier) highestZoneTier = zoneTier;
  if (double* record = slotLevelRecord()) *record = playerLevel;
  checkTrials();
  computeMitigation();
}
