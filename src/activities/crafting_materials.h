#pragma once

// One random crafting material (scrap metal, raw hide or a wood splint) with its panel;
// outside the crafting menu a d20 of 5 gives one more. Nothing in Survival.
void giveRandomMaterial();
// One or, on a d6 of 3, two pieces of the material, shown on its loot panel.
void giveScrapMetal();
void giveRawHide();
void giveWoodSplint();
