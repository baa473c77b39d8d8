/*
 * Fills a free roster place with an arriving mercenary: places outside 1 to 4 and taken ones are
 * refused, otherwise the used flag, a picked name and class, and a level of
 * rollDie(atLeastOne(hubLevel)) plus hubLevel are set; with hubLevel 5, a roll of 3 gives level 8.
 */
#include "runtime/random.h"
#include "state/conversions.h"
#include "state/town.h"
#include "text_lists/random_text.h"
#include "town/hub_upkeep.h"
#include "town/mercenaries.h"

namespace {

struct RosterPlace {
  double* used;
  std::string* name;
  std::string* className;
  double* level;
};

const RosterPlace kPlaces[] = {
    {&mercenarySlot1Used, &mercenary1Name, &mercenary1Class, &mercenary1Level},
    {&mercenarySlot2Used, &mercenary2Name, &mercenary2Class, &mercenary2Level},
    {&mercenarySlot3Used, &mercenary3Name, &mercenary3Class, &mercenary3Level},
    {&mercenarySlot4Used, &mercenary4Name, &mercenary4Class, &mercenary4Level},
};

}  // namespace

bool hireArrivingMercenary(int place) {
  if (place < 1 || place > 4) return false;
  const RosterPlace& slot = kPlaces[place - 1];
  if (*slot.used != 0) return false;
  *slot.used = 1;
  *slot.name = pickPersonName();
  *slot.className = randomText.pickClassName();
  *slot.level = rollDie(atLeastOne(hubLevel)) + static_cast<double>(hubLevel);
  return true;
}
