/*
 * Runs the table-driven coin-flip events. runCoinFlipEvent builds a screen from the dispatcher's
 * case for the event's roll, askEventOption returns the chosen key, and resolveCoinFlipOption
 * flips the shared coin to pick one of that option's two outcomes. The outcome's message and panel
 * are shown first, then applyEffect changes HP, gold, materials or drops through the game's
 * globals, and the event ends with the jump to the hub.
 */
#include "explore/events/event_outcomes.h"

#include "activities/crafting_materials.h"
#include "explore/event_dispatcher.h"
#include "explore/event_screens.h"
#include "explore/outcome_panels.h"
#include "items/armour_offer.h"
#include "items/charm_offer.h"
#include "items/loot_drops.h"
#include "items/weapon_drop.h"
#include "loot/material_drops.h"
#include "runtime/jumps.h"
#include "runtime/random.h"
#include "state/battle_state.h"
#include "state/character.h"
#include "state/conversions.h"
#include "state/hub_state.h"
#include "state/inventory.h"
#include "state/town.h"

namespace {

// Only the first optionCount labels are copied, so a two-option event never offers its empty third
// slot.
EventScreen screenOf(const CoinFlipEvent& event) {
  const EventCase& c = eventCase(event.roll);
  EventScreen screen{c.title, c.pad, event.description, {}};
  for (int i = 0; i < event.optionCount; ++i) screen.options.emplace_back(event.options[i]);
  return screen;
}

// The cuts keep no floor: a cut can leave 0 HP, and the hub's death check settles it.
void cutHp(double factor) {
  // For example, 7 HP becomes 3, and 1 HP becomes 0.
  playerHp = truncated(playerHp * factor);
}

}  // namespace

void showOutcome(Panel panel, const char* message) {
  eventMessage = message;
  switch (panel) {
    case Panel::Good:
      showGoodOutcome();
      return;
    case Panel::Neutral:
      showNeutralOutcome();
      return;
    case Panel::Bad:
      showBadOutcome();
      return;
  }
}

void applyEffect(Effect effect) {
  switch (effect) {
    case Effect::None:
      return;
    case Effect::FullHeal:
      playerHp = playerMaxHp;
      return;
    case Effect::HpToOne:
      playerHp = 1;
      return;
    case Effect::HpHalf:
      return cutHp(0.5);
    case Effect::HpTwoThirds:
      // Dividing by 1.5 keeps two thirds: 7 HP gives 4.67, which is cut to 4.
      playerHp = truncated(playerHp / 1.5);
      return;
    case Effect::HpThird:
      playerHp = truncated(playerHp / 3);
      return;
    case Effect::TwoScrapMetal:
      scrapMetal += 2;
      return;
    case Effect::WoodSplint:
      return giveWoodSplint();
    case Effect::ScrapMetal:
      return giveScrapMetal();
    case Effect::RawHide:
      return giveRawHide();
    case Effect::RandomMaterial:
      return giveRandomMaterial();
    case Effect::ThreeMaterials:
      for (int i = 0; i < 3; ++i) giveRandomMaterial();
      return;
    case Effect::MaterialDrop:
      return rollCraftingMaterialDrop();
    case Effect::Loot:
      return rollLootDrop();
    case Effect::Weapon:
      return rollWeaponDrop();
    case Effect::Armour:
      return rollArmorDrop();
    case Effect::Charm:
      return rollCharmDrop();
    case Effect::HpHalfThenWeapon:
      cutHp(0.5);
      return rollWeaponDrop();
    case Effect::HpHalfThenArmour:
      cutHp(0.5);
      return rollArmorDrop();
    case Effect::GoldTheft: {
      // At level 4 the level term adds 200 on top of the drift and the random part; the loss is
      // clamped so gold stops at 0.
      const double amount = priceDrift + randomMod(3000, 1000) + 50 * playerLevel;
      gold = gold - amount < 0 ? 0 : gold - amount;
      return;
    }
    case Effect::PremiumCharm:
      premiumDrop = 1;
      return rollCharmDrop();
    case Effect::PremiumArmour:
      premiumDrop = 1;
      return rollArmorDrop();
  }
}

int flipEventCoin() {
  rollSides = 2;
  rollConfiguredDie();
  // Any face other than 2 counts as 1, so the result always indexes one of an option's two
  // outcomes.
  return lastRoll == 2 ? 2 : 1;
}

void resolveCoinFlipOption(const CoinFlipEvent& event, int key) {
  const int face = flipEventCoin();
  // Subtracting one turns the one-based key and face into indices. The message is shown before the
  // effect, so a drop rolled by the effect comes after the outcome's text.
  const Outcome& outcome = event.outcomes[key - 1][face - 1];
  showOutcome(outcome.panel, outcome.message);
  applyEffect(outcome.effect);
  jumpToHub();
}

void runCoinFlipEvent(const CoinFlipEvent& event) {
  resolveCoinFlipOption(event, askEventOption(screenOf(event)));
}
