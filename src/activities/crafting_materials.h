#pragma once

// One random crafting material (scrap metal, raw hide or a wood splint) with its panel;
// outside the crafting menu a d20 of 5 gives one more, as often as it comes up. Nothing in
// Survival.
void giveRandomMaterial();
// One or, on a d6 of 3, two pieces of the material, shown on its loot panel.
void giveScrapMetal();
void giveRawHide();
void giveWoodSplint();

// How many random materials a soul shard of this craft quality gives: 1 to 12. Below 10 the
// shard still gives one; a quality that is not a number gives 0, the error case.
int soulShardHarvestTier(double quality);
// Turns the finished craft's quality into materials, then jumps back to the crafting menu.
[[noreturn]] void harvestSoulShard();
// The harvest's announcement: the green banner and its line.
void showSoulShardHarvested();
// The address the harvest's error notice asks the player to write to.
extern const char* const kSupportAddress;
