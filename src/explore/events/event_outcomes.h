#pragma once

#include <array>

// The pieces the table-driven one-screen events share: which panel shows an outcome, what
// follows it, and the coin that picks between an option's two outcomes.

enum class Panel { Good, Neutral, Bad };

// What an outcome does once its panel is dismissed.
enum class Effect {
  None,
  FullHeal,
  HpToOne,
  HpHalf,       // x 0.5, fraction dropped, no floor
  HpTwoThirds,  // / 1.5, fraction dropped, no floor
  HpThird,      // / 3, fraction dropped, no floor
  TwoScrapMetal,
  WoodSplint,
  ScrapMetal,
  RawHide,
  RandomMaterial,
  ThreeMaterials,
  MaterialDrop,
  Loot,
  Weapon,
  Armour,
  Charm,
  HpHalfThenWeapon,
  HpHalfThenArmour,
  GoldTheft,
  PremiumCharm,
  PremiumArmour,
};

struct Outcome {
  const char* message;
  Panel panel;
  Effect effect;
};

// One event whose every option is a fair coin between two fixed outcomes. Option k's
// outcomes are outcomes[k - 1][face - 1].
struct CoinFlipEvent {
  int roll;  // the dispatcher's d55 value, which gives the title and its pad
  const char* description;
  int optionCount;  // 2 or 3
  std::array<const char*, 3> options;
  std::array<std::array<Outcome, 2>, 3> outcomes;
};

// eventMessage, then the panel.
void showOutcome(Panel panel, const char* message);
void applyEffect(Effect effect);
// The fair coin of these events: rollSides 2 and rollConfiguredDie; the face, 1 or 2.
int flipEventCoin();
// Shows the event, flips for the option chosen, shows the outcome and applies it, then
// jumps to the hub. The leave key jumps at once.
[[noreturn]] void runCoinFlipEvent(const CoinFlipEvent& event);
// Resolves option `key` (1 to 3) of a coin-flip event as if it had been chosen, then jumps.
[[noreturn]] void resolveCoinFlipOption(const CoinFlipEvent& event, int key);
