/*
 * Shows the offered charm or shield through its rarity presentation, then its picture, and ends in
 * colour 15.
 */
#include "loot/charm_shield_reveal.h"

#include "items/item_model.h"
#include "loot/rarity_presentation.h"
#include "pictures/picture_generator.h"
#include "runtime/terminal.h"
#include "state/battle_state.h"

void drawCharmArt() {
  if (charmArtKept == 1) {
    pictureGenerator.drawCharmPicture(charmArtVariant, 50);
    return;
  }
  // The first draw passes 0 and stores the generator's choice1, so later calls repeat that picture
  // until charmArtKept is cleared. Shields work the same way.
  pictureGenerator.drawCharmPicture(0, 50);
  charmArtVariant = pictureGenerator.choice1;
  charmArtKept = 1;
}

void drawShieldArt() {
  if (shieldArtKept == 1) {
    pictureGenerator.drawShieldPicture(shieldArtVariant, 50);
    return;
  }
  pictureGenerator.drawShieldPicture(0, 50);
  shieldArtVariant = pictureGenerator.choice1;
  shieldArtKept = 1;
}

void revealNewCharm() {
  presentItemRarity(newCharmRarity, false);
  drawCharmArt();
  setTextColor(15);
}

void revealNewShield() {
  presentItemRarity(newShieldRarity, false);
  drawShieldArt();
  setTextColor(15);
}
