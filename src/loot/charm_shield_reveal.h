#pragma once

// The offered charm's or shield's picture in its rarity colour, with its jingle; each kind
// keeps the variant it drew first until the battle-state reset.
void revealNewCharm();
void revealNewShield();
void drawCharmArt();
void drawShieldArt();
