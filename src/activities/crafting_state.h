#pragma once

// Values of the crafting menu and the craft under way that no save keeps and the battle
// reset leaves alone (the rest live with the battle state and the saved town values).

// 1 while the handcraft under way turns a soul shard into materials.
extern double craftingMats;
// 1 once a turn of this craft started overheated; it stays until the next craft's set-up.
extern double hammeringOverheated;
// The material stock of the menu's header: all four materials over 10, at least 1.
extern double craftingStock;

// The hammer's last level the menu sells.
inline constexpr double maxHammerLevel = 5;
// A hammer level never passes this.
inline constexpr double kHammerLevelCap = 9999;
